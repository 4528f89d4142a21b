#pragma once
// The built-in synthesizer: FluidSynth playing a General MIDI SoundFont
// through PulseAudio, ALSA or JACK. One device, there when a SoundFont is
// installed. Offline, it plays into samples its user pulls instead, on the
// same clock: what the WAV renderer and the tests use.

#include "midi/MidiOutput.h"
#include "midi/backends/StreamEvents.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    int deviceCount() override;
    std::string deviceName(int n) override;

    MidiResult open(int device) override;
    MidiResult close() override;
    MidiResult sendShort(std::uint32_t message) override;

    MidiResult stop() override;
    MidiResult pause() override;
    MidiResult setTimeDivision(int ticksPerQuarter) override;
    MidiResult setTempo(int microsecondsPerQuarter) override;
    MidiResult prepare(std::span<const std::uint8_t> buffer) override;
    MidiResult unprepare() override;
    MidiResult queue(std::span<const std::uint8_t> events) override;
    MidiResult restart() override;

    std::string errorText(MidiResult code) override;

    // Offline: the next frames at SampleRate, 16-bit stereo interleaved (two
    // values a frame). Timed events fall due as the frames are rendered.
    MidiResult render(std::span<std::int16_t> interleaved);
    static constexpr int SampleRate = 44100;

    enum Error : MidiResult {
        ErrorNoSoundFont = FirstBackendError,
        ErrorSynthFailed,
        ErrorSoundFontFailed,
        ErrorNoAudioOutput,
        ErrorSchedulingFailed,
        ErrorNotOffline,
        ErrorRenderFailed,
    };

private:
    enum class State { Stopped, Paused, Running };

    static std::string baseText(MidiResult code);
    MidiResult fail(MidiResult code, std::string detail = {});
    MidiResult schedule(const TimedMessage &event);

    std::optional<std::string> soundFontOverride_;
    Sink sink_;
    std::unique_ptr<FluidEngine> engine_;

    int ticksPerQuarter_ = 96;
    int microsecondsPerQuarter_ = 500000;

    // The stream. The sequencer clock cannot be held, so a pause takes the
    // unplayed events back and a restart schedules them again from the
    // position the stream had reached.
    State state_ = State::Stopped;
    // Queued events in stream ticks: while running, those handed to the
    // sequencer (some perhaps played); otherwise those waiting to be.
    std::vector<TimedMessage> events_;
    // Where the next queued buffer starts.
    std::uint64_t streamEnd_ = 0;
    // The stream tick reached when the stream was held.
    std::uint64_t position_ = 0;
    // The sequencer tick of stream tick 0 while running.
    std::int64_t origin_ = 0;

    // What the libraries said about the latest failure with each code.
    std::map<MidiResult, std::string> details_;
};

} // namespace fretscape
