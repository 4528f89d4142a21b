#include "midi/backends/FluidSynthOutput.h"

#include "midi/backends/FluidEngine.h"
#include "midi/backends/LibraryLog.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace fretscape {

namespace {

// Never FluidSynth's "file" driver: a failed sound card must not turn into
// a file written to the working folder.
constexpr std::array<const char *, 3> AudioDrivers = {"pulseaudio", "alsa", "jack"};

constexpr int DefaultTicksPerQuarter = 96;
constexpr int DefaultMicrosecondsPerQuarter = 500000;

} // namespace

static_assert(FluidSynthOutput::SampleRate == SynthSampleRate);

FluidSynthOutput::FluidSynthOutput(std::optional<std::string> soundFont, Sink sink)
    : soundFontOverride_(std::move(soundFont)), sink_(sink)
{
    QuietMidiLibraries();
}

FluidSynthOutput::~FluidSynthOutput()
{
    if (engine_)
        close();
}

int FluidSynthOutput::deviceCount()
{
    return FindSoundFont(soundFontOverride_) ? 1 : 0;
}

std::string FluidSynthOutput::deviceName(int n)
{
    return n == 0 && deviceCount() == 1 ? DeviceName : "";
}

MidiResult FluidSynthOutput::open(int device)
{
    if (engine_)
        close();
    if (device != 0)
        return fail(MidiErrorNoSuchDevice);
    const auto soundFont = FindSoundFont(soundFontOverride_);
    if (!soundFont)
        return fail(ErrorNoSoundFont);

    ClearLastLibraryMessage();
    auto failure = FluidEngine::Failure::None;
    auto engine = FluidEngine::create(*soundFont, failure);
    if (!engine) {
        if (failure == FluidEngine::Failure::SoundFont)
            return fail(ErrorSoundFontFailed,
                        "The built-in synthesizer could not load the SoundFont " + *soundFont
                            + "; it may be damaged, or not a SoundFont.");
        return fail(ErrorSynthFailed, WithLibraryMessage(baseText(ErrorSynthFailed)));
    }
    if (sink_ == Sink::AudioOutput && !engine->startAudio(AudioDrivers))
        return fail(ErrorNoAudioOutput, WithLibraryMessage(baseText(ErrorNoAudioOutput)));

    ticksPerQuarter_ = DefaultTicksPerQuarter;
    microsecondsPerQuarter_ = DefaultMicrosecondsPerQuarter;
    engine->setTicksPerSecond(TicksPerSecond(ticksPerQuarter_, microsecondsPerQuarter_));
    engine_ = std::move(engine);
    state_ = State::Stopped;
    events_.clear();
    streamEnd_ = 0;
    position_ = 0;
    return MidiOk;
}

MidiResult FluidSynthOutput::close()
{
    if (!engine_)
        return fail(MidiErrorNotOpen);
    stop();
    engine_.reset();
    return MidiOk;
}

MidiResult FluidSynthOutput::sendShort(std::uint32_t message)
{
    if (!engine_)
        return fail(MidiErrorNotOpen);
    const auto decoded = DecodeShortMessage(message);
    if (!decoded || !engine_->send(*decoded))
        return fail(MidiErrorBadMessage);
    return MidiOk;
}

MidiResult FluidSynthOutput::stop()
{
    if (!engine_)
        return fail(MidiErrorNotOpen);
    engine_->dropScheduled();
    engine_->silence();
    state_ = State::Stopped;
    events_.clear();
    streamEnd_ = 0;
    position_ = 0;
    return MidiOk;
}

MidiResult FluidSynthOutput::pause()
{
    if (!engine_)
        return fail(MidiErrorNotOpen);
    if (state_ == State::Running) {
        // The clock is read before the events are taken back: an event
        // that fires in between is then played again rather than lost.
        const auto now = static_cast<std::int64_t>(engine_->now());
        engine_->dropScheduled();
        // Notes left sounding would go on until the restart.
        engine_->silence();
        position_ = static_cast<std::uint64_t>(std::max<std::int64_t>(0, now - origin_));
        std::erase_if(events_,
                      [this](const TimedMessage &event) { return event.tick <= position_; });
    }
    state_ = State::Paused;
    return MidiOk;
}

MidiResult FluidSynthOutput::setTimeDivision(int ticksPerQuarter)
{
    if (!engine_)
        return fail(MidiErrorNotOpen);
    if (const MidiResult error = CheckTimeDivision(ticksPerQuarter))
        return fail(error);
    ticksPerQuarter_ = ticksPerQuarter;
    engine_->setTicksPerSecond(TicksPerSecond(ticksPerQuarter_, microsecondsPerQuarter_));
    return MidiOk;
}

