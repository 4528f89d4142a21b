#include "midi/PlayList.h"
#include "midi/MidiOutput.h"
#include "support/ModelFixture.h"

namespace fretscape {
namespace {

using test::ModelFixture;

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
    board.cell(6, 22).Drone = true;
    board.SetOctave(2);
    EXPECT_EQ(BuildPlayList(board, true, 30, 400), events({{0, 110, 144}, {400, 110, 128}}));
}

TEST(PlayList, StreamEventsCarryDeltaTimesAndTheVelocity)
{
    const auto list = events({{0, 40, 144},
                              {30, 45, 144},
                              {60, 50, 144},
                              {400, 40, 128},
                              {430, 45, 128},
                              {460, 50, 128}});
    std::array<std::uint8_t, MidiBufferSize> buffer{};
    ASSERT_EQ(WriteStreamEvents(list, 100, buffer), 72u);
    const std::vector<std::uint8_t> first(buffer.begin(), buffer.begin() + 12);
    EXPECT_EQ(first, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 144, 40, 100, 0}));
    std::vector<int> deltas;
    for (std::size_t at = 0; at < 72; at += 12)
        deltas.push_back(buffer[at] | buffer[at + 1] << 8);
    EXPECT_EQ(deltas, (std::vector<int>{0, 30, 30, 340, 30, 30}));
    EXPECT_EQ(ReadStreamEvents(std::span(buffer).first(72)), list);
    // 138 positions fill the buffer exactly.
    EXPECT_EQ(PlayListCapacity * StreamEventSize, MidiBufferSize);
}

TEST(PlayList, ShortMessagesPackStatusAndData)
{
    EXPECT_EQ(PackShortMessage(144, 40, 100), 144u + 40u * 256u + 100u * 65536u);
    EXPECT_EQ(PackShortMessage(192, 27, 0), 192u + 27u * 256u);
    EXPECT_EQ(PackShortMessage(176, 7, 127), 176u + 7u * 256u + 127u * 65536u);
}

class Midi : public ModelFixture
{
protected:
    void SetUp() override { midi.calls.clear(); }
};

TEST_F(Midi, PlayHandsTheBufferToTheStreamInOrder)
{
    run("L 1:0; L 2:0; L 3:0");
    model.PlayNeck();
    EXPECT_EQ(midi.calls,
              (std::vector<std::string>{"stop", "pause", "division 64", "tempo 320000",
                                        "prepare 3312", "queue 72", "restart"}));
    EXPECT_EQ(ReadStreamEvents(midi.queued).back(), (MidiEventRecord{460, 50, 128}));

    // Played again unchanged, the list is reused with the volume of now.
    model.VolumeChanged(-64);
    model.PlayNeck();
    EXPECT_EQ(midi.queued[10], 64);
    EXPECT_TRUE(model.PlayListReady);
    // Any press marks it stale.
    run("M 1:0");
    EXPECT_FALSE(model.PlayListReady);
}

TEST_F(Midi, PlayingNothingIsSilent)
{
    model.PlayNeck();
    EXPECT_EQ(midi.calls, (std::vector<std::string>{"stop", "pause"}));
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
        {"prepare", "midiOutPrepareHeader error:  recorded failure 5"},
        {"queue", "midiStreamOut error:  recorded failure 5"},
        {"restart", "midiStreamRestart  error:  recorded failure 5"},
    };
    run("L 1:0");
    for (const Case &c : cases) {
        midi.failing = {{c.call, 5}};
        frontend.clear();
        model.PlayNeck();
        EXPECT_EQ(frontend.messages, std::vector<std::string>{c.message});
    }
}

TEST_F(Midi, DevicesInstrumentsAndBanks)
{
    midi.failing = {{"open", 3}};
    model.SelectMidiDevice(0);
    EXPECT_EQ(frontend.messages.back(), "midiStreamOpen error:  recorded failure 3");
    EXPECT_EQ(model.MidiDeviceId, 0);
    midi.failing.clear();
    midi.calls.clear();
    model.BankIndex = 5;
    model.InstrumentIndex = 30;
    model.SelectMidiDevice(0); // another choice closes and reopens, then bank and program
    EXPECT_EQ(midi.calls,
              (std::vector<std::string>{"stop", "unprepare", "close", "open 0", "send 176 0 5",
                                        "send 192 30 0"}));
    midi.failing = {{"send", 9}};
    frontend.clear();
    model.SelectBank(2);
    EXPECT_EQ(frontend.messages,
              std::vector<std::string>{"midiOutShortMsg error:  recorded failure 9"});

    test::RecordingFrontend f;
    Model fresh(f, &midi);
    fresh.SelectInstrument(4);
    fresh.SelectBank(4);
    fresh.PlayNeck();
    EXPECT_EQ(f.messages, std::vector<std::string>(3, "You must select a MIDI-out device first"));
}

TEST_F(Midi, OctavesShiftEveryNote)
{
    model.SelectOctave(0); // "Octave +2"
    EXPECT_EQ(cell(1, 0).MidiNote, 64);
    EXPECT_EQ(cell(6, 22).MidiNote, 110);
    model.SelectOctave(4); // "Ocatve -2"
    EXPECT_EQ(cell(1, 0).MidiNote, 16);
    EXPECT_FALSE(model.PlayListReady);
}

TEST_F(Midi, SlidersSendAndShowTheirAmounts)
{
    model.VolumeChanged(-90);
    EXPECT_EQ(midi.calls.back(), "send 176 7 90");
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "text 639,276 30x12 ' 90'"),
              frontend.calls.end());
    model.PlayListReady = true;
    model.RestChanged(-120);
    EXPECT_FALSE(model.PlayListReady);
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "text 690,276 30x12 ' 120'"),
              frontend.calls.end());
    model.DurationChanged(0);
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "text 740,276 30x12 ' 0'"),
              frontend.calls.end());
}

TEST_F(Midi, PreviewsSoundNewNotesWhileDongIsOn)
{
    run("L 1:0");
    EXPECT_TRUE(midi.calls.empty()); // "Dong!" is off
    model.Switches[SwitchId::Dong].Value = true;
    frontend.clear();
    run("L 1:5; L 1:5; R 2:0");
    // A new note sounds; removing one does not; the next one first ends the last.
    EXPECT_EQ(midi.calls,
              (std::vector<std::string>{"send 144 45 100", "send 128 45 100", "send 144 45 100"}));
    EXPECT_EQ(std::count(frontend.calls.begin(), frontend.calls.end(), "preview timer 2000"), 2);
    model.PreviewNoteOff();
    EXPECT_EQ(midi.calls.back(), "send 128 45 100");

    // With a duration of 0 the timer never ends it; Stop does.
    model.DurationChanged(0);
    run("L 3:0");
    EXPECT_EQ(frontend.calls.back(), "refresh neck");
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "preview timer 0"),
              frontend.calls.end());
    midi.calls.clear();
    model.StopPressed();
    EXPECT_EQ(midi.calls, (std::vector<std::string>{"stop", "send 128 50 100"}));
}

TEST_F(Midi, AutoPlayPlaysAChosenResult)
{
    run("L 1:8; L 1:12; L 1:15");
    model.ChordSearch();
    model.Switches[SwitchId::AutoPlay].Value = true;
    midi.calls.clear();
    model.ResultChosen(1);
    EXPECT_EQ(midi.calls.back(), "restart");
    EXPECT_EQ(ReadStreamEvents(midi.queued).size(), 6u); // C major: three notes
}

} // namespace
} // namespace fretscape
