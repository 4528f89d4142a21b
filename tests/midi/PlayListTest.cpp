/*
 * Tests the MIDI side at two levels. BuildPlayList turns a board's active and drone cells into
 * timed note-on (144) and note-off (128) records, and PlayMessages turns those into messages with
 * one velocity. MidiMessage must build the right status bytes. The Midi fixture drives the model's
 * playback against RecordingMidiOutput, which logs calls, sent and played messages and fails the
 * calls named in failing. Through it the tests check the stream call order, the text of each
 * failure, device, bank and instrument choices, octave shifts, slider effects, previews while
 * "Dong!" is on, and auto play.
 */
#include "midi/PlayList.h"
#include "midi/MidiOutput.h"
#include "support/ModelFixture.h"

namespace fretscape {
namespace {

using test::ModelFixture;

// Builds expected records from {time, note, status} triples.
std::vector<MidiEventRecord> events(std::initializer_list<std::array<int, 3>> list)
{
    std::vector<MidiEventRecord> out;
    for (const auto &[time, note, status] : list)
        out.push_back({time, note, status});
    return out;
}

TEST(PlayList, NotesFollowEachOtherInStrumOrder)
{
    Fretboard board;
    for (const auto &[s, f] : {std::pair{1, 0}, {2, 0}, {3, 0}}) // E A D: notes 40 45 50
        board.cell(s, f).Active = true;
    struct Case {
        const char *name;
        bool down;
        int rest, duration;
        std::vector<MidiEventRecord> expected;
    };
    // Each string's onset comes rest ticks after the last, and each note stops duration ticks
    // after its own onset. For a down strum of 40 45 50 with rest 30 and duration 400, the onsets
    // are 0, 30 and 60 and the offs are 400, 430 and 460. An up strum starts from the highest
    // note.
    const Case cases[] = {
        {"down", true, 30, 400,
         events({{0, 40, 144},
                 {30, 45, 144},
                 {60, 50, 144},
                 {400, 40, 128},
                 {430, 45, 128},
                 {460, 50, 128}})},
        {"up", false, 30, 400,
         events({{0, 50, 144},
                 {30, 45, 144},
                 {60, 40, 144},
                 {400, 50, 128},
                 {430, 45, 128},
                 {460, 40, 128}})},
        // All at once: the note offs come second, first, third.
        {"rest 0", true, 0, 400,
         events({{0, 40, 144},
                 {0, 45, 144},
                 {0, 50, 144},
                 {400, 45, 128},
                 {400, 40, 128},
                 {400, 50, 128}})},
        {"duration not above rest", true, 400, 300,
         events({{0, 40, 144},
                 {300, 40, 128},
                 {400, 45, 144},
                 {700, 45, 128},
                 {800, 50, 144},
                 {1100, 50, 128}})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BuildPlayList(board, c.down, c.rest, c.duration), c.expected) << c.name;
}

TEST(PlayList, ANoteStartedAgainKeepsSoundingUntilItsLastStart)
{
    // Both cells are note 45. It starts at 0 and again at 30, and ends only once, at 30 + 400 =
    // 430.
    Fretboard board;
    board.cell(1, 5).Active = true; // A, note 45
    board.cell(2, 0).Active = true; // open A, note 45
    EXPECT_EQ(BuildPlayList(board, true, 30, 400),
              events({{0, 45, 144}, {30, 45, 144}, {430, 45, 128}}));
}

TEST(PlayList, DronesSoundAndNothingMarkedIsEmpty)
{
    Fretboard board;
    EXPECT_TRUE(BuildPlayList(board, true, 30, 400).empty());
    // A drone on its own still sounds. With octave 2, string 6 fret 22 is note 110.
    board.cell(6, 22).Drone = true;
    board.SetOctave(2);
    EXPECT_EQ(BuildPlayList(board, true, 30, 400), events({{0, 110, 144}, {400, 110, 128}}));
}

TEST(PlayList, MessagesCarryTheTicksAndOneVelocity)
{
    const auto list = events({{0, 40, 144}, {30, 45, 144}, {430, 45, 128}});
    const std::vector<TimedMidiMessage> expected = {{0, MidiMessage::NoteOn(40, 100)},
                                                    {30, MidiMessage::NoteOn(45, 100)},
                                                    {430, MidiMessage::NoteOff(45, 100)}};
    // Every message carries the velocity given, note-offs included, at the record's tick.
    EXPECT_EQ(PlayMessages(list, 100), expected);
}

TEST(MidiMessages, StatusBytesAreThoseOnTheWire)
{
    EXPECT_EQ(MidiMessage::NoteOn(40, 100).status(), 144);
    EXPECT_EQ(MidiMessage::NoteOff(40, 100).status(), 128);
    EXPECT_EQ(MidiMessage::ControlChange(7, 127).status(), 176);
    EXPECT_EQ(MidiMessage::ProgramChange(27).status(), 192);
    MidiMessage onChannel = MidiMessage::NoteOn(40, 1);
    onChannel.channel = 9;
    // Channel 9 is added to the note-on status 144, giving 153. Below, 200 keeps only its low
    // seven bits.
    EXPECT_EQ(onChannel.status(), 153);
    // Data bytes keep to seven bits.
    EXPECT_EQ(MidiMessage::NoteOn(200, 255).data1, 200 & 0x7F);
}

class Midi : public ModelFixture
{
protected:
    // Clears the calls recorded so far, so each test sees only its own.
    void SetUp() override { midi.calls.clear(); }
};

TEST_F(Midi, PlayHandsTheBufferToTheStreamInOrder)
{
    run("L 1:0; L 2:0; L 3:0");
    model.PlayNeck();
    // A play first stops the stream, then sets the timing, queues the 6 events of the three notes,
    // and starts. The last event is the D's note-off at 400 + 2 × 30.
    EXPECT_EQ(
        midi.calls,
        (std::vector<std::string>{"stop", "division 64", "tempo 320000", "queue 6", "start"}));
    EXPECT_EQ(midi.played.back(), (TimedMidiMessage{460, MidiMessage::NoteOff(50, 100)}));

    // Played again unchanged, the list is reused with the volume of now.
    model.playback().VolumeChanged(-64);
    model.PlayNeck();
    // Volume slider -64 gives velocity 64.
    EXPECT_EQ(midi.played.front().message.data2, 64);
    EXPECT_TRUE(model.playback().playListReady());
    // Any press marks it stale.
    run("M 1:0");
    EXPECT_FALSE(model.playback().playListReady());
}

TEST_F(Midi, PlayingNothingIsSilent)
{
    model.PlayNeck();
    EXPECT_EQ(midi.calls, (std::vector<std::string>{"stop"}));
    EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(Midi, StreamFailuresNameTheCall)
{
    struct Case {
        const char *call;
        std::string message;
    };
    const Case cases[] = {
        {"division", "midiStreamProperty error:  recorded failure 5"},
        {"tempo", "midiStreamProperty error:   recorded failure 5"},
        {"queue", "midiStreamOut error:  recorded failure 5"},
        {"start", "midiStreamRestart  error:  recorded failure 5"},
    };
    run("L 1:0");
    for (const Case &c : cases) {
        midi.failing.clear();
        // Each failure closes the device, so it is reopened before the next case.
        model.playback().SelectDevice(0); // a failure closed it
        midi.failing = {{c.call, 5}};
        frontend.clear();
        model.PlayNeck();
        // Each failing stream call gives a message naming that call, with the failure code
        // recorded.
        EXPECT_EQ(frontend.messages, std::vector<std::string>{c.message});
    }
}

TEST_F(Midi, DevicesInstrumentsAndBanks)
{
    midi.failing = {{"open", 3}};
    model.playback().SelectDevice(0);
    EXPECT_EQ(frontend.messages.back(), "midiStreamOpen error:  recorded failure 3");
    // The failed open still leaves device 0 as the choice.
    EXPECT_EQ(model.playback().chosenDevice(), 0);
    midi.failing.clear();
    model.playback().SelectBank(5);
    model.playback().SelectInstrument(30);
    midi.calls.clear();
    // Nothing was open to close; the new choice opens and gets bank and program.
    model.playback().SelectDevice(0);
    // Bank 5 and instrument 30 were chosen while no device was open. Opening sends them as control
    // change 0 (176 0 5) and program change (192 30 0).
    EXPECT_EQ(midi.calls,
              (std::vector<std::string>{"open recording", "send 176 0 5", "send 192 30 0"}));
    midi.calls.clear();
    model.playback().SelectDevice(0); // an open device is closed first
    EXPECT_EQ(midi.calls,
              (std::vector<std::string>{"stop", "close", "open recording", "send 176 0 5",
                                        "send 192 30 0"}));
    midi.failing = {{"send", 9}};
    frontend.clear();
    model.playback().SelectBank(2);
    EXPECT_EQ(frontend.messages,
              std::vector<std::string>{"midiOutShortMsg error:  recorded failure 9"});

    test::RecordingFrontend f;
    Model fresh(f, &midi);
    fresh.playback().SelectInstrument(4);
    fresh.playback().SelectBank(4);
    fresh.PlayNeck();
    // With no device chosen, the instrument, the bank and the play each give the same message
    // once.
    EXPECT_EQ(f.messages, std::vector<std::string>(3, "You must select a MIDI-out device first"));
}

// After a failed call the device counts as closed: the program says so once,
// and every control keeps working without another word until the device is
// chosen again.
TEST_F(Midi, AFailedDeviceIsSaidOnceThenTreatedAsClosed)
{
    midi.failing = {{"open", 4}};
    model.playback().SelectDevice(0);
    ASSERT_EQ(frontend.messages,
              std::vector<std::string>{"midiStreamOpen error:  recorded failure 4"});
    midi.calls.clear();
    frontend.clear();
    run("L 1:0; L 1:4; L 1:7");
    setSwitch(SwitchId::Dong, true);
    setSwitch(SwitchId::AutoPlay, true);
    run("L 2:2");
    model.PlayNeck();
    model.StopPressed();
    model.playback().SelectInstrument(40);
    model.playback().SelectBank(3);
    model.playback().SelectOctave(1);
    model.playback().VolumeChanged(-50);
    model.playback().RestChanged(-10);
    model.playback().DurationChanged(-20);
    model.ChordSearch();
    model.ResultChosen(1); // auto play
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_TRUE(midi.calls.empty());
    const SettingsValues kept = model.CurrentSettings();
    EXPECT_EQ(kept.volumeSlider, -50);
    EXPECT_EQ(kept.restSlider, -10);
    EXPECT_EQ(kept.durationSlider, -20);
    // The instrument and slider values chosen while the device was failed are kept.
    EXPECT_EQ(model.playback().instrument(), 40);
    // The slider values are still shown.
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "text 639,276 30x12 ' 50'"),
              frontend.calls.end());

    // Chosen again, the device is tried again and reports a failure once more.
    model.playback().SelectDevice(0);
    EXPECT_EQ(frontend.messages.size(), 1u);
    midi.failing.clear();
    model.playback().SelectDevice(0);
    EXPECT_TRUE(model.playback().deviceOpen());
    // Reopened, the device gets instrument 40, chosen while it was failed.
    EXPECT_EQ(midi.calls.back(), "send 192 40 0");

    // A failed play also closes it: the next play is silent.
    midi.failing = {{"queue", 2}};
    frontend.clear();
    model.PlayNeck();
    model.PlayNeck();
    // The first play fails at the queue and is reported. The second finds the device closed and
    // stays silent.
    EXPECT_EQ(frontend.messages,
              std::vector<std::string>{"midiStreamOut error:  recorded failure 2"});
    EXPECT_FALSE(model.playback().deviceOpen());
}

TEST_F(Midi, PlayOnlyBeepsWhileASearchRuns)
{
    run("L 1:0; L 1:4");
    model.ClearNeck();
    whileSearching([&] {
        midi.calls.clear();
        frontend.clear();
        model.PlayNeck();
        // During a search, Play only beeps and sends nothing to MIDI.
        EXPECT_EQ(frontend.calls, std::vector<std::string>{"beep"});
        EXPECT_TRUE(midi.calls.empty());
    });
}

TEST_F(Midi, OctavesShiftEveryNote)
{
    model.playback().SelectOctave(0); // "Octave +2"
    // Octave +2 adds 24: the open low E 40 becomes 64, and string 6 fret 22, 86, becomes 110.
    // Octave -2 gives 40 - 24 = 16.
    EXPECT_EQ(cell(1, 0).MidiNote, 64);
    EXPECT_EQ(cell(6, 22).MidiNote, 110);
    model.playback().SelectOctave(4); // "Ocatve -2"
    EXPECT_EQ(cell(1, 0).MidiNote, 16);
    EXPECT_FALSE(model.playback().playListReady());
}

TEST_F(Midi, SlidersSendAndShowTheirAmounts)
{
    model.playback().VolumeChanged(-90);
    // Slider -90 sends control change 7 with 90 and shows " 90" beside the slider.
    EXPECT_EQ(midi.calls.back(), "send 176 7 90");
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "text 639,276 30x12 ' 90'"),
              frontend.calls.end());
    model.PlayNeck();
    ASSERT_TRUE(model.playback().playListReady());
    model.playback().RestChanged(-120);
    // A rest change makes the built play list stale, so the next play rebuilds it.
    EXPECT_FALSE(model.playback().playListReady());
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "text 690,276 30x12 ' 120'"),
              frontend.calls.end());
    model.playback().DurationChanged(0);
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "text 740,276 30x12 ' 0'"),
              frontend.calls.end());
}

