/*
 * Runs the driver with "shape" and "names" commands in a fresh process per call and checks how it
 * reads and names fretted shapes. Each line that "names" prints holds four tab-separated fields:
 * name, root, intervals as semitones above the root, and bass note. "Lines" splits the captured
 * output so a test can compare the first reading, or the first two. A malformed shape or a stray
 * argument ends the run with status 2.
 */
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fretscape {
namespace {

using test::RunCommands;

using test::Lines;

// Each field is one expected part of the first "names" line. A shape gives one character per
// string, x for a muted string; frets above 9 need the space-separated form, as in "x x 10 9 8 8".
struct Case {
    const char *shape;
    const char *name;
    const char *root;
    const char *intervals;
    const char *bass;
};

// The first name of each shape: root, the type's intervals, bass.
const Case Cases[] = {
    {"x32010", "C", "C", "0,4,7", "C"},
    {"x32310", "C7", "C", "0,4,7,10", "C"}, // without its fifth
    {"x32210", "C6", "C", "0,4,7,9", "C"}, // not Am/C
    {"xx0201", "Dm6", "D", "0,3,7,9", "D"}, // not Bm7b5/D
    {"x20003", "G/B", "G", "0,4,7", "B"}, // not a rare chord on B
    {"2x0232", "D/F#", "D", "0,4,7", "F#"},
    {"x2313x", "Bdim7", "B", "0,3,6,9", "B"},
    {"x3211x", "Caug", "C", "0,4,8", "C"},
    {"x3233x", "C9", "C", "0,2,4,7,10", "C"},
    {"x7678x", "E7#9", "E", "0,3,4,7,10", "E"},
    {"3x345x", "G13", "G", "0,2,4,7,9,10", "G"},
    {"x2121x", "B7b9", "B", "0,1,4,7,10", "B"},
    {"x355xx", "C5", "C", "0,7", "C"},
    {"x02230", "Asus4", "A", "0,5,7", "A"},
    {"x32030", "Cadd9", "C", "0,2,4,7", "C"},
    {"x3434x", "Cm7b5", "C", "0,3,6,10", "C"},
    {"x32000", "Cmaj7", "C", "0,4,7,11", "C"},
    {"x3454x", "Cdim", "C", "0,3,6", "C"},
    {"x3223x", "C6/9", "C", "0,2,4,7,9", "C"},
    {"x02030", "A7sus4", "A", "0,5,7,10", "A"},
    {"332010", "C/G", "C", "0,4,7", "G"},
    {"x x 10 9 8 8", "C", "C", "0,4,7", "C"},
};

// Each shape runs in its own process, so no positions carry over from the last case. Only the
// first line is checked, because later lines list other readings of the same notes.
TEST(CliNaming, NamesEachShapeFirstAsGuitaristsDo)
{
    for (const Case &c : Cases) {
        const auto r = RunCommands(std::string("shape ") + c.shape + "; names");
        ASSERT_EQ(r.status, 0) << r.out;
        const auto lines = Lines(r.out);
        ASSERT_FALSE(lines.empty()) << c.shape;
        EXPECT_EQ(lines.front(),
                  std::string(c.name) + '\t' + c.root + '\t' + c.intervals + '\t' + c.bass)
            << c.shape;
    }
}

// 3:7 is pressed first but is missing from the expected dump, so "shape" clears before it marks.
// Character k of the shape goes to string k+1: x3201x marks 2:3 C, 3:2 E, 4:0 G and 5:1 C. The cut
// at "tonic-among" keeps the dump plus state's first line only.
TEST(CliNaming, ShapeMarksThePositionsInPencilModeAfterClearing)
{
    const auto r = RunCommands("mode allnotes; press left 3:7; shape x3201x; dump; state");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.substr(0, r.out.find("tonic-among")),
              "2:3 C active,ordinary\n3:2 E active,ordinary\n4:0 G active,ordinary\n"
              "5:1 C active,ordinary\ntonic none\nbass none\nmode pencil\n");
}

// The empty neck makes the first "names" print nothing, so lines[0] already comes from x32210,
// which is read as C6 first and then as Am/C.
TEST(CliNaming, NamesListsEveryInterpretationAndNothingForAnEmptyNeck)
{
    const auto r = RunCommands("names; shape x32210; names");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto lines = Lines(r.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "C6\tC\t0,4,7,9\tC");
    EXPECT_EQ(lines[1], "Am/C\tA\t0,3,7\tC");
}

// These fail with a five-character shape, an unknown character, a fret of 23 in the spaced form,
// and an argument given to "names".
TEST(CliNaming, ABadShapeEndsTheRun)
{
    for (const char *bad : {"shape x3201", "shape x3201y0", "shape 1 2 3 4 5 23", "names now"}) {
        const auto r = RunCommands(bad);
        EXPECT_EQ(r.status, 2) << bad;
    }
}

} // namespace
} // namespace fretscape
