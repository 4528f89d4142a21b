#pragma once
// Plays MIDI into a WAV file instead of a sound card, through the built-in
// synthesizer on its own sample clock: fast, and the same on every run.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace fretscape {

// Renders 16-bit stereo PCM at 44100 Hz: first the setup messages (short
// messages packed as PackShortMessage does, sent at once), then the stream
// events (12 bytes each, as MidiOutput::queue takes them) timed from the
// start, until one second after the last event. soundFont: this SoundFont
// instead of an installed one. Returns nothing on success, else the reason
// as a sentence for the user.
std::optional<std::string> RenderToWav(const std::string &wavPath,
                                       std::span<const std::uint32_t> setupMessages,
                                       std::span<const std::uint8_t> events, int ticksPerQuarter,
                                       int microsecondsPerQuarter,
                                       std::optional<std::string> soundFont = {});

} // namespace fretscape
