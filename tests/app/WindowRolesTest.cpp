// The model talks to each role of the window through the role given for
// it, so that a widget, or a test, can stand in for one role alone.

#include "app/Model.h"
#include "midi/RecordingMidiOutput.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace fretscape {
namespace {

// In the order WindowRoles is built from below; RoleCount counts the roles and sizes the recorder
// array.
enum Role {
    Neck,
    Surface,
    Controls,
    Lists,
    Keyboard,
    Sound,
    Pictures,
    MessageBoxes,
    StartUp,
    RoleCount
};
// Indexed by Role for failure messages, so the names must stay in Role order.
constexpr std::array<const char *, RoleCount> RoleNames
    = {"neck",  "surface",  "controls", "lists",   "keyboard",
       "sound", "pictures", "messages", "start-up"};

// The recorder's calls by the role they belong to; the more particular
// beginnings come first.
constexpr std::pair<std::string_view, Role> CallRoles[] = {
    {"background picture ", Pictures},
    {"neck picture ", Pictures},
    {"built-in neck picture", Pictures},
    {"built-in strip", Pictures},
    {"cut strip ", Pictures},
    {"draw ", Neck},
    {"erase ", Neck},
    {"reset neck", Neck},
    {"refresh neck", Neck},
    {"mirror neck", Neck},
    {"unmirror neck", Neck},
    {"switch ", Surface},
    {"appearance", Surface},
    {"background ", Surface},
    {"text ", Surface},
    {"refresh window", Surface},
    {"help ", Surface},
    {"mode buttons ", Controls},
    {"control values", Sound},
    {"control ", Controls},
    {"chord combo", Lists},
    {"results ", Lists},
    {"piano", Keyboard},
    {"keyboard ", Keyboard},
    {"preview timer", Sound},
    {"midi devices", Sound},
    {"message ", MessageBoxes},
    {"beep", MessageBoxes},
    {"events", MessageBoxes},
    {"panel ", StartUp},
};

// Returns the role of the first entry whose text starts the call, so order decides ties. For
// example, "background picture x" also starts with "background ", so the Pictures entry must come
// first, and "control values" must come before "control ". A call that no entry matches gives
// RoleCount, which never equals a real role and so fails the check below.
int RoleOf(const std::string &call)
{
    for (const auto &[start, role] : CallRoles) {
        if (call.starts_with(start))
            return role;
    }
    return RoleCount;
}

TEST(WindowRoles, EachRoleHearsOnlyWhatIsItsOwn)
{
    std::array<test::RecordingFrontend, RoleCount> r;
    // Each recorder stands in for exactly one role, so any call can be traced to the role it went
    // through.
    const WindowRoles roles{r[Neck],  r[Surface],  r[Controls],     r[Lists],  r[Keyboard],
                            r[Sound], r[Pictures], r[MessageBoxes], r[StartUp]};
    RecordingMidiOutput midi;
    Model model(roles, &midi);
    model.StartUp();
    for (const auto &[string, fret] : {std::pair{5, 3}, std::pair{4, 2}, std::pair{3, 0}}) {
        const NeckCell &c = model.board().cell(string, fret);
        model.NeckClick(MouseButton::Left, c.ButtonX, c.ButtonY);
    }
    // Every role must hear at least one call from StartUp and these actions together, as the loop
    // below checks.
    model.ChordSearch();
    model.ResultChosen(0);
    model.PianoButtonPressed();
    model.Move(MoveDirection::Up);
    model.SetLeftHanded(true);
    model.UseBuiltInButtons(true);
    model.PickChordFile("/no/such/folder/x.cho");
    model.ClearNeck();

    for (int role = 0; role < RoleCount; ++role) {
        const auto &calls = r[static_cast<std::size_t>(role)].calls;
        // A role that heard nothing fails here.
        EXPECT_FALSE(calls.empty())
            << RoleNames[static_cast<std::size_t>(role)] << " heard nothing";
        // Every call a recorder heard must map back to that recorder's own role.
        for (const std::string &call : calls)
            EXPECT_EQ(RoleOf(call), role)
                << RoleNames[static_cast<std::size_t>(role)] << " heard '" << call << "'";
    }
}

} // namespace
} // namespace fretscape
