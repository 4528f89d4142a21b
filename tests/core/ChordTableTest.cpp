/*
 * Checks the built-in chord set as a ChordTable loads it, the bit masks made from strings of
 * interval letters, and how many intervals such a string counts.
 */
#include "core/ChordTable.h"

#include <gtest/gtest.h>

namespace fretscape {
namespace {

TEST(ChordTable, BuiltInSetHasItsRowsAndMasks)
{
    const ChordTable table(BuiltInChordSet());
    // Records are numbered from 1: rows 1 to 46 are chords, with flag 'Y', and rows 47 to 61 are
    // scales, with flag 'N'.
    ASSERT_EQ(table.ChordCount(), 61);
    EXPECT_EQ(table.record(1).Name, "major");
    EXPECT_EQ(table.record(1).Intervals, "135");
    EXPECT_EQ(table.record(1).IntervalCount, 2);
    // Each interval letter sets one bit, at its rank less one: 1 gives 1, 3 gives 16 and 5 gives
    // 128, so "135" makes 145.
    EXPECT_EQ(table.mask(1), 145);
    EXPECT_EQ(table.record(46).Name, "sus2");
    EXPECT_EQ(table.record(46).ChordFlag, 'Y');
    EXPECT_EQ(table.record(47).Name, "major-scale");
    EXPECT_EQ(table.record(47).ChordFlag, 'N');
    EXPECT_EQ(table.record(61).Name, "half/whole-scale");
    EXPECT_EQ(table.record(61).Intervals, "1pm3l56x");
    for (const auto &[a, b] : {std::pair{36, 47}, {11, 51}, {12, 55}, {37, 48}})
        EXPECT_EQ(table.mask(a), table.mask(b)) << a << " and " << b;
    // Otherwise the masks differ from those of the other kind of record.
    int chordsWithAScaleTwin = 0;
    // Each chord is compared with each scale, and only the four pairs above share a mask.
    for (int i = 1; i <= 46; ++i)
        for (int j = 47; j <= 61; ++j)
            chordsWithAScaleTwin += table.mask(i) == table.mask(j);
    EXPECT_EQ(chordsWithAScaleTwin, 4);
}

TEST(ChordTable, MasksCountEachLetterOnceAndIgnoreOthers)
{
    struct Case {
        const char *intervals;
        IntervalMask mask;
    };
    // "1234567" sets bits 0, 2, 4, 5, 7, 9 and 11 for 2741, and all twelve letters set the low
    // twelve bits for 4095.
    const Case cases[] = {
        {"135", 145},
        {"1 3 5", 145},
        {"531", 145},
        {"1335", 145},
        {"1E5", 129}, // upper-case letters are not intervals
        {"189", 1}, // nor are 8 and 9
        {"1234567", 2741}, // the major scale
        {"1p2m34l5s6x7", 4095},
        {"", 0},
        {"XYZ", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MaskOf(c.intervals), c.mask) << c.intervals;
}

TEST(ChordTable, IntervalCountIsLengthLessOneButOneForASingleLetter)
{
    // A lone letter counts one, and longer strings count their letters less one, so the
    // twelve-letter chromatic string counts 11.
    EXPECT_EQ(IntervalCountOf("1"), 1);
    EXPECT_EQ(IntervalCountOf("15"), 1);
    EXPECT_EQ(IntervalCountOf("135"), 2);
    EXPECT_EQ(IntervalCountOf("1p2m34l5s6x7"), 11);
}

} // namespace
} // namespace fretscape
