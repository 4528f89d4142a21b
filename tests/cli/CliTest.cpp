/*
 * Runs the command driver as a separate process for each case and compares what it prints, for
 * startup state, switches, scripts, error handling, chord sets, presses, search and MIDI output.
 * RunCommands and RunCli return the exit status and the captured text. Commands are separated by
 * ';' or newlines. A bad command prints an error naming it and ends the run with status 2, and
 * nothing after it runs. The file holds several anonymous namespaces, each with its own tests, and
 * a local "lines" helper.
 */
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fretscape {
namespace {

using test::RunCli;
using test::RunCommands;

// This is the full "state" output at startup, one line per switch, interval switch or slider, in
// the order the driver prints them. "disabled" and "hidden" mark switches the program shows as
// unusable.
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
    // With nothing marked, "dump" prints only its tonic and bass lines, so the whole output is the
    // start state followed by "tonic none" and "bass none".
    const auto r = RunCommands("state; dump");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(StartState) + "tonic none\nbass none\n");
}

TEST(Cli, SwitchCommandPressesTheSwitchOnlyWhenItsStateDiffers)
{
    // The repeated "exact off" must not toggle exact back on. The expected lines also show that
    // turning on note-names turns off colour-only, and turning on strum-up turns off strum-down.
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
    // The command still succeeds with status 0, but intervals stays off and colour-only is left
    // untouched.
    const auto r = RunCommands("switch intervals on; state");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("intervals off disabled\n"), std::string::npos);
    EXPECT_NE(r.out.find("colour-only on\n"), std::string::npos);
}

TEST(Cli, ScriptsIgnoreBlankAndCommentLines)
{
    const std::string path = ::testing::TempDir() + "/script.txt";
    // Lines that are blank, all spaces, or start with '#' after leading spaces are skipped whole,
    // so the ';' inside the comment does not split it into commands.
    std::ofstream(path)
        << "# a comment; not a command\n\n   \nswitch allow-scales off\n  # another\nstate\n";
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
    // Each case fails for a different reason: an unknown command, an unknown switch, a value that
    // is not on or off, colour-only refused when switched off directly, a surplus argument to
    // "state", and an answer that is neither yes nor no.
    const Case cases[] = {
        {"frobnicate", "frobnicate"},     {"switch nothing on", "switch"},
        {"switch exact maybe", "switch"}, {"switch colour-only off", "switch"},
        {"state now", "state"},           {"answer perhaps", "answer"},
    };
    for (const Case &c : cases) {
        // The appended "state" would print "mode pencil", so its absence proves the run stopped at
        // the bad command.
        const auto r = RunCommands(std::string(c.commands) + "; state");
        EXPECT_EQ(r.status, 2) << c.commands;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
        // Nothing after the bad command runs.
        EXPECT_EQ(r.out.find("mode pencil"), std::string::npos) << c.commands;
    }
}

TEST(Cli, CommandsBeforeABadOneHaveRun)
{
    // A newline separates commands just as ';' does. The first state is printed at offset 0, and
    // no second one follows the bad line.
    const auto r = RunCommands("state\nnonsense\nstate");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out.find("mode pencil"), 0u);
    EXPECT_EQ(r.out.find("mode pencil", 1), std::string::npos);
}

} // namespace
} // namespace fretscape

