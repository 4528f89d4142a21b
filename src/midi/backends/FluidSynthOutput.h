#pragma once
// The built-in synthesizer: FluidSynth playing a General MIDI SoundFont
// through PulseAudio (which PipeWire serves too) or ALSA. One device, there when a SoundFont is
// installed. Offline, it plays into samples its user pulls instead, on the
// same clock: what the WAV renderer and the tests use.

#include "midi/MidiOutput.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace fretscape {

class FluidEngine;

class FluidSynthOutput : public MidiOutput
{
public:
    enum class Sink { AudioOutput, Offline };

    // soundFont: this SoundFont instead of looking for an installed one.
    explicit FluidSynthOutput(std::optional<std::string> soundFont = {},
                              Sink sink = Sink::AudioOutput);
    ~FluidSynthOutput() override;
    FluidSynthOutput(const FluidSynthOutput &) = delete;
    FluidSynthOutput &operator=(const FluidSynthOutput &) = delete;

    static constexpr const char *DeviceName = "Fretscape synthesizer";
    static constexpr const char *DeviceId = "synth";
    static constexpr int SampleRate = 44100;

    std::vector<MidiDevice> devices() override;
    MidiStatus open(const MidiDevice &device) override;
    MidiStatus close() override;
    MidiStatus send(const MidiMessage &message) override;
    MidiStatus stop() override;
    MidiStatus play(std::span<const TimedMidiMessage> messages, MidiTiming timing) override;
    std::string soundOutput() const override { return soundOutput_; }

    // Offline: the next frames at SampleRate, 16-bit stereo interleaved (two
    // values a frame). Timed messages fall due as the frames are rendered.
    MidiStatus render(std::span<std::int16_t> interleaved);

private:
    MidiStatus notOpen(MidiStep step) const;

    std::optional<std::string> soundFontOverride_;
    Sink sink_;
    std::unique_ptr<FluidEngine> engine_;
    std::string soundOutput_;
};

} // namespace fretscape