MidiResult FluidSynthOutput::setTempo(int microsecondsPerQuarter)
{
    if (!engine_)
        return fail(MidiErrorNotOpen);
    if (const MidiResult error = CheckTempo(microsecondsPerQuarter))
        return fail(error);
    microsecondsPerQuarter_ = microsecondsPerQuarter;
    engine_->setTicksPerSecond(TicksPerSecond(ticksPerQuarter_, microsecondsPerQuarter_));
    return MidiOk;
}

MidiResult FluidSynthOutput::prepare(std::span<const std::uint8_t>)
{
    // The events are copied when queued; the buffer needs nothing.
    return engine_ ? MidiOk : fail(MidiErrorNotOpen);
}

MidiResult FluidSynthOutput::unprepare()
{
    return engine_ ? MidiOk : fail(MidiErrorNotOpen);
}

MidiResult FluidSynthOutput::queue(std::span<const std::uint8_t> events)
{
    if (!engine_)
        return fail(MidiErrorNotOpen);
    ParsedEvents parsed = ParseStreamEvents(events, streamEnd_);
    if (parsed.error != MidiOk)
        return fail(parsed.error);
    streamEnd_ = parsed.endTick;

    if (state_ != State::Running) {
        events_.insert(events_.end(), parsed.messages.begin(), parsed.messages.end());
        return MidiOk;
    }
    // Played events are no longer needed for a pause.
    const auto now = static_cast<std::int64_t>(engine_->now());
    std::erase_if(events_, [&](const TimedMessage &event) {
        return origin_ + static_cast<std::int64_t>(event.tick) <= now;
    });
    for (const TimedMessage &event : parsed.messages) {
        events_.push_back(event);
        if (const MidiResult error = schedule(event))
            return error;
    }
    return MidiOk;
}

MidiResult FluidSynthOutput::restart()
{
    if (!engine_)
        return fail(MidiErrorNotOpen);
    if (state_ == State::Running)
        return MidiOk;
    origin_ = static_cast<std::int64_t>(engine_->now()) - static_cast<std::int64_t>(position_);
    state_ = State::Running;
    for (const TimedMessage &event : events_) {
        if (const MidiResult error = schedule(event))
            return error;
    }
    return MidiOk;
}

MidiResult FluidSynthOutput::render(std::span<std::int16_t> interleaved)
{
    if (!engine_)
        return fail(MidiErrorNotOpen);
    if (sink_ != Sink::Offline)
        return fail(ErrorNotOffline);
    if (!engine_->render(interleaved))
        return fail(ErrorRenderFailed);
    return MidiOk;
}

std::string FluidSynthOutput::errorText(MidiResult code)
{
    if (const auto detail = details_.find(code); detail != details_.end())
        return detail->second;
    return baseText(code);
}

std::string FluidSynthOutput::baseText(MidiResult code)
{
    if (const auto common = CommonMidiErrorText(code))
        return *common;
    switch (code) {
    case MidiOk: return "No error.";
    case ErrorNoSoundFont: return NoSoundFontText();
    case ErrorSynthFailed: return "The built-in synthesizer could not be started.";
    case ErrorSoundFontFailed: return "The built-in synthesizer could not load its SoundFont.";
    case ErrorNoAudioOutput:
        return "No audio output could be opened (tried PulseAudio, ALSA and JACK).";
    case ErrorSchedulingFailed: return "The built-in synthesizer could not schedule the events.";
    case ErrorNotOffline:
        return "The built-in synthesizer is playing to the sound card and cannot also render.";
    case ErrorRenderFailed: return "The built-in synthesizer could not render the sound.";
    default:
        return "Unknown error of the built-in synthesizer (code " + std::to_string(code) + ").";
    }
}

MidiResult FluidSynthOutput::fail(MidiResult code, std::string detail)
{
    if (detail.empty())
        details_.erase(code);
    else
        details_[code] = std::move(detail);
    return code;
}

MidiResult FluidSynthOutput::schedule(const TimedMessage &event)
{
    const std::int64_t tick = origin_ + static_cast<std::int64_t>(event.tick);
    if (tick < 0 || !engine_->schedule(event.message, static_cast<std::uint64_t>(tick)))
        return fail(ErrorSchedulingFailed);
    return MidiOk;
}

} // namespace fretscape
