// The MIDI device, instrument, bank, octave, volume, rest and duration; the
// preview of a single note; playing the marked notes.

#include "app/Model.h"

#include "core/Text.h"
#include "midi/MidiOutput.h"

#include <cstdlib>

namespace fretscape {

namespace {

// Status bytes for channel 0: 176 is a control change and 192 is a program change. Controller 0 is
// bank select and controller 7 is channel volume.
constexpr int ControlChange = 176;
constexpr int ProgramChange = 192;
constexpr int BankSelect = 0;
constexpr int ChannelVolume = 7;
constexpr std::string_view ShortMessageError = "midiOutShortMsg error:  ";
constexpr std::string_view DeviceFirst = "You must select a MIDI-out device first";

} // namespace

// Returns true on any result other than MidiOk, after showing the prefix followed by the device's
// error text. Callers chain it with || or ! so that the first failure stops the steps after it.
bool Model::MidiFailed(MidiResult result, std::string_view prefix)
{
    if (result == MidiOk)
        return false;
    frontend_.message(std::string(prefix) + midi_->errorText(result), MessageIcon::None);
    return true;
}

// The device's result is ignored here, so a failed note on or note off shows no message.
void Model::SendShort(int status, int data1, int data2)
{
    midi_->sendShort(PackShortMessage(status, data1, data2));
}

void Model::SelectMidiDevice(int index)
{
    if (midi_ == nullptr)
        return;
    // The first choice only opens the device. The bank and program are sent only when switching
    // from one device to another.
    if (MidiDeviceId == NoMidiDevice) {
        MidiDeviceId = index;
        MidiDeviceOpen = !MidiFailed(midi_->open(index), "midiStreamOpen error:  ");
        return;
    }
    // The old device is stopped, unprepared and closed before the new index is opened. These
    // results are not checked.
    midi_->stop();
    midi_->unprepare();
    midi_->close();
    MidiDeviceId = index;
    MidiDeviceOpen = !MidiFailed(midi_->open(index), "midiStreamOpen error:  ");
    if (!MidiDeviceOpen)
        return;
    // The bank select must go before the program change because a bank takes effect at the next
    // program change. The program is skipped when the bank select fails.
    if (!MidiFailed(midi_->sendShort(PackShortMessage(ControlChange, BankSelect, BankIndex)),
                    ShortMessageError))
        MidiFailed(midi_->sendShort(PackShortMessage(ProgramChange, InstrumentIndex, 0)),
                   ShortMessageError);
}

void Model::SelectInstrument(int index)
{
    // The index is stored even without a device. SelectMidiDevice sends it later, when it switches
    // devices.
    InstrumentIndex = index;
    if (MidiDeviceId == NoMidiDevice) {
        frontend_.message(DeviceFirst, MessageIcon::None);
        return;
    }
    MidiFailed(midi_->sendShort(PackShortMessage(ProgramChange, InstrumentIndex, 0)),
               ShortMessageError);
}

void Model::SelectBank(int index)
{
    BankIndex = index;
    if (MidiDeviceId == NoMidiDevice) {
        frontend_.message(DeviceFirst, MessageIcon::None);
        return;
    }
    if (!MidiFailed(midi_->sendShort(PackShortMessage(ControlChange, BankSelect, BankIndex)),
                    ShortMessageError))
        MidiFailed(midi_->sendShort(PackShortMessage(ProgramChange, InstrumentIndex, 0)),
                   ShortMessageError);
}

void Model::SelectOctave(int index)
{
    OctaveIndex = index;
    PlayListReady = false;
    // The board's octave runs opposite to the list index: OctaveZeroIndex - index, so the index
    // OctaveZeroIndex gives 0. The cached play list is marked stale because its notes change.
    Board.SetOctave(OctaveZeroIndex - index);
}

void Model::VolumeChanged(int value)
{
    VolumeSlider = value;
    // Without a device, only the slider value is kept. No message is sent and no label is painted.
    if (MidiDeviceId == NoMidiDevice)
        return;
    MidiFailed(midi_->sendShort(PackShortMessage(ControlChange, ChannelVolume, Volume())),
               "midiOutShortMsg error: ");
    DrawValueLabel(NumberText(Volume()), 639, 276);
    frontend_.refreshWindow();
}

void Model::RestChanged(int value)
{
    RestSlider = value;
    if (MidiDeviceId == NoMidiDevice)
        return;
    // The play list is marked stale so the next PlayNeck builds it again with the new rest. The
    // label shows the negated slider, and PlayNeck uses its absolute value.
    PlayListReady = false;
    DrawValueLabel(NumberText(-RestSlider), 690, 276);
    frontend_.refreshWindow();
}

void Model::DurationChanged(int value)
{
    DurationSlider = value;
    if (MidiDeviceId == NoMidiDevice)
        return;
    PlayListReady = false;
    DrawValueLabel(NumberText(-DurationSlider), 740, 276);
    frontend_.refreshWindow();
}

void Model::StopPressed()
{
    // A running search is asked to stop whether or not any MIDI is open.
    if (SearchBusy)
        StopRequested = true;
    if (MidiAvailable && MidiDeviceId == NoMidiDevice)
        return;
    if (MidiAvailable)
        MidiFailed(midi_->stop(), "midiStreamStop error:  ");
    // The preview note is silenced here only while the Dong switch is on.
    if (PreviewNote != 0 && PreviewTimerRunning && SwitchOn(SwitchId::Dong)) {
        frontend_.stopPreviewTimer();
        PreviewTimerRunning = false;
        SendShort(NoteOff, PreviewNote, Volume());
    }
}

bool Model::PreviewWanted(const NeckCell &c) const
{
    // A preview is wanted only for a cell that is neither active nor a drone, with a device chosen
    // and the preview allowed. It is not wanted in chord-list mode while autoplay is on.
    return !c.Active && !c.Drone && MidiDeviceId != NoMidiDevice && MidiAvailable && PreviewAllowed
        && SwitchOn(SwitchId::Dong) && !(ChordListMode && SwitchOn(SwitchId::AutoPlay));
}

void Model::PreviewNoteOn(int note)
{
    // A preview that is still sounding is ended first, so only one preview note sounds at a time.
    if (PreviewNote != 0 && PreviewTimerRunning) {
        frontend_.stopPreviewTimer();
        SendShort(NoteOff, PreviewNote, Volume());
    }
    PreviewNote = note;
    SendShort(NoteOn, note, Volume());
    PreviewTimerRunning = true;
    // The timer runs 5 ms for each duration tick: a duration slider of -40 gives 200 ms.
    frontend_.startPreviewTimer(5 * std::abs(DurationSlider));
}

void Model::PreviewNoteOff()
{
    frontend_.stopPreviewTimer();
    PreviewTimerRunning = false;
    SendShort(NoteOff, PreviewNote, Volume());
}

void Model::PlayNeck()
{
    if (MidiDeviceId == NoMidiDevice || midi_ == nullptr) {
        frontend_.message(DeviceFirst, MessageIcon::None);
        return;
    }
    midi_->stop();
    midi_->pause();
    // The list is cached until the octave, rest or duration handlers clear PlayListReady.
    if (!PlayListReady) {
        PlayListReady = true;
        RestTicks = std::abs(RestSlider);
        DurationTicks = std::abs(DurationSlider);
        PlayList = BuildPlayList(Board, SwitchOn(SwitchId::StrumDown), RestTicks, DurationTicks);
    }
    // Fewer than two events means no note on with its note off, so nothing is played.
    if (PlayList.size() < 2)
        return;
    // The velocity is read anew each time the buffer is written.
    const std::size_t bytes = WriteStreamEvents(PlayList, Volume(), MidiBuffer);
    const std::span<const std::uint8_t> buffer(MidiBuffer.data(), MidiBuffer.size());
    // 64 ticks per quarter note at 320000 µs per quarter gives 5 ms a tick. The chain stops at the
    // first failure. The whole buffer is prepared, but only the bytes written are queued.
    if (MidiFailed(midi_->setTimeDivision(64), "midiStreamProperty error:  ")
        || MidiFailed(midi_->setTempo(320000), "midiStreamProperty error:   ")
        || MidiFailed(midi_->prepare(buffer), "midiOutPrepareHeader error:  ")
        || MidiFailed(midi_->queue(buffer.first(bytes)), "midiStreamOut error:  "))
        return;
    // The stream is restarted only after every step before it has succeeded.
    MidiFailed(midi_->restart(), "midiStreamRestart  error:  ");
}

void Model::CloseMidiOutput(bool fromExit)
{
    // A device that never opened has nothing to close.
    if (MidiDeviceId == NoMidiDevice || !MidiAvailable || !MidiDeviceOpen)
        return;
    // Works like MidiFailed, but adds a tail after the device's error text.
    const auto fail = [this](MidiResult result, const std::string &prefix,
                             std::string_view tail = {}) {
        if (result == MidiOk)
            return false;
        frontend_.message(prefix + midi_->errorText(result) + std::string(tail), MessageIcon::None);
        return true;
    };
    // The device is stopped, unprepared and closed in that order. A failed stop or unprepare
    // returns early and leaves MidiDeviceOpen set.
    if (fail(midi_->stop(), "midiStreamStop error: ", "\rCould not close your MIDI device"))
        return;
    if (fail(midi_->unprepare(),
             fromExit ? "midiUnprepareHeader error: " : "midiOutUnprepareHeader error:  "))
        return;
    fail(midi_->close(), fromExit ? "midiStreamClose error: " : "midiStreamClose error:  ");
    // The device counts as closed after the close call even when that call failed.
    MidiDeviceOpen = false;
}

} // namespace fretscape
