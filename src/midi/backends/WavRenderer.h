#pragma once
// Plays MIDI into a WAV file instead of a sound card, through the built-in
// synthesizer on its own sample clock: fast, and the same on every run.

#include "midi/MidiOutput.h"

#include <optional>
#include <span>
#include <string>

namespace fretscape {

// Renders 16-bit stereo PCM at 44100 Hz: first the setup messages (sent at
// once), then the timed messages from the start, until one second after the
// last of them. soundFont: this SoundFont instead of an installed one.
// Returns nothing on success, else the reason as a sentence for the user.
std::optional<std::string> RenderToWav(const std::string &wavPath,
                                       std::span<const MidiMessage> setupMessages,
                                       std::span<const TimedMidiMessage> messages,
                                       MidiTiming timing,
                                       std::optional<std::string> soundFont = {});

} // namespace fretscape
