// The search session needs of the window only the lists, the controls, the
// surface and the message boxes: stand-ins for those four are enough to run
// its searches, with no main window, neck or keyboard behind them.

#include "core/ChordTable.h"
#include "core/EntryState.h"
#include "core/Fretboard.h"
#include "core/MainTexts.h"
#include "core/NeckPainter.h"
#include "core/Switches.h"
#include "search/SearchSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace fretscape {
namespace {

// The session's four roles, keeping what a user would see of them.
class SessionWindow final : public SurfaceDisplay,
                            public ControlDisplay,
                            public ListDisplay,
                            public Messages
{
public:
    std::set<Control> disabled;
    std::vector<std::string> said;
    // Whether the Chords button was off at each run of the window's events.
    std::vector<bool> chordsOffAtEvents;
    std::string lastCall;

    void appearanceChanged() override { lastCall = "appearance"; }
    void paintSwitch(const FormSwitch &, SwitchKind, SwitchDrawMode) override
    {
        lastCall = "switch";
    }
    void repaintBackground(Rect) override { lastCall = "background"; }
    void paintTextPatch(Rect, std::string_view) override { lastCall = "text"; }
    void refreshWindow() override { lastCall = "refresh"; }
    void paintHelpBar(std::string_view) override { lastCall = "help"; }

    void showModeButtons(EntryMode) override { lastCall = "mode buttons"; }
    void setControlVisible(Control, bool) override { lastCall = "visible"; }
    void setControlEnabled(Control control, bool enabled) override
    {
        if (enabled)
            disabled.erase(control);
        else
            disabled.insert(control);
        lastCall = "enabled";
    }
    void tuningChanged() override { lastCall = "tuning"; }

    void chordComboChanged() override { lastCall = "chord combo"; }
    void resultListChanged() override { lastCall = "results changed"; }
    void resultLinesAdded() override { lastCall = "results added"; }

    MessageAnswer message(std::string_view text, MessageIcon, MessageButtons) override
    {
        said.emplace_back(text);
        lastCall = "message";
        return MessageAnswer::Ok;
    }
    void beep() override { lastCall = "beep"; }
    void processEvents() override
    {
        chordsOffAtEvents.push_back(disabled.count(Control::ChordsButton) != 0);
        lastCall = "events";
    }
};

struct SessionAlone {
    SessionWindow window;
    // The painter draws on the neck, which the session itself never touches.
    SilentFrontend neck;
    Fretboard board;
    Switchboard switches{window};
    EntryState entry{board};
    NeckPainter painter{board, switches, neck};
    ChordTable chords{BuiltInChordSet()};
    SearchSession session{board, switches, entry, painter, chords, window, window, window, window};

    SessionAlone()
    {
        switches.Reset(false);
        session.SetYieldInterval(std::chrono::milliseconds(0));
    }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (int k = 0; k < session.lineCount(); ++k)
            out.push_back(session.line(k));
        return out;
    }
};

TEST(SearchSessionAlone, ChordSearchRunsOnItsOwnRoles)
{
    SessionAlone s;
    for (const int fret : {8, 12, 15}) // C, E and G on the high E string
        s.board.cell(1, fret).Active = true;

    s.session.ChordSearch();

    EXPECT_EQ(s.lines(), (std::vector<std::string>{"Your chord", "Cmajor", "C5 / E"}));
    // A second press on Chords cannot start a search inside the first.
    ASSERT_FALSE(s.window.chordsOffAtEvents.empty());
    for (const bool off : s.window.chordsOffAtEvents)
        EXPECT_TRUE(off);
    EXPECT_TRUE(s.window.disabled.empty());
    EXPECT_EQ(s.window.lastCall, "results changed");
    EXPECT_TRUE(s.window.said.empty());
    EXPECT_FALSE(s.session.busy());
}

TEST(SearchSessionAlone, RefusedPolychordSearchSaysWhyAndGivesTheButtonBack)
{
    SessionAlone s;
    s.board.cell(1, 8).Active = true;

    s.session.PolychordSearch();

    EXPECT_EQ(s.window.said, std::vector<std::string>{std::string(texts::TonicForPolychords)});
    EXPECT_TRUE(s.window.disabled.empty());
    EXPECT_FALSE(s.session.searching());
}

} // namespace
} // namespace fretscape
