/*
 * Checks how moves shift the marked notes on the model's neck in each entry mode: sliding along a
 * string to the next note of the set, crossing strings in unison or by an octave, transposing
 * every letter, moving a chord root a semitone, and sliding among a chord's letters. Each test
 * presses cells through the fixture's run script and calls Move. It then reads the marks, tonic,
 * bass, beeps and frontend calls that the fixture records, and the frontend record is cleared
 * before the move so that only the move's own calls are checked.
 */
#include "support/ModelFixture.h"

#include <algorithm>

namespace fretscape {
namespace {

using test::ModelFixture;
using Direction = MoveDirection;

using Moves = ModelFixture;

// One table row. The presses are a run script of L or R presses on string:fret cells, marks lists
// every shown cell afterwards as the cell and its roles, tonic is what tonic() reports or none,
// and beep says whether the move beeped.
struct MoveCase {
    const char *name;
    EntryMode mode;
    const char *presses;
    std::vector<Direction> moves;
    std::vector<std::string> marks; // every shown cell afterwards
    const char *tonic;
    bool beep;
};

class MoveRules : public Moves, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(MoveRules, NotesEndWhereTheRulesPutThem)
{
    const MoveCase &c = GetParam();
    model.SelectEntryMode(c.mode);
    run(c.presses);
    frontend.clear();
    for (const Direction d : c.moves)
        model.Move(d);
    EXPECT_EQ(marks(), c.marks);
    EXPECT_EQ(tonic(), c.tonic);
    EXPECT_EQ(frontend.beeps > 0, c.beep);
}

// The roles of a plain pressed note, shared by most expected marks.
const std::string O = "active,ordinary";

// In NextInversion, E at 1:0, Ab at 1:4 and B at 2:2 each slide right to the next cell on their
// string that holds one of those letters: 1:4, 1:7 and 2:7, which is pitch 12, E again. Up keeps
// the pitch one string higher when the fret fits, so 1:5 at pitch 5 goes to 2:0. 1:3 would need
// fret -2 and rises an octave to 2:10 instead. In NeitherFits, unison would put 1:2 at fret -3 and
// an octave would put 2:20 at fret 27, so nothing moves. Of these cases, only the empty neck
// beeps.
INSTANTIATE_TEST_SUITE_P(
    Pencil, MoveRules,
    ::testing::Values(
        // E, Ab and B slide to the next of their letters: the next inversion.
        MoveCase{"NextInversion",
                 EntryMode::Pencil,
                 "L 1:0; L 1:4; L 2:2",
                 {Direction::Right},
                 {"1:4 " + O, "1:7 " + O, "2:7 " + O},
                 "none",
                 false},
        MoveCase{"BackAgain",
                 EntryMode::Pencil,
                 "L 1:0; L 1:4; L 2:2",
                 {Direction::Right, Direction::Left},
                 {"1:0 " + O, "1:4 " + O, "2:2 " + O},
                 "none",
                 false},
        MoveCase{"EndOfTheNeck",
                 EntryMode::Pencil,
                 "L 1:22; L 2:3",
                 {Direction::Right},
                 {"1:22 " + O, "2:3 " + O},
                 "none",
                 false},
        MoveCase{"NothingMarkedBeeps", EntryMode::Pencil, "", {Direction::Left}, {}, "none", true},
        MoveCase{"UpInUnison",
                 EntryMode::Pencil,
                 "L 1:5; L 1:10; L 2:7",
                 {Direction::Up},
                 {"2:0 " + O, "2:5 " + O, "3:2 " + O},
                 "none",
                 false},
        MoveCase{"UpToTheBStringInUnison",
                 EntryMode::Pencil,
                 "L 4:9",
                 {Direction::Up},
                 {"5:5 " + O},
                 "none",
                 false},
        MoveCase{"UpAnOctaveWhenUnisonDoesNotFit",
                 EntryMode::Pencil,
                 "L 1:3",
                 {Direction::Up},
                 {"2:10 " + O},
                 "none",
                 false},
        MoveCase{"DownAnOctaveFromTheBString",
                 EntryMode::Pencil,
                 "L 5:20",
                 {Direction::Down},
                 {"4:12 " + O},
                 "none",
                 false},
        MoveCase{"NeitherFits",
                 EntryMode::Pencil,
                 "L 1:2; L 2:20",
                 {Direction::Up},
                 {"1:2 " + O, "2:20 " + O},
                 "none",
                 false},
        MoveCase{
            "TopString", EntryMode::Pencil, "L 6:5", {Direction::Up}, {"6:5 " + O}, "none", false},
        MoveCase{"BottomString",
                 EntryMode::Pencil,
                 "L 1:5",
                 {Direction::Down},
                 {"1:5 " + O},
                 "none",
                 false},
        MoveCase{"RolesTravelAcross",
                 EntryMode::Pencil,
                 "R 2:3; R 2:7; L 2:10",
                 {Direction::Down},
                 {"1:8 active,tonic", "1:12 active,bass", "1:15 " + O},
                 "2:3",
                 false},
        // Without "Move tonic" the reference stays; notes landing on its letter become tonics.
        MoveCase{"LandingOnTheTonicLetter",
                 EntryMode::Pencil,
                 "R 1:8; L 1:12; L 1:15",
                 {Direction::Right},
                 {"1:12 " + O, "1:15 " + O, "1:20 active,tonic"},
                 "1:8",
                 false},
        // A drone stays where it is, whatever moves.
        MoveCase{"DroneStays",
                 EntryMode::Pencil,
                 "R 1:8; R 1:0; R 1:5; L 1:15",
                 {Direction::Right, Direction::Up, Direction::Left},
                 {"1:0 active,bass", "1:5 drone", "1:8 active,tonic", "1:15 " + O},
                 "1:8",
                 false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Moves, AllNotesTranspositionMovesEveryLetter)
{
    model.SelectEntryMode(EntryMode::AllNotes);
    // Transposing moves every letter up a semitone across the whole neck, so E, Ab and B become F,
    // A and C, and F keeps the tonic role.
    run("R 1:0; L 1:4; L 1:7"); // E tonic, Ab and B
    model.Move(Direction::Right);
    for (const NeckCell &c : model.board()) {
        const std::string roles = c.Shown ? RoleList(c) : "";
        if (c.NoteLetter == 'F')
            EXPECT_EQ(roles, "active,tonic");
        else if (c.NoteLetter == 'A' || c.NoteLetter == 'C')
            EXPECT_EQ(roles, "active,ordinary");
        else
            EXPECT_EQ(roles, "");
    }
    // The tonic descriptors follow, wrapping from fret 22 to 11.
    model.ClearNeck();
    // The tonic at 6:22 has no fret 23, so it wraps an octave down to 22 + 1 - 12 = 11.
    run("R 6:22");
    model.Move(Direction::Right);
    EXPECT_EQ(tonic(), "6:11");
}

// The tonic and the bass are made again where they went, also a bass without a tonic.
TEST_F(Moves, AllNotesTranspositionKeepsTheTonicAndTheBass)
{
    model.SelectEntryMode(EntryMode::AllNotes);
    run("R 1:0; R 1:3"); // E tonic, G bass
    // Both roles move a semitone with their letters: E at 1:0 goes to F at 1:1, and G at 1:3 goes
    // to Ab at 1:4.
    model.Move(Direction::Right);
    EXPECT_EQ(tonic(), "1:1");
    EXPECT_EQ(bass(), "1:4");
    EXPECT_EQ(roles(1, 1), "active,tonic");
    EXPECT_EQ(roles(1, 4), "active,bass");
    // Every lit cell is a tonic or a bass, so no other letter was added.
    EXPECT_EQ(countWith("active,tonic") + countWith("active,bass"),
              static_cast<int>(marks().size()));

    run("R 1:1"); // the tonic F becomes ordinary: only the bass is left
    ASSERT_EQ(tonic(), "none");
    // The bass alone is carried back from 1:4 to 1:3, and the old tonic letter E comes back as an
    // ordinary note.
    model.Move(Direction::Left);
    EXPECT_EQ(tonic(), "none");
    EXPECT_EQ(bass(), "1:3");
    EXPECT_EQ(roles(1, 3), "active,bass");
    EXPECT_EQ(roles(1, 0), "active,ordinary");
    run("R 1:5"); // with no tonic, the next new letter becomes it
    EXPECT_EQ(roles(1, 5), "active,tonic");
}

// Moves that lay the marks out anew leave the last search's results behind;
// the others keep them.
TEST_F(Moves, SomeMovesClearTheResults)
{
    struct Case {
        const char *name;
        EntryMode mode;
        const char *presses;
        bool moveTonic;
        Direction direction;
        bool clears;
    };
    const Case cases[] = {
        {"slide", EntryMode::Pencil, "R 1:8; L 1:12", false, Direction::Right, false},
        {"slide with the tonic", EntryMode::Pencil, "R 1:8; L 1:12", true, Direction::Right, true},
        {"no tonic to move", EntryMode::Pencil, "L 1:8; L 1:12", true, Direction::Right, false},
        {"no room to slide", EntryMode::Pencil, "R 1:22", true, Direction::Right, false},
        {"nothing marked", EntryMode::Pencil, "", true, Direction::Right, false},
        {"across the strings", EntryMode::Pencil, "R 1:8; L 1:12", true, Direction::Up, false},
        {"transposition", EntryMode::AllNotes, "L 1:4", false, Direction::Right, true},
        {"root", EntryMode::Chord, "L 1:10", false, Direction::Left, true},
        {"logical slide", EntryMode::LogicalMove, "L 1:8; L 1:8", false, Direction::Right, true},
    };
    // The neck is cleared and the mode and switch are set anew for each case, so no case sees the
    // previous one's marks or results.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model.ClearNeck();
        model.SelectEntryMode(c.mode);
        setSwitch(SwitchId::MoveTonic, c.moveTonic);
        run(c.presses);
        frontend.clear();
        model.Move(c.direction);
        const auto &calls = frontend.calls;
        // Only a "results changed" call shows that the results were cleared.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "results changed") > 0, c.clears);
    }
}

TEST_F(Moves, MovingTheTonicLeavesTheChordList)
{
    model.ListButtonPressed();
    // With the list opened and a result chosen, the session is in chord list mode with 61 lines,
    // and a move that carries no tonic keeps it there.
    model.ResultChosen(0);
    run("R 1:3"); // G major
    model.Move(Direction::Right);
    EXPECT_TRUE(model.session().chordListMode());
    EXPECT_EQ(model.session().lineCount(), 61);

    setSwitch(SwitchId::MoveTonic, true);
    // With Move tonic on, the move takes the tonic along and leaves list mode, which leaves no
    // lines.
    model.Move(Direction::Right);
    EXPECT_FALSE(model.session().chordListMode());
    EXPECT_EQ(model.session().lineCount(), 0);
}

TEST_F(Moves, MoveTonicCarriesTheReferenceToTheNextAllowedNote)
{
    setSwitch(SwitchId::MoveTonic, true);
    run("R 1:8; L 1:12; L 1:15");
    // Notes slide as in pencil mode, but the reference tonic goes with the note it was on.
    model.Move(Direction::Right);
    // The tonic moved on to the next note, E, and the note that lands there is the tonic.
    EXPECT_EQ(tonic(), "1:12");
    EXPECT_EQ(roles(1, 12), "active,tonic");
    EXPECT_EQ(roles(1, 15), "active,ordinary");
    EXPECT_EQ(roles(1, 20), "active,ordinary");
}

TEST_F(Moves, ChordAndIntervalModesMoveTheRootASemitone)
{
    model.SelectEntryMode(EntryMode::Chord);
    run("L 1:10"); // D major
    // In chord mode the root slides a semitone and the chord is laid out anew, so D at 1:10 gives
    // way to Db at 1:9.
    model.Move(Direction::Left);
    EXPECT_EQ(tonic(), "1:9");
    EXPECT_EQ(roles(1, 13), "active,ordinary"); // F, the third of Db
    EXPECT_EQ(roles(1, 10), "");

    model.SelectEntryMode(EntryMode::Intervals);
    model.FormMouseDown(model.switches()[IntervalShowSwitch(0)].X + 5,
                        model.switches()[IntervalShowSwitch(0)].Y + 5);
    run("L 1:11"); // Eb
    // Up also raises the root a semitone, from Eb to E. The tonic is reported at 1:0, and 1:12
    // carries the tonic role as well.
    model.Move(Direction::Up);
    EXPECT_EQ(tonic(), "1:0"); // E on the first twelve frets of string 1
    EXPECT_EQ(roles(1, 12), "active,tonic");
}

TEST_F(Moves, AfterAMoveTheFrameRefreshesPlaysAndSearches)
{
    setSwitch(SwitchId::AutoPlay, true);
    setSwitch(SwitchId::AutoSearch, true);
    setSwitch(SwitchId::Dong, true);
    run("L 1:8; L 1:12; L 1:15");
    midi.calls.clear();
    frontend.clear();
    // With auto play, auto search and dong on, the move ends with a MIDI start, a new search whose
    // first line still names C major, and control 6 disabled.
    model.Move(Direction::Right);
    EXPECT_EQ(midi.calls.back(), "start");
    EXPECT_EQ(model.session().line(1), "Cmajor"); // the inversion has the same notes
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "control 6 disabled"),
              frontend.calls.end());
    EXPECT_TRUE(model.playback().PreviewPossible()); // moves sound no previews, presses again do

    model.ClearNeck(); // nothing marked: a long search
    // With nothing marked the search runs long, and a move made meanwhile only beeps, with no
    // other frontend call.
    whileSearching([&] {
        frontend.clear();
        model.Move(Direction::Left);
        EXPECT_EQ(frontend.calls, std::vector<std::string>{"beep"});
    });
}

TEST_F(Moves, LogicalMoveSlidesAmongTheChordsLetters)
{
    model.SelectEntryMode(EntryMode::LogicalMove);
    run("L 1:8; L 1:8; L 1:12"); // candidates of C major; C and E picked
    // The picked notes slide to the next letter of the C major chord, C to E and E to G. After the
    // move, 1:8 keeps only its candidate mark.
    model.Move(Direction::Right);
    // C moves to E, E to G; the candidates stay offered.
    EXPECT_EQ(roles(1, 8), "candidate");
    EXPECT_EQ(roles(1, 12), "active,ordinary,candidate");
    EXPECT_EQ(roles(1, 15), "active,ordinary,candidate");
}

} // namespace
} // namespace fretscape
