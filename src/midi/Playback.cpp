/*
 * Keeps the chosen MIDI device, instrument, bank, octave and slider values, and passes them to a
 * MidiOutput. Choosing a device opens it and, on a switch, sends the bank and program again. Any
 * failed call goes through Failed, which shows one message and marks the device closed. Octave,
 * rest and duration changes mark the cached play list stale; Play and SoundToExport build it again
 * when needed and play it at 5 ms a tick. Previews sound single notes timed by the duration
 * slider, and Sound works out what the sound indicator says.
 */
#include "midi/Playback.h"

#include "core/Frontend.h"
#include "core/MainTexts.h"
#include "core/Text.h"

#include <cstdlib>

namespace fretscape {

namespace {

// The stream's clock: 64 ticks a quarter note of 320 ms, 5 ms a tick.
constexpr MidiTiming PlayTiming{64, 320000};
// Device names are cut to this many characters for the list.
constexpr std::size_t DeviceNameLength = 29;

// Maps a failed step to the prefix of its message. The final return is reached only for a value
// outside the named steps.
std::string_view PrefixOf(MidiStep step)
{
    switch (step) {
    case MidiStep::Open: return texts::OpenFailed;
    case MidiStep::Send: return texts::SendFailed;
    case MidiStep::Stop: return texts::StopFailed;
    case MidiStep::TimeDivision: return texts::DivisionFailed;
    case MidiStep::Tempo: return texts::TempoFailed;
    case MidiStep::Queue: return texts::QueueFailed;
    case MidiStep::Start: return texts::StartFailed;
    case MidiStep::Close: return texts::CloseFailed;
    }
    return {};
}

} // namespace

Playback::Playback(Fretboard &board, const Switchboard &switches, SurfaceDisplay &surface,
                   SoundControls &soundControls, Messages &messages, MidiOutput *midi)
    : board_(board), switches_(switches), surface_(surface), soundControls_(soundControls),
      messages_(messages), midi_(midi), octaveIndex_(OctaveZeroIndex)
{
}

// A device that fails a call is said so of once and then treated as closed:
// nothing more is sent to it until it is chosen again in the device list.
bool Playback::Failed(const MidiStatus &status, std::string_view prefix)
{
    // An empty status means success.
    if (!status)
        return false;
    open_ = false;
    messages_.message(std::string(prefix) + status->text, MessageIcon::None);
    return true;
}

void Playback::ListDevices()
{
    // The devices are listed only once, so a chosen index keeps pointing at the same entry.
    if (!devices_.empty() || midi_ == nullptr)
        return;
    for (MidiDevice device : midi_->devices()) {
        // A name is cut at its first NUL character before it is shortened.
        device.name = device.name.substr(0, device.name.find('\0'));
        if (device.name.size() > DeviceNameLength)
            device.name.resize(DeviceNameLength);
        devices_.push_back(std::move(device));
    }
}

void Playback::SetSliders(int volume, int rest, int duration)
{
    volumeSlider_ = volume;
    restSlider_ = rest;
    durationSlider_ = duration;
}

void Playback::PaintTexts()
{
    PaintValue(volume(), layout::VolumeValue);
    PaintValue(-restSlider_, layout::RestValue);
    PaintValue(-durationSlider_, layout::DurationValue);
    surface_.paintTextPatch(layout::SliderCaptions, texts::SliderCaptions);
}

void Playback::OpenFirstDevice()
{
    // When the device cannot be opened, its message says so once: the
    // instrument and bank are only chosen. A start after one that said so
    // opens it quietly; the sound indicator still tells.
    if (noSoundShown_ && midi_ != nullptr && !devices_.empty()) {
        // Opened directly, without Failed, so a failure shows no message.
        chosen_ = 0;
        open_ = !midi_->open(devices_.front());
    } else {
        SelectDevice(0);
    }
    noSoundShown_ = !open_;
    if (open_) {
        SelectInstrument(CleanElectricGuitar);
        SelectBank(0);
    } else {
        // The values are stored directly because SelectInstrument and SelectBank would show the
        // device-first message when no device could be chosen.
        instrument_ = CleanElectricGuitar;
        bank_ = 0;
    }
}

void Playback::PaintValue(int amount, Rect place)
{
    surface_.paintTextPatch(place, NumberText(amount));
}

void Playback::SelectDevice(int index)
{
    // An index outside the list, or no backend, changes nothing.
    if (midi_ == nullptr || index < 0 || index >= static_cast<int>(devices_.size()))
        return;
    const MidiDevice &device = devices_[static_cast<std::size_t>(index)];
    // The first choice only opens the device. OpenFirstDevice sends the instrument and bank
    // itself.
    if (!chosen_) {
        chosen_ = index;
        open_ = !Failed(midi_->open(device), texts::OpenFailed);
        return;
    }
    if (open_) {
        // The open device is stopped and closed before the new one is opened. These results are
        // not checked.
        midi_->stop();
        midi_->close();
        open_ = false;
    }
    chosen_ = index;
    open_ = !Failed(midi_->open(device), texts::OpenFailed);
    if (open_)
        SendBankAndProgram();
}

void Playback::SendBankAndProgram()
{
    // The bank select goes first because a bank takes effect at the next program change. The
    // program is skipped when the bank select fails, and Failed has then marked the device closed.
    if (!Failed(midi_->send(MidiMessage::ControlChange(BankSelectController, bank_)),
                texts::SendFailed))
        SendProgram();
}

void Playback::SendProgram()
{
    Failed(midi_->send(MidiMessage::ProgramChange(instrument_)), texts::SendFailed);
}

void Playback::SelectInstrument(int index)
{
    // The instrument is stored even when nothing is sent. A device chosen later gets it through
    // SendBankAndProgram.
    instrument_ = index;
    if (!chosen_) {
        messages_.message(texts::DeviceFirst, MessageIcon::None);
        return;
    }
    if (open_)
        SendProgram();
}

void Playback::SelectBank(int index)
{
    bank_ = index;
    if (!chosen_) {
        messages_.message(texts::DeviceFirst, MessageIcon::None);
        return;
    }
    if (open_)
        SendBankAndProgram();
}

void Playback::SelectOctave(int index)
{
    octaveIndex_ = index;
    listReady_ = false;
    // The board's octave runs opposite to the list index, and the list is marked stale because its
    // notes change.
    board_.SetOctave(OctaveZeroIndex - index);
}

void Playback::VolumeChanged(int slider)
{
    volumeSlider_ = slider;
    if (!chosen_)
        return;
    // The value is sent only to an open device, but the label is painted once any device has been
    // chosen.
    if (open_)
        Failed(midi_->send(MidiMessage::ControlChange(ChannelVolumeController, volume())),
               texts::VolumeFailed);
    PaintValue(volume(), layout::VolumeValue);
    surface_.refreshWindow();
}

void Playback::RestChanged(int slider)
{
    restSlider_ = slider;
    if (!chosen_)
        return;
    // Marks the list stale so the next Play or export builds it with the new rest. The label shows
    // the negated slider.
    listReady_ = false;
    PaintValue(-restSlider_, layout::RestValue);
    surface_.refreshWindow();
}

void Playback::DurationChanged(int slider)
{
    durationSlider_ = slider;
    if (!chosen_)
        return;
    listReady_ = false;
    PaintValue(-durationSlider_, layout::DurationValue);
    surface_.refreshWindow();
}

bool Playback::PreviewPossible() const
{
    return open_ && previewAllowed_ && switches_.On(SwitchId::Dong);
}

void Playback::PreviewNoteOn(int note)
{
    if (previewNote_ != 0 && previewSounding_) {
        soundControls_.stopPreviewTimer();
        // A preview that is still sounding is ended first, so only one preview note sounds at a
        // time.
        midi_->send(MidiMessage::NoteOff(previewNote_, volume()));
    }
    previewNote_ = note;
    midi_->send(MidiMessage::NoteOn(note, volume()));
    previewSounding_ = true;
    // The timer runs 5 ms for each duration tick: a duration slider of -40 gives 200 ms.
    soundControls_.startPreviewTimer(5 * std::abs(durationSlider_));
}

void Playback::PreviewNoteOff()
{
    // The timer and the sounding flag are cleared even when the device has closed; only the note
    // off needs an open device.
    soundControls_.stopPreviewTimer();
    previewSounding_ = false;
    if (open_)
        midi_->send(MidiMessage::NoteOff(previewNote_, volume()));
}

// Stops only what is open.
void Playback::Stop()
{
    if (!open_)
        return;
    // A failed stop marks the device closed and skips the preview's note off.
    if (Failed(midi_->stop(), texts::StopFailed))
        return;
    // The preview note is silenced here only while the Dong switch is on.
    if (previewNote_ != 0 && previewSounding_ && switches_.On(SwitchId::Dong)) {
        soundControls_.stopPreviewTimer();
        previewSounding_ = false;
        midi_->send(MidiMessage::NoteOff(previewNote_, volume()));
    }
}

void Playback::Play()
{
    if (!chosen_ || midi_ == nullptr) {
        messages_.message(texts::DeviceFirst, MessageIcon::None);
        return;
    }
    // A device that could not be opened plays nothing, and says so only once.
    if (!open_)
        return;
    midi_->stop();
    BuildPlayListIfNeeded();
    // Fewer than two events means no note on with its note off, so nothing is played.
    if (playList_.size() < 2)
        return;
    // The velocity is read anew each time the notes are played.
    if (const MidiStatus status = midi_->play(PlayMessages(playList_, volume()), PlayTiming))
        Failed(status, PrefixOf(status->step));
}

void Playback::Close(bool fromExit)
{
    // A device that never opened has nothing to close.
    if (!open_)
        return;
    // A failed stop shows its own message with a tail and returns, leaving the device marked open.
    if (const MidiStatus status = midi_->stop()) {
        messages_.message(std::string(texts::CloseStopFailed) + status->text
                              + std::string(texts::CloseStopFailedTail),
                          MessageIcon::None);
        return;
    }
    Failed(midi_->close(), fromExit ? texts::ExitCloseFailed : texts::CloseFailed);
    // The device counts as closed after the close call even when that call failed.
    open_ = false;
}

void Playback::BuildPlayListIfNeeded()
{
    if (listReady_)
        return;
    listReady_ = true;
    // The list is built from the sliders' absolute values and kept until the octave, rest or
    // duration handlers clear listReady_.
    playList_ = BuildPlayList(board_, switches_.On(SwitchId::StrumDown), std::abs(restSlider_),
                              std::abs(durationSlider_));
}

std::optional<PlayedSound> Playback::SoundToExport()
{
    BuildPlayListIfNeeded();
    if (playList_.size() < 2)
        return std::nullopt;
    PlayedSound sound;
    // The setup sends the bank, then the program, then the volume, the same order as on a live
    // device. Exporting needs no open device.
    sound.setup = {MidiMessage::ControlChange(BankSelectController, bank_),
                   MidiMessage::ProgramChange(instrument_),
                   MidiMessage::ControlChange(ChannelVolumeController, volume())};
    sound.messages = PlayMessages(playList_, volume());
    sound.timing = PlayTiming;
    return sound;
}

SoundStatus Playback::Sound() const
{
    // Checked in order: no backend or no devices, then no device chosen, then a device chosen but
    // not open. Each of these gives the no-sound caption.
    if (devices_.empty() || midi_ == nullptr)
        return {false, std::string(texts::NoSoundCaption), std::string(texts::NoSoundDevice)};
    if (!chosen_)
        return {false, std::string(texts::NoSoundCaption), std::string(texts::NoSoundChosen)};
    const std::string &name = devices_[static_cast<std::size_t>(*chosen_)].name;
    if (!open_)
        return {false, std::string(texts::NoSoundCaption),
                std::string(texts::NoSoundFrom) + name + std::string(texts::NoSoundFromTail)};
    const std::string output = midi_->soundOutput();
    // The caption is the sound output's name when the backend has one, and the MIDI-device caption
    // otherwise.
    return {
        true, output.empty() ? std::string(texts::MidiDeviceCaption) : output,
        std::string(texts::SoundThrough) + name
            + (output.empty() ? std::string() : std::string(texts::SoundThroughOutput) + output)};
}

} // namespace fretscape