TEST_F(Midi, PreviewsSoundNewNotesWhileDongIsOn)
{
    run("L 1:0");
    EXPECT_TRUE(midi.calls.empty()); // "Dong!" is off
    setSwitch(SwitchId::Dong, true);
    frontend.clear();
    // String 1 fret 5 and string 2 open are both note 45. The first press sounds it, and the
    // repeat removes the mark without sound. The right press ends the sounding preview before
    // starting its own.
    run("L 1:5; L 1:5; R 2:0");
    // A new note sounds; removing one does not; the next one first ends the last.
    EXPECT_EQ(midi.calls,
              (std::vector<std::string>{"send 144 45 100", "send 128 45 100", "send 144 45 100"}));
    EXPECT_EQ(std::count(frontend.calls.begin(), frontend.calls.end(), "preview timer 2000"), 2);
    model.playback().PreviewNoteOff();
    EXPECT_EQ(midi.calls.back(), "send 128 45 100");

    // With a duration of 0 the timer never ends it; Stop does.
    model.playback().DurationChanged(0);
    run("L 3:0");
    EXPECT_EQ(frontend.calls.back(), "refresh neck");
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "preview timer 0"),
              frontend.calls.end());
    midi.calls.clear();
    model.StopPressed();
    // With duration 0 the preview of D (50) is never timed out. Stop ends it after stopping the
    // stream.
    EXPECT_EQ(midi.calls, (std::vector<std::string>{"stop", "send 128 50 100"}));
}

TEST_F(Midi, AutoPlayPlaysAChosenResult)
{
    run("L 1:8; L 1:12; L 1:15");
    model.ChordSearch();
    setSwitch(SwitchId::AutoPlay, true);
    midi.calls.clear();
    model.ResultChosen(1);
    EXPECT_EQ(midi.calls.back(), "start");
    // String 1 frets 8, 12 and 15 are C, E and G. Choosing result 1 plays it as 6 events, ending
    // with the stream start.
    EXPECT_EQ(midi.played.size(), 6u); // C major: three notes
}

} // namespace
} // namespace fretscape
