#pragma once
// FluidSynth and ALSA write their complaints to the terminal unless told
// otherwise. These hooks keep the latest complaint instead, so that it can
// become part of an error text; nothing reaches the terminal.

#include <string>

namespace fretscape {

// Installs the hooks (once per process; later calls do nothing). The hooks
// are process-wide: they also catch what FluidSynth's own use of ALSA says.
void QuietMidiLibraries();

// From now on the hooks also write every message of the libraries to
// standard error, as they would themselves ("--verbose"); off by default.
void EchoLibraryMessages(bool on);

// The latest warning or error either library reported, trimmed, since the
// last clear; empty when there was none. Informational and debug messages
// are dropped, as they would hide the complaint that matters.
std::string LastLibraryMessage();
void ClearLastLibraryMessage();

// The sentence, followed by the latest library message when there is one.
std::string WithLibraryMessage(const std::string &sentence);

// FluidSynth hands a file its own loader rejects to its DLS loader, which
// complains through GLib's log straight to the terminal. While one of these
// lives, such complaints are kept like the others. (GLib's handlers are
// process-wide, so this is held only around the calls that need it.)
class GlibComplaintCatcher
{
public:
    GlibComplaintCatcher();
    ~GlibComplaintCatcher();
    GlibComplaintCatcher(const GlibComplaintCatcher &) = delete;
    GlibComplaintCatcher &operator=(const GlibComplaintCatcher &) = delete;

private:
    unsigned int handler_ = 0;
};

} // namespace fretscape
