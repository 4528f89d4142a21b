#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fretscape {
namespace {

using test::RunCli;
using test::RunCommands;

const char *const StartState = "mode pencil\n"
                               "tonic-among-active on\n"
                               "bass-chords on\n"
                               "include-drones off\n"
                               "exact on\n"
                               "allow-chords on\n"
                               "allow-scales on\n"
                               "auto-play off\n"
                               "auto-search off\n"
                               "move-tonic off\n"
                               "colour-only on\n"
                               "note-names off\n"
                               "intervals off disabled\n"
                               "strum-down on\n"
                               "strum-up off\n"
                               "dong off\n"
                               "interval 0 off hidden\n"
                               "interval 1 off hidden\n"
                               "interval 2 off hidden\n"
                               "interval 3 off hidden\n"
                               "interval 4 off hidden\n"
                               "interval 5 off hidden\n"
                               "interval 6 off hidden\n"
                               "interval 7 off hidden\n"
                               "interval 8 off hidden\n"
                               "interval 9 off hidden\n"
                               "interval 10 off hidden\n"
                               "interval 11 off hidden\n"
                               "deviation 0\n"
                               "octave 0\n"
                               "volume 100\n"
                               "rest 30\n"
                               "duration 400\n"
                               "chordlist off\n";

TEST(Cli, StartsInTheWindowsStartUpState)
{
    const auto r = RunCommands("state; dump");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(StartState) + "tonic none\nbass none\n");
}

TEST(Cli, SwitchCommandPressesTheSwitchOnlyWhenItsStateDiffers)
{
    const auto r = RunCommands("switch exact off; switch exact off; switch note-names on; "
                               "switch strum-up on; switch dong on; switch move-tonic on; state");
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char *line : {"exact off\n", "note-names on\n", "colour-only off\n", "strum-up on\n",
                             "strum-down off\n", "dong on\n", "move-tonic on\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
}

TEST(Cli, DisabledSwitchesStayAsTheyAre)
{
    const auto r = RunCommands("switch intervals on; state");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("intervals off disabled\n"), std::string::npos);
    EXPECT_NE(r.out.find("colour-only on\n"), std::string::npos);
}

TEST(Cli, ScriptsIgnoreBlankAndCommentLines)
{
    const std::string path = ::testing::TempDir() + "/script.txt";
    std::ofstream(path) << "# a comment\n\n   \nswitch allow-scales off\n  # another\nstate\n";
    const auto r = RunCli("--script " + test::Quoted(path));
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("allow-scales off\n"), std::string::npos);
}

TEST(Cli, BadCommandsEndTheRunWithStatusTwoNamingTheCommand)
{
    struct Case {
        const char *commands;
        const char *mentions;
    };
    const Case cases[] = {
        {"frobnicate", "frobnicate"},     {"switch nothing on", "switch"},
        {"switch exact maybe", "switch"}, {"switch colour-only off", "switch"},
        {"state now", "state"},           {"answer perhaps", "answer"},
    };
    for (const Case &c : cases) {
        const auto r = RunCommands(std::string(c.commands) + "; state");
        EXPECT_EQ(r.status, 2) << c.commands;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
        // Nothing after the bad command runs.
        EXPECT_EQ(r.out.find("mode pencil"), std::string::npos) << c.commands;
    }
}

TEST(Cli, CommandsBeforeABadOneHaveRun)
{
    const auto r = RunCommands("state\nnonsense\nstate");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out.find("mode pencil"), 0u);
    EXPECT_EQ(r.out.find("mode pencil", 1), std::string::npos);
}

} // namespace
} // namespace fretscape
