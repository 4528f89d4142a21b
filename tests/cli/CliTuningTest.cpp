// The driver's tuning and capo commands, and what follows them: the neck's
// letters, the names, the voicings, the sound, placement and "state".

#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fretscape {
namespace {

using test::RunCommands;

using test::Lines;

// The index of the first line that starts with `start`; -1 for none.
int LineStarting(const std::vector<std::string> &lines, const std::string &start)
{
    // Scans in order so the earliest match wins; rfind from position 0 can only match at index 0,
    // which makes it a prefix test.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(start, 0) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// One table-driven check: a script for the driver, and a prefix that some line of its output must
// start with.
struct Case {
    const char *what;
    const char *script;
    const char *line; // a line the output has, starting so
    // For example, 3 means the line must be at index 0, 1 or 2; it is used for voicings that
    // should rank near the top.
    int withinFirst; // ... among the first N lines (0: anywhere)
};

// The last three cases still expect status 0, because a bad preset or note is reported as a
// message line rather than ending the run.
const Case Cases[] = {
    {"drop D: string 1 open is D", "tuning drop-d; press left 1:0; dump", "1:0 D active", 0},
    {"drop D: the open D chord is listed early", "tuning drop-d; voicings D", "000232\t", 3},
    {"drop D: 000232 is named D", "tuning drop-d; shape 000232; names", "D\tD\t0,4,7\tD", 1},
    {"open G: x00000 is G", "tuning open-g; shape x00000; names", "G\tG\t0,4,7\tG", 1},
    {"open G: 000000 is G/D", "tuning open-g; shape 000000; names", "G/D\tG\t0,4,7\tD", 1},
    {"open G: the barre without the low string", "tuning open-g; voicings C", "x55555\t", 0},
    {"typed notes name the strings", "tuning D2 A2 D3 G3 A3 D4; press left 5:0; dump",
     "5:0 A active", 0},
    {"capo 2: the A string at 2 sounds B2", "capo 2; press left 2:2; play", "event 0 47 on", 0},
    {"capo 2: the D shape of E comes early", "capo 2; voicings E", "xx2454\t", 3},
    {"capo and tuning in state", "tuning dadgad; capo 3; state", "tuning dadgad D2 A2 D3 G3 A3 D4",
     0},
    {"capo in state", "tuning dadgad; capo 3; state", "capo 3", 0},
    {"custom tuning in state", "tuning D2 A2 D3 G3 B3 Eb4; state",
     "tuning custom D2 A2 D3 G3 B3 Eb4", 0},
    {"an unknown preset", "tuning drop-q", "message: \"drop-q\" is not a tuning", 1},
    {"a string tuned too far", "tuning E2 A2 D3 G3 B3 C5",
     "message: String 6 cannot be tuned to C5", 1},
    {"a note not understood", "tuning E2 A2 D3 G3 B3 X4", "message: \"X4\" is not a note", 1},
};

TEST(CliTuning, TheDoneWhenCasesHold)
{
    for (const Case &c : Cases) {
        const auto r = RunCommands(c.script);
        // An ASSERT stops the loop at the first script that fails, printing the case's label and
        // the output.
        ASSERT_EQ(r.status, 0) << c.what << '\n' << r.out;
        const auto lines = Lines(r.out);
        const int at = LineStarting(lines, c.line);
        EXPECT_GE(at, 0) << c.what << '\n' << r.out;
        // When the line is missing, at is -1, which also passes EXPECT_LT; only the EXPECT_GE
        // above reports it.
        if (c.withinFirst > 0) {
            EXPECT_LT(at, c.withinFirst) << c.what << '\n' << r.out;
        }
    }
}

TEST(CliTuning, PressesBelowTheCapoAreIgnoredAndMarksNeverLandThere)
{
    // With capo 2, frets 0 and 1 lie below the capo, so the presses at 1:0 and 1:1 are dropped and
    // only 2:2 stays; after clear, allnotes with 1:5 (an A) marks every A.
    const auto r = RunCommands("capo 2; press left 1:0; press left 1:1; press left 2:2; dump; "
                               "clear; mode allnotes; press left 1:5; dump");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto lines = Lines(r.out);
    // Fret 2 on the A string sounds B.
    EXPECT_EQ(lines[0], "2:2 B active,ordinary");
    EXPECT_EQ(lines[1], "tonic none");
    // Every A on the neck, but none under the capo (the open A string).
    EXPECT_EQ(LineStarting(lines, "2:0 "), -1) << r.out;
    // 2:12 is an octave above the open A string and above the capo, so it is marked.
    EXPECT_GE(LineStarting(lines, "2:12 A"), 0) << r.out;
}

TEST(CliTuning, StandardTuningAndNoCapoLeaveStateAsItWas)
{
    const auto plain = RunCommands("state");
    // Changing the tuning and capo and then setting them back must give output identical to a
    // fresh run, and the plain state prints no tuning or capo line at all.
    const auto back = RunCommands("tuning open-e; capo 5; tuning standard; capo 0; state");
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(back.out, plain.out);
    EXPECT_EQ(plain.out.find("tuning"), std::string::npos);
    EXPECT_EQ(plain.out.find("capo"), std::string::npos);
}

TEST(CliTuning, AChosenResultIsLaidOutAsAVoicingOfTheRetunedNeck)
{
    // C major marked in drop D, searched, and its first result chosen.
    const auto r = RunCommands("tuning drop-d; press left 2:3; press left 3:2; press left 4:0; "
                               "search; choose 1; dump");
    ASSERT_EQ(r.status, 0) << r.out;
    // low starts above any fret and high at 0, so the first fretted note sets both; open strings
    // (fret 0) are left out of the span.
    int low = 99, high = 0;
    for (const std::string &line : Lines(r.out)) {
        if (line.find(" active") == std::string::npos)
            continue;
        // Dump lines read "string:fret letter flags", so the character after the first space is
        // the note letter; only C, E and G belong to C major.
        const char letter = line[line.find(' ') + 1];
        EXPECT_TRUE(letter == 'C' || letter == 'E' || letter == 'G') << line;
        // stoi stops at the space, so "2:3 C active" gives 3.
        const int fret = std::stoi(line.substr(line.find(':') + 1));
        if (fret > 0) {
            low = std::min(low, fret);
            high = std::max(high, fret);
        }
    }
    // One hand holds it: fretted notes within four frets.
    EXPECT_LE(high - low, 3) << r.out;
}

TEST(CliTuning, BadArgumentsEndTheRun)
{
    // A capo above 12 or below 0, a capo that is not a number, and commands with no argument must
    // all give a non-zero status.
    for (const char *script : {"capo 13", "capo -1", "capo x", "capo", "tuning"}) {
        const auto r = RunCommands(script);
        EXPECT_NE(r.status, 0) << script << '\n' << r.out;
    }
}

} // namespace
} // namespace fretscape
