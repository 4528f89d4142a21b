/*
 * Finds a General MIDI SoundFont and drives FluidSynth with it. create builds the settings, the
 * synth, the loaded font, a sequencer and one reusable event in that order, and reports SoundFont
 * only when loading the font fails and Synth for any other failure. send plays a message on the
 * synth at once, and schedule queues it at an absolute tick of the sequencer. now,
 * setTicksPerSecond and dropScheduled work on that same sequencer. Sound reaches a device when
 * startAudio finds a driver, and render writes samples directly for a file.
 */
#include "midi/backends/FluidEngine.h"

#include "midi/backends/LibraryLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <vector>

namespace fretscape {

namespace {

constexpr double SynthGain = 0.6;

bool IsSoundFontName(const std::filesystem::path &path)
{
    // Lower-cased first, so "Piano.SF2" counts as well.
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".sf2";
}

bool IsFile(const std::filesystem::path &path)
{
    // The error_code overload makes an unreadable path count as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::optional<std::string> FindSoundFontIn(std::span<const std::filesystem::path> candidates,
                                           std::span<const std::filesystem::path> folders)
{
    // Every named candidate is tried before any folder is scanned, and the first one that exists
    // wins.
    for (const auto &candidate : candidates) {
        if (IsFile(candidate))
            return candidate.string();
    }
    for (const auto &folder : folders) {
        std::error_code error;
        std::vector<std::filesystem::path> found;
        // An error ends the scan of this folder but keeps what was found so far; a folder that
        // cannot be opened yields nothing.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (IsSoundFontName(it->path()) && IsFile(it->path()))
                found.push_back(it->path());
        }
        if (!found.empty())
            return std::min_element(found.begin(), found.end())->string();
    }
    return std::nullopt;
}

std::optional<std::string> FindSoundFont(const std::optional<std::string> &override)
{
    // A given path is used only if it is a file, and the standard places are not searched in its
    // stead.
    if (override)
        return IsFile(*override) ? override : std::nullopt;
    static const std::array<std::filesystem::path, 4> candidates = {
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/soundfonts/default.sf2",
    };
    static const std::array<std::filesystem::path, 2> folders = {
        "/usr/share/sounds/sf2",
        "/usr/share/soundfonts",
    };
    return FindSoundFontIn(candidates, folders);
}

std::string NoSoundFontText()
{
    return "The built-in synthesizer needs a General MIDI SoundFont (an .sf2 file in "
           "/usr/share/sounds/sf2), and none was found.";
}

std::unique_ptr<FluidEngine> FluidEngine::create(const std::string &soundFont, Failure &failure)
{
    QuietMidiLibraries();
    // Set before any step, so each early null return below reports Synth until the font load
    // decides otherwise.
    failure = Failure::Synth;
    auto engine = std::make_unique<FluidEngine>(Key());

    engine->settings_.reset(new_fluid_settings());
    if (!engine->settings_)
        return nullptr;
    fluid_settings_t *settings = engine->settings_.get();
    if (fluid_settings_setnum(settings, "synth.gain", SynthGain) != FLUID_OK
        || fluid_settings_setnum(settings, "synth.sample-rate", SynthSampleRate) != FLUID_OK)
        return nullptr;

    engine->synth_.reset(new_fluid_synth(settings));
    if (!engine->synth_)
        return nullptr;
    {
        const GlibComplaintCatcher catcher;
        // The third argument 1 asks FluidSynth to reset the presets to the new font.
        if (fluid_synth_sfload(engine->synth_.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
            failure = Failure::SoundFont;
            return nullptr;
        }
    }

    // Timed by the synth's sample clock rather than the system timer, so
    // events land on samples, and rendering to a file needs no waiting.
    engine->sequencer_.reset(new_fluid_sequencer2(0));
    engine->event_.reset(new_fluid_event());
    if (!engine->sequencer_ || !engine->event_)
        return nullptr;
    // The synth's client id is the destination of every scheduled event and the target of
    // dropScheduled.
    engine->synthClient_
        = fluid_sequencer_register_fluidsynth(engine->sequencer_.get(), engine->synth_.get());
    if (engine->synthClient_ == FLUID_FAILED)
        return nullptr;

    failure = Failure::None;
    return engine;
}

FluidEngine::~FluidEngine() = default;

const AudioDriver *FluidEngine::startAudio(std::span<const AudioDriver> drivers)
{
    fluid_settings_t *settings = settings_.get();
    // Drivers are tried in the order given; a name the settings reject is skipped, and the first
    // driver that starts is returned.
    for (const AudioDriver &driver : drivers) {
        if (fluid_settings_setstr(settings, "audio.driver", driver.fluidName) != FLUID_OK)
            continue;
        driver_.reset(new_fluid_audio_driver(settings, synth_.get()));
        if (driver_)
            return &driver;
    }
    return nullptr;
}

bool FluidEngine::send(const MidiMessage &message)
{
    fluid_synth_t *synth = synth_.get();
    const int channel = message.channel;
    int result = FLUID_FAILED;
    switch (message.kind) {
    case MidiMessage::Kind::NoteOff:
        result = fluid_synth_noteoff(synth, channel, message.data1);
        break;
    case MidiMessage::Kind::NoteOn:
        result = fluid_synth_noteon(synth, channel, message.data1, message.data2);
        break;
    case MidiMessage::Kind::ControlChange:
        // The bank select controller goes to fluid_synth_bank_select with data2 as the bank; any
        // other controller goes to fluid_synth_cc.
        result = message.data1 == BankSelectController
            ? fluid_synth_bank_select(synth, channel, message.data2)
            : fluid_synth_cc(synth, channel, message.data1, message.data2);
        break;
    case MidiMessage::Kind::ProgramChange:
        result = fluid_synth_program_change(synth, channel, message.data1);
        break;
    }
    // Releasing a note that is not sounding is no fault of the caller.
    const bool release = message.kind == MidiMessage::Kind::NoteOff
        || (message.kind == MidiMessage::Kind::NoteOn && message.data2 == 0);
    // A note-off for a note that is not sounding makes FluidSynth fail, yet send still returns
    // true.
    return result == FLUID_OK || release;
}

bool FluidEngine::schedule(const MidiMessage &message, std::uint64_t tick)
{
    // Refused before the tick is narrowed to unsigned int.
    if (tick > MaxStreamTick)
        return false;
    fluid_event_t *event = event_.get();
    const int channel = message.channel;
    const auto data1 = static_cast<short>(message.data1);
    const auto data2 = static_cast<short>(message.data2);
    switch (message.kind) {
    case MidiMessage::Kind::NoteOff: fluid_event_noteoff(event, channel, data1); break;
    case MidiMessage::Kind::NoteOn: fluid_event_noteon(event, channel, data1, data2); break;
    case MidiMessage::Kind::ControlChange:
        if (message.data1 == BankSelectController)
            fluid_event_bank_select(event, channel, data2);
        else
            fluid_event_control_change(event, channel, data1, data2);
        break;
    case MidiMessage::Kind::ProgramChange: fluid_event_program_change(event, channel, data1); break;
    }
    fluid_event_set_source(event, -1);
    fluid_event_set_dest(event, synthClient_);
    // The last argument 1 makes the tick absolute in sequencer time.
    return fluid_sequencer_send_at(sequencer_.get(), event, static_cast<unsigned int>(tick), 1)
        == FLUID_OK;
}

std::uint64_t FluidEngine::now() const
{
    return fluid_sequencer_get_tick(sequencer_.get());
}

void FluidEngine::setTicksPerSecond(double ticksPerSecond)
{
    if (fluid_sequencer_get_time_scale(sequencer_.get()) != ticksPerSecond)
        fluid_sequencer_set_time_scale(sequencer_.get(), ticksPerSecond);
}

void FluidEngine::dropScheduled()
{
    // The -1 arguments match any source and any event type, so every event waiting for the synth
    // is removed.
    fluid_sequencer_remove_events(sequencer_.get(), -1, synthClient_, -1);
}

void FluidEngine::silence()
{
    // Every channel the synth has gets all-notes-off.
    const int channels = fluid_synth_count_midi_channels(synth_.get());
    for (int channel = 0; channel < channels; ++channel)
        fluid_synth_all_notes_off(synth_.get(), channel);
}

bool FluidEngine::render(std::span<std::int16_t> interleaved)
{
    // Left samples sit at even indices and right samples at odd ones (offsets 0 and 1, stride 2).
    // A span of 1024 samples gives 512 frames; a trailing odd sample is left untouched.
    const auto frames = static_cast<int>(interleaved.size() / 2);
    return fluid_synth_write_s16(synth_.get(), frames, interleaved.data(), 0, 2, interleaved.data(),
                                 1, 2)
        == FLUID_OK;
}

} // namespace fretscape
