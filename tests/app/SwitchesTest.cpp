/*
 * Tests the form's switches at two levels: the plain hit tests for check and option boxes, then
 * whole presses through a started Model. The SwitchPress fixture builds a Model over a recording
 * frontend, with or without a MIDI output, and clears the recorder after StartUp. Tests then press
 * switches and compare switch states, positions and recorded frontend calls. The last two tests
 * drive a Switchboard alone against the recorder, covering Toggle, Draw and ShowIntervalSwitches.
 */
#include "app/Model.h"
#include "midi/RecordingMidiOutput.h"
#include "support/RecordingFrontend.h"

#include <memory>

#include <gtest/gtest.h>

namespace fretscape {
namespace {

using test::RecordingFrontend;

TEST(Switches, CheckSwitchHitTestIsStrict)
{
    const FormSwitch sw{165, 216, 15, 15, " x", true, true, false};
    struct Case {
        int x, y;
        bool hit;
    };
    // The cases pin a strict interval on each axis: x from 166 to 179 and y from 217 to 230 hit,
    // so the corner 165,216 and the far edges 180 and 231 all miss.
    const Case cases[] = {
        {165, 220, false}, {166, 220, true},  {179, 220, true}, {180, 220, false},
        {170, 216, false}, {170, 217, true},  {170, 230, true}, {170, 231, false},
        {166, 217, true},  {165, 216, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HitsCheckSwitch(sw, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(Switches, OptionSwitchHitTestIsAStrictSquareAroundTheCentre)
{
    const FormSwitch sw{385, 174, 8, 0, " x", true, true, false};
    struct Case {
        int x, y;
        bool hit;
    };
    // A hit needs |x-385| < 8 and |y-174| < 8: 378 and 392 hit, 377 and 393 miss, and the corner
    // 378,181 is inside the square.
    const Case cases[] = {
        {385, 174, true},  {377, 174, false}, {378, 174, true}, {392, 174, true},
        {393, 174, false}, {385, 166, false}, {385, 167, true}, {385, 181, true},
        {385, 182, false}, {378, 181, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HitsOptionSwitch(sw, c.x, c.y), c.hit) << c.x << "," << c.y;
}

class SwitchPress : public ::testing::Test
{
protected:
    // A started program with or without a MIDI output; what start-up drew is forgotten.
    void startWithMidi(bool midi)
    {
        // Passing nullptr is what starting without MIDI means here; model_ is declared after
        // frontend and output, so it is destroyed before them.
        model_ = std::make_unique<Model>(frontend, midi ? &output : nullptr);
        model_->StartUp();
        // After this, frontend.calls holds only what the test's own presses cause, which the
        // empty-call checks rely on.
        frontend.clear();
    }
    void pressCentre(SwitchId id)
    {
        const FormSwitch &sw = model().switches()[id];
        // A check box is hit strictly inside its box, so it is pressed at its middle; for the
        // first test's box that is 172,223. An option switch's square is centred on X,Y, so that
        // point is pressed.
        if (KindOf(id) == SwitchKind::Check)
            model().FormMouseDown(sw.X + sw.Size / 2, sw.Y + sw.Height / 2);
        else
            model().FormMouseDown(sw.X, sw.Y);
    }
    void press(MouseButton button, int string, int fret)
    {
        const NeckCell &c = model().board().cell(string, fret);
        // The click goes to the cell's button point, so tests name a note by string and fret
        // instead of pixels.
        model().NeckClick(button, c.ButtonX, c.ButtonY);
    }
    // Reads model_ directly because model() is not const.
    bool on(SwitchId id) const { return model_->switches().On(id); }
    Model &model() { return *model_; }

    RecordingFrontend frontend;
    RecordingMidiOutput output;
    std::unique_ptr<Model> model_;
};

TEST_F(SwitchPress, CheckSwitchesToggleOnEachPress)
{
    startWithMidi(true);
    // Two presses on each switch must return it to its start state, whatever that state is.
    for (const SwitchId id :
         {SwitchId::TonicAmongActive, SwitchId::AllowBassChords, SwitchId::IncludeDrones,
          SwitchId::ExactSearch, SwitchId::AllowChords, SwitchId::AllowScales, SwitchId::AutoPlay,
          SwitchId::AutoSearch, SwitchId::MoveTonic}) {
        // Names the switch in any failure, since one loop covers all nine.
        SCOPED_TRACE(std::string(DriverNameOf(id)));
        const bool before = on(id);
        pressCentre(id);
        EXPECT_EQ(on(id), !before);
        pressCentre(id);
        EXPECT_EQ(on(id), before);
    }
}

TEST_F(SwitchPress, DisplayGroupKeepsExactlyOneOnAndRedrawsTheNotes)
{
    startWithMidi(false);
    press(MouseButton::Right, 1, 3); // G, the tonic: intervals can be shown
    press(MouseButton::Left, 1, 8); // C

    // NoteNames, ColourOnly and Intervals form one group: turning one on turns the other two off.
    pressCentre(SwitchId::NoteNames);
    EXPECT_TRUE(on(SwitchId::NoteNames));
    EXPECT_FALSE(on(SwitchId::ColourOnly));
    EXPECT_FALSE(on(SwitchId::Intervals));
    // The shown notes were redrawn with their names, then the neck refreshed.
    const std::vector<std::string> expectedTail
        = {"events", "draw 139,122 list 3 #4", "draw 338,123 list 1 #9", "refresh neck", "piano"};
    // Asserted first so that end() - 5 below cannot step before begin().
    ASSERT_GE(frontend.calls.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(frontend.calls.end() - 5, frontend.calls.end()),
              expectedTail);

    // A second press on the selected switch changes nothing.
    frontend.clear();
    pressCentre(SwitchId::NoteNames);
    EXPECT_TRUE(on(SwitchId::NoteNames));
    // Pressing the switch that is already chosen records no call at all: no redraw, no refresh.
    EXPECT_TRUE(frontend.calls.empty());

    pressCentre(SwitchId::Intervals);
    EXPECT_TRUE(on(SwitchId::Intervals));
    EXPECT_FALSE(on(SwitchId::NoteNames));
    pressCentre(SwitchId::ColourOnly);
    EXPECT_TRUE(on(SwitchId::ColourOnly));
    EXPECT_FALSE(on(SwitchId::Intervals));
}

TEST_F(SwitchPress, DisabledIntervalsDisplayIgnoresPresses)
{
    startWithMidi(true);
    // With no tonic set, Intervals starts disabled, which is the state this test needs.
    ASSERT_FALSE(model().switches()[SwitchId::Intervals].Enabled);
    pressCentre(SwitchId::Intervals);
    EXPECT_FALSE(on(SwitchId::Intervals));
    // The press leaves ColourOnly as the chosen display.
    EXPECT_TRUE(on(SwitchId::ColourOnly));
    EXPECT_TRUE(frontend.calls.empty());
}

TEST_F(SwitchPress, StrumGroupSwapsAndMarksThePlayListStale)
{
    startWithMidi(true);
    press(MouseButton::Left, 1, 3);
    model().PlayNeck(); // the list is built
    ASSERT_TRUE(model().playback().playListReady());
    // With a built list, choosing the other strum direction must mark it stale, as checked below.
    pressCentre(SwitchId::StrumUp);
    EXPECT_TRUE(on(SwitchId::StrumUp));
    EXPECT_FALSE(on(SwitchId::StrumDown));
    EXPECT_FALSE(model().playback().playListReady());
    model().PlayNeck();
    // Pressing the strum switch that is already on changes nothing, so the rebuilt list stays
    // ready.
    pressCentre(SwitchId::StrumUp);
    EXPECT_TRUE(model().playback().playListReady());
    pressCentre(SwitchId::StrumDown);
    EXPECT_TRUE(on(SwitchId::StrumDown));
    EXPECT_FALSE(on(SwitchId::StrumUp));
}

TEST_F(SwitchPress, DongTogglesAlone)
{
    startWithMidi(true);
    pressCentre(SwitchId::Dong);
    EXPECT_TRUE(on(SwitchId::Dong));
    pressCentre(SwitchId::Dong);
    EXPECT_FALSE(on(SwitchId::Dong));
}

TEST_F(SwitchPress, WithoutMidiTheLowerSwitchesMoveUpAndMidiSwitchesAreDead)
{
    startWithMidi(false);
    // Without MIDI, AutoPlay is hidden and AutoSearch and MoveTonic move up to 348 and 366, where
    // AutoPlay and AutoSearch sit with MIDI.
    EXPECT_EQ(model().switches()[SwitchId::AutoSearch].Y, 348);
    EXPECT_EQ(model().switches()[SwitchId::MoveTonic].Y, 366);
    EXPECT_FALSE(model().switches()[SwitchId::AutoPlay].Visible);
    EXPECT_FALSE(on(SwitchId::StrumDown));

    // 170,350 lies inside the box at Y 348, so the same point hits AutoSearch here and AutoPlay
    // with MIDI.
    model().FormMouseDown(170, 350);
    EXPECT_TRUE(on(SwitchId::AutoSearch));
    EXPECT_FALSE(on(SwitchId::AutoPlay));

    // Dong and both strum switches stay off when pressed without MIDI.
    for (const SwitchId id : {SwitchId::Dong, SwitchId::StrumDown, SwitchId::StrumUp}) {
        pressCentre(id);
        EXPECT_FALSE(on(id));
    }
    EXPECT_FALSE(on(SwitchId::MoveTonic));
    model().FormMouseDown(170, 370);
    EXPECT_TRUE(on(SwitchId::MoveTonic));
}

TEST_F(SwitchPress, WithMidiTheSwitchesKeepTheirDesignedPlaces)
{
    startWithMidi(true);
    EXPECT_EQ(model().switches()[SwitchId::AutoPlay].Y, 348);
    EXPECT_EQ(model().switches()[SwitchId::AutoSearch].Y, 366);
    EXPECT_EQ(model().switches()[SwitchId::MoveTonic].Y, 384);
    model().FormMouseDown(170, 350);
    EXPECT_TRUE(on(SwitchId::AutoPlay));
    EXPECT_FALSE(on(SwitchId::AutoSearch));
}

TEST_F(SwitchPress, HiddenIntervalSwitchesAndEdgesDoNothing)
{
    startWithMidi(true);
    const FormSwitch &first = model().switches()[IntervalShowSwitch(0)];
    model().FormMouseDown(first.X + 5, first.Y + 5);
    // The interval switches start hidden, so a press well inside this one's box does not turn it
    // on.
    EXPECT_FALSE(model().switches().On(IntervalShowSwitch(0)));
    // The left and top edges of a box are outside it.
    const FormSwitch &tonic = model().switches()[SwitchId::TonicAmongActive];
    model().FormMouseDown(tonic.X, tonic.Y + 5);
    model().FormMouseDown(tonic.X + 5, tonic.Y);
    // TonicAmongActive starts on; neither edge press toggled it.
    EXPECT_TRUE(on(SwitchId::TonicAmongActive));
    // X+1,Y+1 is the first point inside the box, so this press toggles it off.
    model().FormMouseDown(tonic.X + 1, tonic.Y + 1);
    EXPECT_FALSE(on(SwitchId::TonicAmongActive));
    // No message was shown for any of these presses.
    EXPECT_TRUE(frontend.messages.empty());
}

TEST(Switchboard, ToggleSkipsInvisibleAndDisabledSwitchesAndDrawSkipsInvisibleOnes)
{
    RecordingFrontend frontend;
    Switchboard switches(frontend);
    switches.Reset(true);
    // "Display intervals" starts disabled, the interval switches hidden.
    switches.Toggle(SwitchId::Intervals);
    EXPECT_FALSE(switches.On(SwitchId::Intervals));
    // A disabled switch records no call when toggled.
    EXPECT_TRUE(frontend.calls.empty());
    switches.Toggle(IntervalShowSwitch(3));
    // Neither Toggle nor Draw on a hidden switch records a call.
    switches.Draw(IntervalShowSwitch(3));
    EXPECT_FALSE(switches.On(IntervalShowSwitch(3)));
    EXPECT_TRUE(frontend.calls.empty());

    switches.Toggle(SwitchId::MoveTonic);
    EXPECT_TRUE(switches.On(SwitchId::MoveTonic));
    // A toggle records exactly one call, naming the caption and the new state.
    EXPECT_EQ(frontend.calls, std::vector<std::string>{"switch toggle Move tonic on"});
}

TEST(Switchboard, HidingTheIntervalSwitchesPaintsOverTheirBoxAndCaption)
{
    RecordingFrontend frontend;
    Switchboard switches(frontend);
    switches.Reset(true);
    switches.ShowIntervalSwitches(true);
    // Showing records twelve calls, starting with an off draw of switch 1.
    EXPECT_EQ(frontend.calls.size(), 12u);
    EXPECT_EQ(frontend.calls.front(), "switch draw 1 off");
    frontend.clear();
    switches.ShowIntervalSwitches(false);
    ASSERT_EQ(frontend.calls.size(), 12u);
    // Hiding also records twelve calls, starting by painting background over the area.
    EXPECT_EQ(frontend.calls.front(), "background 6,297 65x17");
    frontend.clear();
    switches.ShowIntervalSwitches(false); // already gone: nothing more to paint
    EXPECT_TRUE(frontend.calls.empty());
}

} // namespace
} // namespace fretscape
