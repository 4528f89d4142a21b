#pragma once
// Plays MIDI into a WAV file instead of a sound card, through the built-in
// synthesizer on its own sample clock: fast, and the same on every run.

#include "midi/MidiOutput.h"
#include "midi/Playback.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fretscape {

// What one press of Play sends: the setup messages (at once), then the
// timed messages from the start.
struct WavPlay {
    std::vector<MidiMessage> setup;
    std::vector<TimedMidiMessage> messages;
};

// Renders 16-bit stereo PCM at 44100 Hz: the plays one after another, each
// until one second after its last message. soundFont: this SoundFont
// instead of an installed one. The file is replaced whole or not at all.
// Returns nothing on success, else the reason as a sentence for the user.
std::optional<std::string> RenderToWav(const std::string &wavPath, std::span<const WavPlay> plays,
                                       MidiTiming timing,
                                       std::optional<std::string> soundFont = {});

// "Export sound...": what Play sends, rendered into the file. Nothing on
// success, else the reason.
std::optional<std::string> ExportSound(const std::string &wavPath, const PlayedSound &sound,
                                       std::optional<std::string> soundFont = {});

} // namespace fretscape
