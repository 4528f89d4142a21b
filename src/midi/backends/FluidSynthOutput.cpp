/*
 * Puts the FluidEngine behind the MidiOutput calls as a single device. open() finds a SoundFont
 * and builds an engine. With the AudioOutput sink it also starts the engine on the first audio
 * driver that opens. Only an engine that got through all of this is kept in engine_, so every
 * other call tests engine_ first and answers "not open" otherwise. play() and stop() both drop
 * what is scheduled and silence the synth, so a new play never overlaps the last. render() pulls
 * samples only in the Offline sink, where no audio driver was started.
 */
#include "midi/backends/FluidSynthOutput.h"

#include "midi/backends/FluidEngine.h"
#include "midi/backends/LibraryLog.h"
#include "midi/backends/Stream.h"

#include <array>
#include <utility>

namespace fretscape {

namespace {

// The sound server first (PulseAudio, or PipeWire serving its clients),
// then the sound card directly. Not JACK: without a running server its
// client library tries to start one and writes to the terminal; a JACK
// desktop serves ALSA too. Never FluidSynth's "file" driver: a failed sound
// card must not turn into a file written to the working folder.
constexpr std::array<AudioDriver, 2> AudioDrivers
    = {{{"pulseaudio", "PulseAudio"}, {"alsa", "ALSA"}}};

} // namespace

// The header's SampleRate is what the WAV header and callers use; this ties it to the rate the
// engine runs at, so changing one without the other fails to build.
static_assert(FluidSynthOutput::SampleRate == SynthSampleRate);

FluidSynthOutput::FluidSynthOutput(std::optional<std::string> soundFont, Sink sink)
    : soundFontOverride_(std::move(soundFont)), sink_(sink)
{
    // Called before any engine exists, so even the first create() has its library messages kept
    // rather than printed; later outputs repeat the call at no cost.
    QuietMidiLibraries();
}

FluidSynthOutput::~FluidSynthOutput() = default;

std::vector<MidiDevice> FluidSynthOutput::devices()
{
    // The device is listed only while a SoundFont can be found, so a missing SoundFont shows up as
    // no device rather than as a failure at open().
    if (!FindSoundFont(soundFontOverride_))
        return {};
    return {{DeviceName, DeviceId}};
}

MidiStatus FluidSynthOutput::notOpen(MidiStep step) const
{
    return MidiError{step, "The built-in synthesizer is not open."};
}

MidiStatus FluidSynthOutput::open(const MidiDevice &device)
{
    // The previous engine is dropped before the id is even checked, so a failed open leaves the
    // output closed rather than still playing through the old one.
    engine_.reset();
    soundOutput_.clear();
    if (device.id != DeviceId)
        return NoSuchDevice();
    const auto soundFont = FindSoundFont(soundFontOverride_);
    if (!soundFont)
        return MidiError{MidiStep::Open, NoSoundFontText()};

    // Cleared so that any library message WithLibraryMessage appends below comes from this
    // attempt, not from an earlier one.
    ClearLastLibraryMessage();
    auto failure = FluidEngine::Failure::None;
    auto engine = FluidEngine::create(*soundFont, failure);
    if (!engine) {
        // A SoundFont that will not load gets its own text naming the file; every other failure
        // falls back to the latest library message.
        if (failure == FluidEngine::Failure::SoundFont)
            return MidiError{MidiStep::Open,
                             "The built-in synthesizer could not load the SoundFont " + *soundFont
                                 + "; it may be damaged, or not a SoundFont."};
        return MidiError{MidiStep::Open,
                         WithLibraryMessage("The built-in synthesizer could not be started.")};
    }
    if (sink_ == Sink::AudioOutput) {
        // The engine is still a local here: if no driver opens, it is destroyed on return and
        // engine_ stays empty.
        const AudioDriver *driver = engine->startAudio(AudioDrivers);
        if (driver == nullptr)
            return MidiError{
                MidiStep::Open,
                WithLibraryMessage("No audio output could be opened (tried PulseAudio and ALSA).")};
        // What soundOutput() reports while open; in the Offline sink it stays empty.
        soundOutput_ = driver->shownName;
    }
    engine_ = std::move(engine);
    return std::nullopt;
}

MidiStatus FluidSynthOutput::close()
{
    if (!engine_)
        return notOpen(MidiStep::Close);
    engine_.reset();
    soundOutput_.clear();
    return std::nullopt;
}

MidiStatus FluidSynthOutput::send(const MidiMessage &message)
{
    if (!engine_)
        return notOpen(MidiStep::Send);
    if (!engine_->send(message))
        return MidiError{MidiStep::Send, "The MIDI message is not one this output can play."};
    return std::nullopt;
}

MidiStatus FluidSynthOutput::stop()
{
    if (!engine_)
        return notOpen(MidiStep::Stop);
    // Scheduled events go first so that none of them can fall due and start a note after silence()
    // has cut the sounding ones.
    engine_->dropScheduled();
    engine_->silence();
    return std::nullopt;
}

MidiStatus FluidSynthOutput::play(std::span<const TimedMidiMessage> messages, MidiTiming timing)
{
    if (!engine_)
        return notOpen(MidiStep::Queue);
    // Checked before anything is dropped, so a refused list leaves the current playback untouched.
    if (MidiStatus refused = CheckStream(messages, timing))
        return refused;
    engine_->dropScheduled();
    engine_->silence();
    // For example, 480 ticks per quarter at 500000 microseconds per quarter gives 960 ticks a
    // second, so tick 960 falls one second after origin.
    engine_->setTicksPerSecond(TicksPerSecond(timing));
    // Message ticks count from the start of the list; adding the sequencer's present time makes
    // tick 0 fall at once.
    const std::uint64_t origin = engine_->now();
    for (const TimedMidiMessage &m : messages) {
        // On a failure the function returns at once; events queued before it stay queued until the
        // next stop() or play().
        if (!engine_->schedule(m.message, origin + m.tick))
            return MidiError{MidiStep::Queue,
                             "The built-in synthesizer could not schedule the events."};
    }
    return std::nullopt;
}

MidiStatus FluidSynthOutput::render(std::span<std::int16_t> interleaved)
{
    if (!engine_)
        return notOpen(MidiStep::Start);
    // With the AudioOutput sink the driver's thread is already pulling samples from the synth, so
    // rendering here as well is refused.
    if (sink_ != Sink::Offline)
        return MidiError{MidiStep::Start,
                         "The built-in synthesizer is playing to the sound card "
                         "and cannot also render."};
    if (!engine_->render(interleaved))
        return MidiError{MidiStep::Start, "The built-in synthesizer could not render the sound."};
    return std::nullopt;
}

} // namespace fretscape