namespace fretscape {
namespace {

// Splits text into lines with getline, so a final newline adds no empty last element.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(CliChordSets, ChordsListsTheBuiltInRowsWithTheirMasks)
{
    // Each row holds the entry number, the intervals, the name, the Y/N flag and a mask. The mask
    // sets bit k for semitone k: "135" gives 1+16+128 = 145, and "15" gives 129.
    const auto r = RunCommands("chords");
    ASSERT_EQ(r.status, 0);
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 61u);
    EXPECT_EQ(rows[0], "1\t135\tmajor\tY\t145");
    EXPECT_EQ(rows[60], "61\t1pm3l56x\thalf/whole-scale\tN\t1755");
    // Takes a 1-based entry number and returns the row's last field, tab included. The pairs
    // compared are entries with different names but the same set of notes.
    const auto mask = [&](int no) {
        return rows[static_cast<std::size_t>(no - 1)].substr(
            rows[static_cast<std::size_t>(no - 1)].rfind('\t'));
    };
    EXPECT_EQ(mask(36), mask(47));
    EXPECT_EQ(mask(11), mask(51));
    EXPECT_EQ(mask(12), mask(55));
    EXPECT_EQ(mask(37), mask(48));
}

TEST(CliChordSets, LoadAndBuiltinGiveTheProgramsMessages)
{
    const std::string dir = ::testing::TempDir();
    const std::string good = dir + "/two chords.cho";
    // Records are 33 bytes each: a 20-byte name, intervals padded to column 32, then the flag. The
    // second name is Windows-1252 and comes back as UTF-8 in out[3].
    std::ofstream(good, std::ios::binary) << "lead                135         Y"
                                          << "\xe9t\xe9                 1m5         N";
    const std::string zero = dir + "/zero.cho";
    // Sixteen spaces hold no whole record, so the load reports zero chords and the later "chords"
    // still lists the two from the good file.
    std::ofstream(zero, std::ios::binary) << std::string(16, ' ');

    const auto r = RunCommands("load " + zero + "; load " + good + "; chords; builtin; chords");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto out = lines(r.out);
    ASSERT_GE(out.size(), 6u);
    // The program's "\r" breaks are printed as the two characters backslash and r.
    EXPECT_EQ(out[0], "message: Could not load the file. It contains zero chords!");
    // Shown as the open window shows it, without the doubled separator.
    EXPECT_EQ(out[1],
              "message: Your file: \\r\\r" + std::filesystem::path(good).lexically_normal().string()
                  + "\\r\\rcontains 2 chords");
    EXPECT_EQ(out[2], "1\t135\tlead\tY\t145");
    EXPECT_EQ(out[3], "2\t1m5\t\xc3\xa9t\xc3\xa9\tN\t137");
    EXPECT_EQ(out[4], "message: You chose the built-in chord file\\rIt contains:  61 chords.");
    // The output is two load messages, two rows, the built-in message and then the 61 built-in
    // rows.
    EXPECT_EQ(out.size(), 5u + 61u);
}

TEST(CliChordSets, ChordFileOptionLoadsAsTheLastChordFile)
{
    const std::string path = ::testing::TempDir() + "/start.cho";
    std::ofstream(path, std::ios::binary) << "fifth               15          Y";
    // A successful load at startup prints no message, so the only output is the one row. A missing
    // file prints a message and falls back to the built-in set.
    auto r = RunCli("--chord-file " + test::Quoted(path) + " -c chords");
    EXPECT_EQ(r.out, "1\t15\tfifth\tY\t129\n");
    r = RunCli("--chord-file /no/such/file.cho -c 'chords; state'");
    EXPECT_EQ(r.out.rfind("message: Could not find your last chord file\n1\t135\tmajor", 0), 0u)
        << r.out;
}

TEST(CliPresses, PressDumpAndModes)
{
    const auto r
        = RunCommands("press right C; press left 1:12; press left 1:15; press right E; dump; "
                      "mode chord; combo 2; press left 2:3; state");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto out = lines(r.out);
    // The first six lines are the dump; the lines after them are the state output of the later
    // commands.
    const std::vector<std::string> dump(out.begin(), out.begin() + 6);
    EXPECT_EQ(dump,
              (std::vector<std::string>{"1:0 E active,bass", "1:8 C active,tonic",
                                        "1:12 E active,ordinary", "1:15 G active,ordinary",
                                        "tonic 1:8", "bass 1:0"}));
    EXPECT_NE(r.out.find("mode chord\n"), std::string::npos);
    EXPECT_NE(r.out.find("intervals off\n"), std::string::npos); // enabled: a tonic is marked
}

TEST(CliPresses, IntervalSwitchesAndTheirTonic)
{
    const auto r
        = RunCommands("interval 0 on; state; mode intervals; interval 0 on; interval 7 on; dump; "
                      "press left G; interval 4 on; state; dump");
    ASSERT_EQ(r.status, 0) << r.out;
    // Hidden switches ignore the command; shown ones take it.
    EXPECT_NE(r.out.find("interval 0 off hidden\n"), std::string::npos);
    EXPECT_NE(r.out.find("tonic none\nbass none\n"), std::string::npos);
    EXPECT_NE(r.out.find("1:3 G active,tonic\n"), std::string::npos);
    EXPECT_NE(r.out.find("interval 4 on\n"), std::string::npos);
    EXPECT_NE(r.out.find("interval 7 on\n"), std::string::npos);
}

TEST(CliPresses, BadPositionsAndEntriesAreBadArguments)
{
    // Each command fails on one point: string 7, fret 23, note H, side "up", a single coordinate,
    // an unknown mode, combo 61 or -1, interval 12, a value that is not on or off, a missing path,
    // or a surplus argument. The error must contain the command's first word; for "load", find
    // returns npos and the whole word is used.
    for (const char *command : {"press left 7:0", "press left 1:23", "press left H", "press up 1:0",
                                "pressxy left 1", "mode drawing", "combo 61", "combo -1",
                                "interval 12 on", "interval 1 maybe", "load", "clear now"}) {
        const auto r = RunCommands(command);
        EXPECT_EQ(r.status, 2) << command;
        EXPECT_NE(r.out.find(std::string(command).substr(0, std::string(command).find(' '))),
                  std::string::npos)
            << r.out;
    }
    // These pixel coordinates mark nothing, so the dump holds only the two "none" lines.
    EXPECT_EQ(RunCommands("pressxy left 9 200; pressxy right 30 130; dump").out,
              "tonic none\nbass none\n");
}

} // namespace
} // namespace fretscape

