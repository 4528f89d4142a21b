/*
 * Checks how note cells turn into pictures on the neck: the style code chosen from a role and a
 * display mode, the picture list and index each style code picks, the role a shown cell is redrawn
 * as, and the painter's draw and erase calls. The pure mapping functions are called directly.
 * NeckPainter is built on a bare board and switchboard that share one recording frontend, or on
 * two separate displays. The last tests use the full model fixture to check the calls made when
 * the display, the button set or the neck picture changes.
 */
#include "core/NeckPainter.h"
#include "core/NoteStyles.h"
#include "support/ModelFixture.h"
#include "support/RecordingFrontend.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace fretscape {
namespace {

using test::RecordingFrontend;

TEST(NoteDrawing, RoleAndDisplayGiveTheStyleCode)
{
    struct Case {
        Role role;
        int colour, names, intervals;
    };
    const Case cases[] = {
        {Role::Ordinary, 10, 1, 5}, {Role::Tonic, 11, 2, 6},       {Role::Bass, 12, 3, 7},
        {Role::Drone, 13, 4, 8},    {Role::Candidate, 14, 15, 16},
    };
    // Casting to int makes a mismatch print as a number instead of an enum value.
    const auto code
        = [](Role role, DisplayMode mode) { return static_cast<int>(StyleFor(role, mode)); };
    for (const Case &c : cases) {
        EXPECT_EQ(code(c.role, DisplayMode::ColourOnly), c.colour);
        EXPECT_EQ(code(c.role, DisplayMode::NoteNames), c.names);
        EXPECT_EQ(code(c.role, DisplayMode::Intervals), c.intervals);
    }
}

TEST(NoteDrawing, StyleCodeChoosesListAndPicture)
{
    // Name styles take the letter's rank and interval styles take the label's rank. Style 6, the
    // tonic in the intervals display, always takes Plain 6, and colour styles 10 to 14 take Plain
    // 1 to 5. Codes 0, 9, 17 and 255 give no picture.
    NeckCell cell;
    cell.NoteLetter = 'd'; // rank 10
    cell.IntervalLabel = 'l'; // rank 7
    using L = PictureList;
    struct Case {
        int style;
        std::optional<NotePicture> picture;
    };
    const Case cases[] = {
        {1, NotePicture{L::OrdinaryNames, 10}},
        {2, NotePicture{L::TonicNames, 10}},
        {3, NotePicture{L::BassNames, 10}},
        {4, NotePicture{L::DroneNames, 10}},
        {5, NotePicture{L::OrdinaryIntervals, 7}},
        {6, NotePicture{L::Plain, 6}},
        {7, NotePicture{L::BassIntervals, 7}},
        {8, NotePicture{L::DroneIntervals, 7}},
        {9, std::nullopt},
        {10, NotePicture{L::Plain, 1}},
        {11, NotePicture{L::Plain, 2}},
        {12, NotePicture{L::Plain, 3}},
        {13, NotePicture{L::Plain, 4}},
        {14, NotePicture{L::Plain, 5}},
        {15, NotePicture{L::CandidateNames, 10}},
        {16, NotePicture{L::CandidateIntervals, 7}},
        {0, std::nullopt},
        {17, std::nullopt},
        {255, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PictureFor(static_cast<NoteStyle>(c.style), cell), c.picture) << c.style;
}

// Flags are added from the lowest priority to the highest, so each new flag must take over from
// the ones already set.
TEST(NoteDrawing, RedrawRoleTakesBassDroneOrdinaryTonicCandidateInThatOrder)
{
    NeckCell cell;
    EXPECT_EQ(RedrawRoleOf(cell), std::nullopt);
    cell.Candidate = true;
    EXPECT_EQ(RedrawRoleOf(cell), Role::Candidate);
    cell.Tonic = true;
    EXPECT_EQ(RedrawRoleOf(cell), Role::Tonic);
    cell.Ordinary = true;
    EXPECT_EQ(RedrawRoleOf(cell), Role::Ordinary);
    cell.Drone = true;
    EXPECT_EQ(RedrawRoleOf(cell), Role::Drone);
    cell.Bass = true;
    EXPECT_EQ(RedrawRoleOf(cell), Role::Bass);
}

class DrawNotes : public ::testing::Test
{
protected:
    DrawNotes() { switches.Reset(false); }

    // Only ordinary, tonic and bass count as active, matching role strings where drone and
    // candidate carry no "active".
    void mark(int string, int fret, Role role)
    {
        NeckCell &c = board.cell(string, fret);
        c.Shown = true;
        c.Active = role == Role::Ordinary || role == Role::Tonic || role == Role::Bass;
        c.Ordinary = role == Role::Ordinary;
        c.Tonic = role == Role::Tonic;
        c.Bass = role == Role::Bass;
        c.Drone = role == Role::Drone;
        c.Candidate = role == Role::Candidate;
    }
    // Turns on at most one of the three display switches, and nullopt turns all of them off.
    void select(std::optional<SwitchId> display)
    {
        for (const SwitchId id : {SwitchId::ColourOnly, SwitchId::NoteNames, SwitchId::Intervals})
            switches.SetValue(id, id == display);
    }

    // Members are built in declaration order, so the frontend exists before the switchboard takes
    // it, and the board and switches exist before the painter.
    RecordingFrontend frontend;
    Fretboard board;
    Switchboard switches{frontend};
    NeckPainter painter{board, switches, frontend};
};

TEST_F(DrawNotes, IntervalStylesRefreshTheLabelFromTheCurrentTonic)
{
    board.TonicPosition = static_cast<std::int16_t>(PositionIndexOf(1, 3)); // G
    NeckCell &d = board.cell(2, 5); // D
    d.IntervalLabel = '3';
    // DrawNoteButton takes the fret before the string, so (5, 2) is the cell at 2:5. The stale '3'
    // is replaced by '5', worked out from the G tonic.
    painter.DrawNoteButton(5, 2, NoteStyle::IntervalOrdinary);
    EXPECT_EQ(d.IntervalLabel, '5');
    EXPECT_EQ(frontend.calls.back(), "draw 225,100 list 2 #8");

    // A tonic in the intervals display leaves the label alone.
    d.IntervalLabel = 'x';
    painter.DrawNoteButton(5, 2, NoteStyle::IntervalTonic);
    EXPECT_EQ(d.IntervalLabel, 'x');
    EXPECT_EQ(frontend.calls.back(), "draw 225,100 list 0 #6");

    // The tonic moved: the next interval drawing follows it.
    board.TonicPosition = static_cast<std::int16_t>(PositionIndexOf(1, 10)); // D
    painter.DrawNoteButton(5, 2, NoteStyle::IntervalCandidate);
    // With the tonic moved to a D, the same D cell is relabelled '1'.
    EXPECT_EQ(d.IntervalLabel, '1');
    EXPECT_EQ(frontend.calls.back(), "draw 225,100 list 9 #1");
}

// The painter needs the neck view alone, and the switches the surface alone:
// stand-ins for those two roles are enough to draw.
TEST(DrawNotesOnRoles, TheNeckViewAloneServesThePainter)
{
    // Records only the positions the painter draws or erases, so the test shows the painter needs
    // nothing from the surface.
    struct NeckOnly : NeckDisplay {
        void drawNotePicture(int x, int y, NotePicture) override
        {
            calls.push_back("draw " + std::to_string(x) + "," + std::to_string(y));
        }
        void eraseNoteButton(int x, int y) override
        {
            calls.push_back("erase " + std::to_string(x) + "," + std::to_string(y));
        }
        void resetNeckView() override { calls.push_back("reset"); }
        void refreshNeck() override { }
        void mirrorNeck(bool) override { }
        std::vector<std::string> calls;
    } neck;
    struct SurfaceOnly : SurfaceDisplay {
        void appearanceChanged() override { }
        void paintSwitch(const FormSwitch &, SwitchKind, SwitchDrawMode) override { }
        void repaintBackground(Rect) override { }
        void paintTextPatch(Rect, std::string_view) override { }
        void refreshWindow() override { }
        void paintHelpBar(std::string_view) override { }
    } surface;
    Fretboard board;
    Switchboard switches{surface};
    NeckPainter painter{board, switches, neck};
    painter.DrawNoteButton(22, 6, NoteStyle::Erase);
    painter.DrawNoteButton(5, 2, NoteStyle::NameTonic);
    // The erase and the draw both go to the neck view, and the surface receives nothing.
    EXPECT_EQ(neck.calls, (std::vector<std::string>{"erase 763,0", "draw 225,100"}));
}

TEST_F(DrawNotes, EraseAndUnknownStyles)
{
    painter.DrawNoteButton(22, 6, NoteStyle::Erase);
    EXPECT_EQ(frontend.calls.back(), "erase 763,0");
    frontend.clear();
    // Codes 0 and 17 lie outside the style codes and draw nothing.
    painter.DrawNoteButton(0, 1, static_cast<NoteStyle>(0));
    painter.DrawNoteButton(0, 1, static_cast<NoteStyle>(17));
    EXPECT_TRUE(frontend.calls.empty());
}

TEST_F(DrawNotes, RedrawShownNotesDrawsEachShownCellOnceByItsFirstRole)
{
    mark(1, 0, Role::Tonic);
    mark(1, 3, Role::Ordinary);
    mark(2, 0, Role::Bass);
    board.cell(2, 0).Tonic = true; // bass and tonic: drawn as bass
    mark(6, 22, Role::Drone);
    mark(3, 7, Role::Candidate);
    board.cell(4, 4).Shown = true; // shown with no role: skipped
    select(SwitchId::NoteNames);

    // The expected order follows string and then fret, not the order the marks were made.
    painter.RedrawShownNotes();
    const std::vector<std::string> expected = {
        "draw 9,123 list 3 #1", // tonic E, green with name
        "draw 139,122 list 1 #4", // ordinary G
        "draw 7,99 list 4 #6", // bass A
        "draw 298,77 list 8 #6", // candidate A
        "draw 763,0 list 6 #11", // drone D
    };
    EXPECT_EQ(frontend.calls, expected);
}

TEST_F(DrawNotes, NothingIsDrawnWithoutShownNotesOrWithoutADisplaySwitch)
{
    painter.RedrawShownNotes();
    EXPECT_TRUE(frontend.calls.empty());
    mark(1, 0, Role::Ordinary);
    select(std::nullopt);
    painter.RedrawShownNotes();
    // DrawAsRole also draws nothing while no display switch is on.
    painter.DrawAsRole(board.cell(1, 0), Role::Ordinary);
    EXPECT_TRUE(frontend.calls.empty());
}

class DisplayChanges : public test::ModelFixture
{
};

TEST_F(DisplayChanges, ChoosingAColourDisplayRefreshesTheNeckAndKeyboardEvenWithNothingShown)
{
    frontend.clear();
    choose(SwitchId::NoteNames);
    // The keyboard is drawn too, shown or not.
    const std::vector<std::string> tail(frontend.calls.end() - 3, frontend.calls.end());
    // Only the last three calls are compared, and the keyboard is drawn after the neck refresh.
    EXPECT_EQ(tail, (std::vector<std::string>{"events", "refresh neck", "piano"}));
}

TEST_F(DisplayChanges, ChoosingIntervalsOnlyBeepsWhileASearchRuns)
{
    useLargeChordSet();
    run("R 1:0");
    whileSearching([&] {
        frontend.clear();
        pressSwitch(SwitchId::Intervals);
        EXPECT_EQ(frontend.calls.back(), "beep");
        // A beep is the last call and the neck is not refreshed.
        EXPECT_EQ(std::count(frontend.calls.begin(), frontend.calls.end(), "refresh neck"), 0);
    });
}

TEST_F(DisplayChanges, BuiltInButtonsRestorePlacesAndRedraw)
{
    // Every button is moved far away except 1:0, so the press at 510,20 can only hit 1:0's new
    // place.
    NeckGrid<ButtonPlace> places;
    for (ButtonPlace &p : places)
        p = {700, 180};
    places.at(1, 0) = {500, 10};
    useButtonSet(places, 30, 25);
    model.NeckClick(MouseButton::Left, 510, 20);
    EXPECT_EQ(roles(1, 0), "active,ordinary");
    frontend.clear();

    model.UseBuiltInButtons(true);
    // Built-in places put 1:0 back at x 9, with buttons 19 pixels wide.
    EXPECT_EQ(cell(1, 0).ButtonX, 9);
    EXPECT_EQ(model.pictures().buttonWidth(), 19);
    EXPECT_EQ(model.pictures().buttonSetPath(), "Built-in");
    const std::vector<std::string> expected
        = {"reset neck", "built-in strip", "draw 9,123 list 0 #1", "refresh neck"};
    // The one shown note is redrawn between the neck reset and the refresh.
    EXPECT_EQ(frontend.calls, expected);
}

TEST_F(DisplayChanges, AnotherNeckPictureRedrawsEveryShownNote)
{
    run("R 1:0; R 2:2");
    frontend.clear();
    model.NeckPictureChanged("/pictures/neck.bmp");
    EXPECT_EQ(model.pictures().neckPath(), "/pictures/neck.bmp");
    // Each of the two shown notes is redrawn once on the new picture, between the reset and the
    // refresh.
    const std::vector<std::string> expected
        = {"reset neck", "draw 9,123 list 0 #2", "draw 89,99 list 0 #3", "refresh neck"};
    EXPECT_EQ(frontend.calls, expected);
}

} // namespace
} // namespace fretscape
