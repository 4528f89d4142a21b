// The result list's compact store gives back every entry as it was put in,
// however chord and polychord lines, runs and roots mix.

#include "search/ResultLines.h"

#include <gtest/gtest.h>

namespace fretscape {
namespace {

TEST(ResultLines, GivesBackEveryEntryAsItWasStored)
{
    // Chord lines: Cmajor, the largest record, root and bass, a slash chord
    // over E; polychord lines: a run of lower record 7 under C, a new lower
    // record, a new lower root; a chord line between polychord lines; the
    // same lower chord again, in a run of its own.
    const std::vector<ResultEntry> entries = {
        {1, 0, 8, -1}, {32767, 0, 11, 11}, {5, 0, 0, 0}, {7, 9, 8, 10},  {7, 32767, 8, 0},
        {7, 1, 8, 11}, {8, 1, 8, 11},      {8, 2, 3, 4}, {12, 0, 2, -1}, {8, 2, 3, 5},
    };
    ResultLines lines;
    EXPECT_TRUE(lines.empty());
    for (const ResultEntry &e : entries)
        lines.push_back(e);
    ASSERT_EQ(lines.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(lines[i], entries[i]) << "line " << i;

    lines.clear();
    EXPECT_TRUE(lines.empty());
    lines.push_back(entries[4]);
    EXPECT_EQ(lines[0], entries[4]);
}

} // namespace
} // namespace fretscape
