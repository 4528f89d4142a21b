#pragma once
// The synthesizer that the built-in output and the offline renderer both
// play through: FluidSynth with a General MIDI SoundFont, and a sequencer
// driven by the synth's own sample clock, so that timed events fall on the
// same samples whether these go to a sound card or into a file.

#include "midi/backends/Stream.h"

#include <fluidsynth.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace fretscape {

inline constexpr int SynthSampleRate = 44100;

// The first of the candidates that is a file; failing that, the first
// *.sf2 (by name) in the first of the folders that has one.
std::optional<std::string> FindSoundFontIn(std::span<const std::filesystem::path> candidates,
                                           std::span<const std::filesystem::path> folders);
// The override when one is given (and only if it is there); otherwise the
// places General MIDI SoundFonts are installed to.
std::optional<std::string> FindSoundFont(const std::optional<std::string> &override);

std::string NoSoundFontText();

struct AudioDriver {
    const char *fluidName; // FluidSynth's "audio.driver"
    const char *shownName; // as the user knows it
};

class FluidEngine
{
public:
    enum class Failure { None, Synth, SoundFont };

    // Nothing, with the reason in failure, when the synth cannot be set up.
    static std::unique_ptr<FluidEngine> create(const std::string &soundFont, Failure &failure);

    // Only create() can make the key.
    class Key
    {
        friend class FluidEngine;
        Key() = default;
    };
    explicit FluidEngine(Key) { }
    ~FluidEngine();
    FluidEngine(const FluidEngine &) = delete;
    FluidEngine &operator=(const FluidEngine &) = delete;

    // Plays through the first of the audio drivers that opens; null when none did.
    const AudioDriver *startAudio(std::span<const AudioDriver> drivers);

    bool send(const MidiMessage &message);
    // At a tick of the sequencer clock, which counts stream ticks.
    bool schedule(const MidiMessage &message, std::uint64_t tick);
    std::uint64_t now() const;
    void setTicksPerSecond(double ticksPerSecond);
    void dropScheduled();
    void silence();

    // Renders the next frames as interleaved 16-bit stereo (two values a frame).
    bool render(std::span<std::int16_t> interleaved);

private:
    struct Release {
        void operator()(fluid_settings_t *settings) const { delete_fluid_settings(settings); }
        void operator()(fluid_synth_t *synth) const { delete_fluid_synth(synth); }
        void operator()(fluid_sequencer_t *sequencer) const { delete_fluid_sequencer(sequencer); }
        void operator()(fluid_event_t *event) const { delete_fluid_event(event); }
        void operator()(fluid_audio_driver_t *driver) const { delete_fluid_audio_driver(driver); }
    };

    // Released in reverse: the audio driver's thread runs the sequencer and
    // the synth, and the sequencer feeds the synth, so each goes before what
    // it uses.
    std::unique_ptr<fluid_settings_t, Release> settings_;
    std::unique_ptr<fluid_synth_t, Release> synth_;
    std::unique_ptr<fluid_sequencer_t, Release> sequencer_;
    std::unique_ptr<fluid_event_t, Release> event_;
    fluid_seq_id_t synthClient_ = -1;
    std::unique_ptr<fluid_audio_driver_t, Release> driver_;
};

} // namespace fretscape
