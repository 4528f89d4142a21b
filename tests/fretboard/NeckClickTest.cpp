/*
 * Drives the fretboard model through mouse presses on the neck and checks what each press leaves
 * behind: the roles of note cells, the tonic and bass references, the display switches and the
 * calls recorded by the test frontend. Presses are written as scripts such as "R 1:8; L 1:12",
 * which is a button letter and a string:fret position, with presses joined by semicolons. They run
 * in order on the fixture's model, so each expectation depends on every earlier press. Roles are
 * read back as comma-joined flag names, with "" for none, and the tonic and bass are read back as
 * a position or "none". Pencil mode gets a full table of role changes, and all-notes, chord,
 * logical-move and interval modes, clearing, searching and button hit-testing each get their own
 * tests.
 */
#include "support/ModelFixture.h"

#include <algorithm>

namespace fretscape {
namespace {

using test::ModelFixture;

// Adds a letter count so expectations about layouts that cover a whole letter do not hard-code how
// many cells that letter has on the neck.
class NeckClick : public ModelFixture
{
protected:
    int cellsOfLetter(NoteLetter letter)
    {
        // Walks every board cell and compares its letter as a plain value, so the tests' 'b' and
        // 'B' are counted as different letters.
        return static_cast<int>(
            std::count_if(model.board().begin(), model.board().end(),
                          [&](const NeckCell &c) { return c.NoteLetter == letter; }));
    }
};

// Positions used below: 1:8 and 2:3 are C, 1:12 and 2:7 are E, 1:15 and 1:3 are G.
struct PencilCase {
    const char *name;
    const char *presses;
    int string, fret;
    const char *roles;
    const char *tonic;
    const char *bass;
};

class PencilRules : public ModelFixture, public ::testing::WithParamInterface<PencilCase>
{
};

// All three checks run only after the whole script, so a row describes the final state and not
// each step.
TEST_P(PencilRules, PressLeavesTheCellInItsRole)
{
    const PencilCase &c = GetParam();
    run(c.presses);
    EXPECT_EQ(roles(c.string, c.fret), c.roles);
    EXPECT_EQ(tonic(), c.tonic);
    EXPECT_EQ(bass(), c.bass);
}

// Each row is named by its name field so it reports as its own test. For example, in
// RightAfterBassOnlyIsTonic, R 1:8 makes C a tonic and the second R 1:8 turns that lone tonic into
// a bass, which leaves tonic none and bass 1:8. R 1:15 then lands on G with only a bass set, so it
// becomes the tonic 1:15.
INSTANTIATE_TEST_SUITE_P(
    Pencil, PencilRules,
    ::testing::Values(
        // Left presses.
        PencilCase{"LeftMarksOrdinary", "L 1:8", 1, 8, "active,ordinary", "none", "none"},
        PencilCase{"LeftRemovesOrdinary", "L 1:8; L 1:8", 1, 8, "", "none", "none"},
        PencilCase{"LeftRemovesLastTonic", "R 1:8; L 1:8", 1, 8, "", "none", "none"},
        PencilCase{"LeftKeepsOtherTonic", "R 1:8; R 2:3; L 2:3", 2, 3, "", "1:8", "none"},
        PencilCase{"LeftRemovesLastBass", "R 1:8; R 1:12; L 1:12", 1, 12, "", "1:8", "none"},
        PencilCase{"LeftRemovesDrone", "R 1:8; R 1:12; R 1:15; L 1:15", 1, 15, "", "1:8", "1:12"},
        // Right presses on empty positions.
        PencilCase{"RightEmptyIsTonic", "R 1:8", 1, 8, "active,tonic", "1:8", "none"},
        PencilCase{"RightOtherLetterIsBass", "R 1:8; R 1:12", 1, 12, "active,bass", "1:8", "1:12"},
        PencilCase{"RightTonicLetterIsTonicToo", "R 1:8; R 2:3", 2, 3, "active,tonic", "1:8",
                   "none"},
        PencilCase{"RightAfterBassOnlyIsTonic", "R 1:8; R 1:8; R 1:15", 1, 15, "active,tonic",
                   "1:15", "1:8"},
        PencilCase{"RightBassLetterIsBassToo", "R 1:8; R 1:8; R 2:3", 2, 3, "active,bass", "none",
                   "1:8"},
        PencilCase{"RightWithBothIsDrone", "R 1:8; R 1:12; R 1:15", 1, 15, "drone", "1:8", "1:12"},
        PencilCase{"RightWithBothIsDroneOfAnyLetter", "R 1:8; R 1:12; R 2:3", 2, 3, "drone", "1:8",
                   "1:12"},
        // The role cycle on shown notes, one row each.
        PencilCase{"DroneBecomesOrdinary", "R 1:8; R 1:12; R 1:15; R 1:15", 1, 15,
                   "active,ordinary", "1:8", "1:12"},
        PencilCase{"BothSetTonicLetterBecomesTonic", "R 1:8; R 1:12; L 2:3; R 2:3", 2, 3,
                   "active,tonic", "1:8", "1:12"},
        PencilCase{"BothSetBassLetterBecomesBass", "R 1:8; R 1:12; L 2:7; R 2:7", 2, 7,
                   "active,bass", "1:8", "1:12"},
        PencilCase{"BothSetLastTonicBecomesDrone", "R 1:8; R 1:12; R 1:8", 1, 8, "drone", "none",
                   "1:12"},
        PencilCase{"BothSetLastBassBecomesDrone", "R 1:8; R 1:12; R 1:12", 1, 12, "drone", "1:8",
                   "none"},
        PencilCase{"BothSetOrdinaryBecomesDrone", "R 1:8; R 1:12; L 1:15; R 1:15", 1, 15, "drone",
                   "1:8", "1:12"},
        PencilCase{"BassOnlyBassBecomesDrone", "R 1:8; R 1:8; R 1:8", 1, 8, "drone", "none",
                   "none"},
        PencilCase{"BassOnlyOtherLetterBecomesTonic", "R 1:8; R 1:8; L 1:15; R 1:15", 1, 15,
                   "active,tonic", "1:15", "1:8"},
        PencilCase{"BassOnlySameLetterBecomesBass", "R 1:8; R 1:8; L 2:3; R 2:3", 2, 3,
                   "active,bass", "none", "1:8"},
        PencilCase{"LoneTonicBecomesBass", "R 1:8; R 1:8", 1, 8, "active,bass", "none", "1:8"},
        PencilCase{"TonicWithOthersBecomesDrone", "R 1:8; R 2:3; R 2:3", 2, 3, "drone", "1:8",
                   "none"},
        PencilCase{"TonicOnlyOtherLetterBecomesBass", "R 1:8; L 1:12; R 1:12", 1, 12, "active,bass",
                   "1:8", "1:12"},
        PencilCase{"TonicOnlySameLetterBecomesTonic", "R 1:8; L 2:3; R 2:3", 2, 3, "active,tonic",
                   "1:8", "none"},
        PencilCase{"NeitherSetBecomesTonic", "L 1:8; R 1:8", 1, 8, "active,tonic", "1:8", "none"},
        // A middle press changes no role.
        PencilCase{"MiddleDoesNothing", "M 1:8", 1, 8, "", "none", "none"},
        PencilCase{"MiddleOnShownDoesNothing", "R 1:8; M 1:8", 1, 8, "active,tonic", "1:8",
                   "none"}),
    [](const auto &info) { return std::string(info.param.name); });

// Every cycle presses the same cell, 1:8, and its setup decides where in the cycle that cell
// starts.
TEST_F(NeckClick, RightPressesCycleANoteThroughItsRoles)
{
    struct Cycle {
        const char *setup;
        std::vector<std::string> roles;
    };
    // "L 1:8" leaves an ordinary C with nothing set, so the first right press makes it the tonic.
    // With a G tonic at 1:3, the same ordinary C becomes a bass of another letter. The two setup
    // right presses in the third row leave both tonic and bass set, so 1:8 goes straight to drone.
    // Every row then ends in ordinary.
    const Cycle cycles[] = {
        {"L 1:8", {"active,tonic", "active,bass", "drone", "active,ordinary"}},
        {"R 1:3; L 1:8", {"active,bass", "drone", "active,ordinary"}},
        {"R 1:3; R 1:5; L 1:8", {"drone", "active,ordinary"}},
    };
    for (const Cycle &c : cycles) {
        SCOPED_TRACE(c.setup);
        // Clearing between rows keeps one cycle's tonic and bass from changing the next cycle's
        // first step.
        model.ClearNeck();
        run(c.setup);
        for (const std::string &expected : c.roles) {
            press(MouseButton::Right, 1, 8);
            EXPECT_EQ(roles(1, 8), expected);
        }
    }
}

// The Intervals switch is enabled only while a tonic is placed. The second R 2:3 turns the lone
// tonic into a bass, which leaves no tonic, so Intervals is disabled again and the bass reference
// takes 2:3.
TEST_F(NeckClick, TonicReferenceAndIntervalDisplayFollowTheTonic)
{
    EXPECT_FALSE(model.switches()[SwitchId::Intervals].Enabled);
    run("R 2:3");
    EXPECT_EQ(model.entry().tonicClickPosition(), PositionIndexOf(2, 3));
    EXPECT_EQ(model.board().TonicPosition, PositionIndexOf(2, 3));
    EXPECT_TRUE(model.entry().tonicPlaced());
    EXPECT_TRUE(model.switches()[SwitchId::Intervals].Enabled);
    run("R 2:3");
    EXPECT_FALSE(model.switches()[SwitchId::Intervals].Enabled);
    EXPECT_EQ(bass(), "2:3");
    EXPECT_TRUE(model.entry().bassPlaced());
}

// R 1:8 makes a C tonic and L 1:12 an ordinary E. R 1:15 makes G a bass, and the second R 1:15
// turns that last bass into a drone. This leaves one tonic, so the left press on 1:8 removes it.
TEST_F(NeckClick, RemovingTheLastTonicFallsBackFromIntervalsToNoteNames)
{
    run("R 1:8; L 1:12; R 1:15; R 1:15");
    ASSERT_EQ(roles(1, 15), "drone");
    choose(SwitchId::Intervals);
    ASSERT_TRUE(model.switches().On(SwitchId::Intervals));
    // Only the calls made by the left press are compared.
    frontend.clear();
    run("L 1:8");
    EXPECT_FALSE(model.switches().On(SwitchId::Intervals));
    EXPECT_TRUE(model.switches().On(SwitchId::NoteNames));
    EXPECT_FALSE(model.switches()[SwitchId::Intervals].Enabled);
    // Every shown note is drawn again with its name: E yellow, G blue.
    const std::vector<std::string> expected = {"switch draw Display intervals off",
                                               "switch draw Display note names on",
                                               "draw 476,125 list 1 #1",
                                               "draw 564,126 list 6 #4",
                                               "switch draw Display intervals off",
                                               "erase 338,123",
                                               "refresh neck"};
    // The two notes still shown, E at 1:12 and G at 1:15, are redrawn before the pressed cell is
    // erased and the neck is refreshed once at the end.
    EXPECT_EQ(frontend.calls, expected);
}

TEST_F(NeckClick, NewNotesAreDrawnInTheirRoleAndDisplay)
{
    // The display is colour only before any switch is chosen.
    run("R 1:3"); // G tonic, colour only
    EXPECT_EQ(frontend.calls.back(), "refresh neck");
    // The neck refresh comes last, so the second-to-last call is the new note's own draw.
    EXPECT_EQ(frontend.calls[frontend.calls.size() - 2], "draw 139,122 list 0 #2");
    choose(SwitchId::Intervals);
    run("L 2:5"); // D, a fifth above G
    EXPECT_EQ(frontend.calls[frontend.calls.size() - 2], "draw 225,100 list 2 #8");
    // The label is worked out against the G tonic at 1:3. D lies a fifth above it, so the label is
    // '5'.
    EXPECT_EQ(cell(2, 5).IntervalLabel, '5');
}

TEST_F(NeckClick, PressesOffTheButtonsOrLowDownDoNothing)
{
    frontend.clear();
    // Between the fret-0 and fret-1 buttons of string 1.
    model.NeckClick(MouseButton::Left, 30, 130);
    model.NeckClick(MouseButton::Left, 9, 143); // just below the fret-0 button of string 1
    // Neither miss reaches the frontend at all, not even as a refresh.
    EXPECT_TRUE(frontend.calls.empty());

    // A button set may place a button down to the keyboard: y 200 and below is never a press.
    NeckGrid<ButtonPlace> places;
    // Copying the current places first means only the 1:0 button moves when the set is loaded.
    for (const NeckCell &c : model.board())
        places.atPosition(c.PositionIndex) = {c.ButtonX, c.ButtonY};
    places.at(1, 0).y = 190;
    useButtonSet(places);
    model.NeckClick(MouseButton::Left, 9, 200);
    EXPECT_EQ(roles(1, 0), "");
    // Row 199 is inside the moved 1:0 button and above the cut-off, so a left press marks 1:0 as
    // ordinary.
    model.NeckClick(MouseButton::Left, 9, 199);
    EXPECT_EQ(roles(1, 0), "active,ordinary");
    // The last pixel of a button is on it, the next is not.
    model.NeckClick(MouseButton::Left, 43 + 18, 122 + 19);
    EXPECT_EQ(roles(1, 1), "active,ordinary");
    // If a 19-pixel-wide button starts at x 92, x 111 is the first column past it, so string 1,
    // fret 2 stays empty.
    model.NeckClick(MouseButton::Left, 92 + 19, 123);
    EXPECT_EQ(roles(1, 2), "");
}

TEST_F(NeckClick, PressesDuringASearchOnlyBeep)
{
    whileSearching([&] {
        frontend.clear();
        run("R 1:8");
        model.ClearNeck();
        model.SelectEntryMode(EntryMode::Chord);
        // One beep for each of the three actions, and nothing else is drawn.
        EXPECT_EQ(frontend.calls, (std::vector<std::string>{"beep", "beep", "beep"}));
    });
    // After the search, neither the press, the clear nor the mode change has taken effect.
    EXPECT_EQ(roles(1, 8), "");
    EXPECT_TRUE(model.entry().Is(EntryMode::Pencil));
}

TEST_F(NeckClick, AnyPressMarksThePlayListStale)
{
    model.PlayNeck();
    ASSERT_TRUE(model.playback().playListReady());
    // A middle press counts here even though it changes no role.
    run("M 1:8");
    EXPECT_FALSE(model.playback().playListReady());
}

// --- all-notes mode -----------------------------------------------------------

// A press that lays something out around the pressed note leaves the last
// search's results behind; one that marks a single note keeps them.
TEST_F(NeckClick, SomePressesClearTheResults)
{
    // The before script runs ahead of the frontend being cleared, so only the calls from press are
    // compared.
    struct Case {
        const char *name;
        EntryMode mode;
        const char *before, *press;
        bool clears;
    };
    // In logical move, the before script places the root, so the later press picks among
    // candidates and keeps the results.
    const Case cases[] = {
        {"pencil", EntryMode::Pencil, "", "L 1:8; R 1:12", false},
        {"all notes, left", EntryMode::AllNotes, "", "L 1:8", true},
        {"all notes, right", EntryMode::AllNotes, "", "R 1:8", true},
        {"chord", EntryMode::Chord, "", "L 1:8", true},
        {"chord, other button", EntryMode::Chord, "", "M 1:8", false},
        {"intervals", EntryMode::Intervals, "", "L 1:8", true},
        {"logical move, root", EntryMode::LogicalMove, "", "L 1:8", true},
        {"logical move, candidate", EntryMode::LogicalMove, "L 1:8", "L 1:12", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model.ClearNeck();
        model.SelectEntryMode(c.mode);
        run(c.before);
        frontend.clear();
        run(c.press);
        const auto &calls = frontend.calls;
        // This only checks whether "results changed" appears at least once, not how many times.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "results changed") > 0, c.clears);
    }
}

TEST_F(NeckClick, AllNotesRules)
{
    struct Case {
        const char *name;
        const char *presses;
        const char *roles; // of every cell of the letter of 1:8 (C)
        const char *tonic;
        const char *bass;
    };
    // In "right on tonic with bass makes ordinaries", R 1:8 makes every C a tonic and R 1:12 every
    // E a bass. R 2:3 then lands on a C tonic while a bass is set, so every C becomes ordinary and
    // the tonic reference drops to none.
    const Case cases[] = {
        {"left marks the letter", "L 1:8", "active,ordinary", "none", "none"},
        {"left on ordinary removes the letter", "L 1:8; L 2:3", "", "none", "none"},
        {"left on tonic removes every tonic", "R 1:8; L 2:3", "", "none", "none"},
        {"left on bass removes the letter", "R 1:12; R 1:8; L 1:8", "", "1:12", "none"},
        {"right without tonic makes tonics", "R 1:8", "active,tonic", "1:8", "none"},
        {"right with tonic makes basses", "R 1:12; R 1:8", "active,bass", "1:12", "1:8"},
        {"right with both makes ordinaries", "R 1:12; R 1:15; R 1:8", "active,ordinary", "1:12",
         "1:15"},
        {"right on tonic with bass makes ordinaries", "R 1:8; R 1:12; R 2:3", "active,ordinary",
         "none", "1:12"},
        {"right on tonic without bass makes basses", "R 1:8; R 2:3", "active,bass", "none", "2:3"},
        {"right on bass makes ordinaries", "R 1:12; R 1:8; R 1:8", "active,ordinary", "1:12",
         "none"},
        {"right on ordinary without tonic makes tonics", "L 1:8; R 2:3", "active,tonic", "2:3",
         "none"},
        {"right on ordinary with tonic makes basses", "R 1:12; L 1:8; R 1:8", "active,bass", "1:12",
         "1:8"},
        {"right on ordinary with both removes the letter", "R 1:12; R 1:15; L 1:8; R 1:8", "",
         "1:12", "1:15"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Selecting the active mode again does nothing, and a mode change empties the neck.
        // Leaving all-notes mode and entering it again gives each case a fresh board.
        model.SelectEntryMode(EntryMode::Pencil);
        model.SelectEntryMode(EntryMode::AllNotes);
        run(c.presses);
        for (const NeckCell &cell : model.board()) {
            if (cell.NoteLetter == 'C') {
                EXPECT_EQ(roles(StringOf(cell.PositionIndex), FretOf(cell.PositionIndex)), c.roles);
            }
        }
        EXPECT_EQ(tonic(), c.tonic);
        EXPECT_EQ(bass(), c.bass);
    }
}

TEST_F(NeckClick, AllNotesTonicKeepsTheLastTonicPress)
{
    model.SelectEntryMode(EntryMode::AllNotes);
    run("R 2:3");
    EXPECT_EQ(model.entry().tonicClickPosition(), 0); // all-notes presses do not record it
    // One press on 2:3 makes every C on the neck a tonic.
    EXPECT_EQ(countWith("active,tonic"), cellsOfLetter('C'));
    EXPECT_TRUE(model.switches()[SwitchId::Intervals].Enabled);
}

// --- chord mode -----------------------------------------------------------------

TEST_F(NeckClick, ChordModeLaysTheChosenRecordAroundThePress)
{
    model.SelectEntryMode(EntryMode::Chord);
    run("L 1:8"); // C with "major"
    EXPECT_EQ(tonic(), "1:8");
    EXPECT_EQ(countWith("active,tonic"), cellsOfLetter('C'));
    // Major around C shows every E and G as ordinary.
    EXPECT_EQ(countWith("active,ordinary"), cellsOfLetter('E') + cellsOfLetter('G'));

    // Choosing "7" lays it around the same tonic; Bb joins.
    model.ChordComboChosen(2);
    EXPECT_EQ(tonic(), "1:8");
    // The re-layout keeps the tonic at 1:8 and adds every Bb as an ordinary, counted under 'b'.
    EXPECT_EQ(countWith("active,ordinary"),
              cellsOfLetter('E') + cellsOfLetter('G') + cellsOfLetter('b'));

    // Another press moves the chord: "7" on A.
    run("R 2:0");
    EXPECT_EQ(tonic(), "2:0");
    // The old layout is gone: 1:8 is no longer shown once the chord moves to A.
    EXPECT_EQ(roles(1, 8), "");
    EXPECT_EQ(roles(1, 9), "active,ordinary"); // Db, the third of A
    EXPECT_EQ(countWith("active,tonic"), cellsOfLetter('A'));
    // A chord layout sets no bass.
    EXPECT_FALSE(model.board().BassSet);
}

TEST_F(NeckClick, ChoosingAChordInPencilModeChangesNothing)
{
    run("R 1:8; L 1:12");
    frontend.clear();
    model.ChordComboChosen(5);
    // The choice is stored for later use, but pencil mode draws nothing and leaves the marks as
    // they were.
    EXPECT_EQ(model.chordSets().chosenEntry(), 5);
    EXPECT_TRUE(frontend.calls.empty());
    EXPECT_EQ(roles(1, 12), "active,ordinary");
}

// --- logical-move mode ----------------------------------------------------------

TEST_F(NeckClick, LogicalMoveOffersCandidatesThenPicksAmongThem)
{
    model.SelectEntryMode(EntryMode::LogicalMove);
    run("L 1:8"); // the C major candidates around C
    EXPECT_TRUE(model.entry().logicalRootPlaced());
    EXPECT_EQ(model.entry().rootString(), 1);
    EXPECT_EQ(model.entry().rootFret(), 8);
    // Every C, E and G is offered as a candidate, and the root itself is not a tonic.
    EXPECT_EQ(countWith("candidate"), cellsOfLetter('C') + cellsOfLetter('E') + cellsOfLetter('G'));
    EXPECT_EQ(tonic(), "none");

    struct Step {
        const char *press;
        int string, fret;
        const char *roles;
        bool droneMark;
    };
    // A left press on a candidate toggles it between ordinary and bare candidate. Right presses
    // then cycle drone, ordinary, tonic, bass and back to drone, with the candidate flag kept
    // throughout. A cell that is not a candidate ignores both buttons.
    const Step steps[] = {
        {"L 1:12", 1, 12, "active,ordinary,candidate", false},
        {"L 1:12", 1, 12, "candidate", false},
        {"R 1:12", 1, 12, "drone,candidate", true},
        {"R 1:12", 1, 12, "active,ordinary,candidate", false},
        {"R 1:12", 1, 12, "active,tonic,candidate", false}, // the pencil cycle: a tonic
        {"R 1:12", 1, 12, "active,bass,candidate", false},
        {"R 1:12", 1, 12, "drone,candidate", true},
        {"L 1:12", 1, 12, "candidate", false},
        {"L 1:13", 1, 13, "", false}, // not a candidate: nothing
        {"R 1:13", 1, 13, "", false},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.press);
        run(s.press);
        EXPECT_EQ(roles(s.string, s.fret), s.roles);
        // The drone-mark grid is set exactly on the steps where the cell's role is drone.
        EXPECT_EQ(model.entry().droneMarks().at(s.string, s.fret), s.droneMark);
    }
}

TEST_F(NeckClick, LogicalMoveChoosingAnotherChordReplacesTheCandidates)
{
    model.SelectEntryMode(EntryMode::LogicalMove);
    run("L 1:8; L 1:12");
    model.ChordComboChosen(1); // minor around the same root
    // 1:12 loses even its ordinary mark because E is not in the minor candidates, while the root
    // stays placed.
    EXPECT_EQ(roles(1, 12), "");
    EXPECT_EQ(roles(1, 11), "candidate"); // Eb
    EXPECT_TRUE(model.entry().logicalRootPlaced());
}

// --- clear and the mode buttons -------------------------------------------------

TEST_F(NeckClick, ClearEmptiesTheNeckAndDisablesIntervals)
{
    run("R 1:8; R 1:12; R 1:15");
    choose(SwitchId::Intervals);
    model.ClearNeck();
    // Every position reads back with no role at all.
    EXPECT_EQ(countWith(""), PositionCount);
    EXPECT_EQ(tonic(), "none");
    EXPECT_EQ(bass(), "none");
    EXPECT_FALSE(model.switches().On(SwitchId::Intervals));
    EXPECT_TRUE(model.switches().On(SwitchId::NoteNames));
    EXPECT_FALSE(model.switches()[SwitchId::Intervals].Enabled);
}

TEST_F(NeckClick, ModeButtonsSwitchModeAndPictures)
{
    run("L 1:8");
    frontend.clear();
    model.SelectEntryMode(EntryMode::AllNotes);
    EXPECT_TRUE(model.entry().Is(EntryMode::AllNotes));
    EXPECT_FALSE(model.entry().Is(EntryMode::Pencil));
    EXPECT_EQ(frontend.calls.front(), "mode buttons 3");
    // Changing mode empties the neck that the pencil press had marked.
    EXPECT_EQ(roles(1, 8), "");
    frontend.clear();
    model.SelectEntryMode(EntryMode::AllNotes); // already active: nothing
    EXPECT_TRUE(frontend.calls.empty());
}

// --- interval mode ----------------------------------------------------------------

TEST_F(NeckClick, IntervalModeMarksTheTickedIntervalsAboveTheRoot)
{
    model.SelectEntryMode(EntryMode::Intervals);
    // All twelve interval switches appear on entering the mode.
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(model.switches()[IntervalShowSwitch(k)].Visible);
    // Clicking 5 pixels inside each switch's corner ticks it. With root G, ticking 4 and 7 later
    // shows B and D.
    for (const int k : {0, 4, 7})
        model.FormMouseDown(model.switches()[IntervalShowSwitch(k)].X + 5,
                            model.switches()[IntervalShowSwitch(k)].Y + 5);
    // Ticking 0 sets the board's tonic flag before any root exists.
    EXPECT_TRUE(model.board().TonicSet);
    EXPECT_EQ(tonic(), "none"); // ticked before any root: no tonic yet
    run("R 1:3"); // root G
    EXPECT_EQ(tonic(), "1:3");
    EXPECT_EQ(countWith("active,tonic"), cellsOfLetter('G'));
    EXPECT_EQ(countWith("active,ordinary"), cellsOfLetter('B') + cellsOfLetter('D'));

    // Unticking the fifth erases every D and leaves the rest.
    model.FormMouseDown(model.switches()[IntervalShowSwitch(7)].X + 5,
                        model.switches()[IntervalShowSwitch(7)].Y + 5);
    EXPECT_EQ(countWith("active,ordinary"), cellsOfLetter('B'));
    EXPECT_EQ(roles(2, 5), "");

    // Clear unticks every switch; the mode stays.
    model.ClearNeck();
    for (int k = 0; k < 12; ++k)
        EXPECT_FALSE(model.switches().On(IntervalShowSwitch(k)));
    EXPECT_TRUE(model.entry().Is(EntryMode::Intervals));
}

TEST_F(NeckClick, IntervalModeWithoutTheRootSwitchMarksNoTonic)
{
    model.SelectEntryMode(EntryMode::Intervals);
    for (const int k : {4, 7})
        model.FormMouseDown(model.switches()[IntervalShowSwitch(k)].X + 5,
                            model.switches()[IntervalShowSwitch(k)].Y + 5);
    run("L 1:3");
    // Without switch 0 the root cell is not a tonic, yet the root still counts as a placed tonic,
    // which is enough to enable Intervals.
    EXPECT_FALSE(model.board().TonicSet);
    EXPECT_TRUE(model.entry().tonicPlaced());
    EXPECT_TRUE(model.switches()[SwitchId::Intervals].Enabled);
    EXPECT_EQ(countWith("active,tonic"), 0);
    EXPECT_EQ(countWith("active,ordinary"), cellsOfLetter('B') + cellsOfLetter('D'));
}

TEST_F(NeckClick, LeavingIntervalModeHidesItsSwitches)
{
    model.SelectEntryMode(EntryMode::Intervals);
    frontend.clear();
    model.SelectEntryMode(EntryMode::Pencil);
    for (int k = 0; k < 12; ++k)
        EXPECT_FALSE(model.switches()[IntervalShowSwitch(k)].Visible);
    // Hiding the switches repaints the background under them.
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "background 6,297 65x17"),
              frontend.calls.end());
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(), "background 63,387 65x17"),
              frontend.calls.end());
}

} // namespace
} // namespace fretscape