namespace fretscape {
namespace {

TEST(CliSearch, TheExampleOfTheDriversGuide)
{
    const auto r = RunCommands(
        "press right C; press left 1:12; press left 1:15; deviation 1; search; results");
    ASSERT_EQ(r.status, 0);
    // Results begin with a "Your chord" line followed by the names found, best first.
    EXPECT_EQ(r.out.rfind("Your chord\nCadd9\nCadd4\n", 0), 0u) << r.out;
}

TEST(CliSearch, ChooseShowsTheShapeAndPolychordsList)
{
    // "choose 2" puts the second result's shape on the neck in place of the pressed notes, with
    // its own tonic and bass.
    auto r = RunCommands(
        "press left C; press left G; press right E; press right E; search; choose 2; dump");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(
        r.out,
        "1:0 E active,bass\n2:3 C active,tonic\n3:5 G active,ordinary\n5:5 E active,ordinary\n"
        "tonic 2:3\nbass 1:0\n");
    r = RunCommands(
        "press right C; press left E; press left G; press left D; press left Gb; press left A; "
        "polychords; results; stop; list; state");
    EXPECT_EQ(r.out.rfind("Your chord\nC(b5) / A7sus4\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("chordlist on\n"), std::string::npos);
}

TEST(CliSearch, BadEntriesAndDeviations)
{
    // "choose" is 1-based, and the neck with nothing pressed gives fewer than three results.
    // Deviation is accepted only from -11 to 11, and after "list" entry 61 is refused while 60 is
    // accepted.
    for (const char *command : {"choose 0", "search; choose 3", "deviation 12", "deviation -12",
                                "deviation x", "list; choose 61"}) {
        const auto r = RunCommands(command);
        EXPECT_EQ(r.status, 2) << command;
    }
    EXPECT_EQ(RunCommands("deviation -11; deviation 11; list; choose 60").status, 0);
}

} // namespace
} // namespace fretscape

namespace fretscape {
namespace {

TEST(CliMidi, PlayPrintsTheQueuedEventsAndMidilogTheMessages)
{
    const auto r
        = RunCommands("press left E; press left A; press left D; play; midilog on; switch dong on; "
                      "press left 2:2; volume 64; octave -2; midilog off; press left 3:0; play");
    ASSERT_EQ(r.status, 0) << r.out;
    // With midilog on, "dong" sends note-on 144 for 2:2 (45+2 = 47) at velocity 100, and "volume
    // 64" sends controller 7. Octave -2 takes 24 off each note: 40 becomes 16. Note 26 sounds
    // twice but gets only one off, at 120+400 = 520. The press of 3:0 comes after midilog off, so
    // it logs nothing.
    EXPECT_EQ(r.out,
              "event 0 40 on\nevent 30 45 on\nevent 60 50 on\n"
              "event 400 40 off\nevent 430 45 off\nevent 460 50 off\n"
              "send 144 47 100\nsend 176 7 64\n"
              "event 0 16 on\nevent 30 21 on\nevent 60 26 on\nevent 90 23 on\nevent 120 26 on\n"
              "event 400 16 off\nevent 430 21 off\nevent 490 23 off\nevent 520 26 off\n");
}

TEST(CliMidi, SliderAmountsAndOctavesAreChecked)
{
    // These values sit at the edges of the accepted ranges: volume up to 127, rest up to 2000,
    // duration from 0, and octave within ±2, written with or without a plus sign.
    EXPECT_EQ(RunCommands("volume 127; rest 2000; duration 0; octave +2; octave -2").status, 0);
    for (const char *bad :
         {"volume 128", "rest -1", "duration 2001", "octave 3", "midilog maybe", "play now"})
        EXPECT_EQ(RunCommands(bad).status, 2) << bad;
    // State prints the four sliders in the order octave, volume, rest, duration.
    const auto r = RunCommands("volume 5; rest 6; duration 7; octave -1; state");
    EXPECT_NE(r.out.find("octave -1\nvolume 5\nrest 6\nduration 7\n"), std::string::npos) << r.out;
}

} // namespace
} // namespace fretscape
