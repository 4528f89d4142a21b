#include "search/ReferenceSearch.h"

#include <gtest/gtest.h>

#include <random>

namespace fretscape {
namespace {

using test::ReferenceChordSearch;
using test::ReferencePolychords;

// A small random chord table: duplicate masks, one-letter records, letters
// outside the alphabet, flags other than "Y" and "N", and names that are
// prefixes and suffixes of each other (which the polychords' mirrored-line
// rule looks at).
ChordTable RandomTable(std::mt19937 &random, bool slashNames)
{
    static constexpr std::string_view letters = "1p2m34l5s6x7 E8";
    static const std::vector<std::string> names
        = {"a", "ab", "b", "ba", "major", "maj", "7", "m7", "m7b5", "sus/4", "", "a b"};
    std::uniform_int_distribution<int> count(1, 40), length(1, 6), pick(0, 1000);
    std::vector<ChordRecord> records;
    const int n = count(random);
    std::vector<std::string> pool;
    for (int i = 0; i < n; ++i) {
        std::string intervals;
        if (!pool.empty() && pick(random) % 3 == 0) {
            intervals = pool[static_cast<std::size_t>(pick(random)) % pool.size()];
        } else {
            intervals = pick(random) % 4 ? "1" : "";
            const int len = length(random);
            for (int j = 0; j < len; ++j)
                intervals += letters[static_cast<std::size_t>(pick(random)) % letters.size()];
            pool.push_back(intervals);
        }
        std::string name = names[static_cast<std::size_t>(pick(random)) % names.size()];
        if (slashNames && pick(random) % 5 == 0)
            name += " / x";
        const char flags[] = {'Y', 'Y', 'N', 'N', 'X'};
        records.push_back({intervals, IntervalCountOf(intervals), name, flags[pick(random) % 5]});
    }
    return ChordTable(std::move(records));
}

// The classes of a random record of the table, rotated up to a random root.
int RecordClasses(const ChordTable &table, std::mt19937 &random, int root)
{
    std::uniform_int_distribution<int> pick(1, table.ChordCount());
    return RotateDown(table.mask(pick(random)), (12 - root) % 12);
}

TEST(Search, FastChordSearchListsExactlyWhatTheLoopsList)
{
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> mask(0, 4095), cls(-1, 11), deviation(-11, 11), near(-3, 3),
        coin(0, 1);
    std::size_t lines = 0;
    int runsWithLines = 0;
    for (int run = 0; run < 3000; ++run) {
        const ChordTable table = RandomTable(random, false);
        ChordSearchInput in;
        // Marks near a record of the table, so that most cases find something.
        const int root = std::uniform_int_distribution<int>(0, 11)(random);
        in.marked = RecordClasses(table, random, root)
            ^ (coin(random) ? 1 << std::uniform_int_distribution<int>(0, 11)(random) : 0);
        if (run % 10 == 0)
            in.marked = mask(random) & mask(random);
        in.tonicClass = coin(random) ? (coin(random) ? root : cls(random)) : -1;
        in.bassClass = coin(random) ? cls(random) : -1;
        for (const int c : {in.tonicClass, in.bassClass}) {
            if (c >= 0)
                in.marked &= ~(1 << c);
        }
        in.deviation = coin(random) ? near(random) : deviation(random);
        in.exact = coin(random);
        in.tonicAmongActive = coin(random);
        in.allowBassChords = coin(random);
        in.allowChords = coin(random) || coin(random);
        in.allowScales = coin(random) || coin(random);
        std::vector<ResultEntry> fast;
        ASSERT_TRUE(ChordSearch(table, in, fast, {}));
        ASSERT_EQ(fast, ReferenceChordSearch(table, in).run())
            << "run " << run << " marked " << in.marked << " tonic " << in.tonicClass << " bass "
            << in.bassClass << " deviation " << in.deviation << " exact " << in.exact;
        lines += fast.size();
        runsWithLines += !fast.empty();
    }
    // The cases are not empty ones: most of them find lines.
    EXPECT_GT(runsWithLines, 1000);
    EXPECT_GT(lines, 5000u);
}

TEST(Search, FastPolychordSearchListsExactlyWhatTheLoopsList)
{
    std::mt19937 random(1213);
    std::uniform_int_distribution<int> mask(0, 4095), cls(0, 11), coin(0, 1);
    std::size_t lines = 0;
    int runsWithLines = 0;
    for (int run = 0; run < 2000; ++run) {
        const bool slashNames = run % 4 == 0;
        const ChordTable table = RandomTable(random, slashNames);
        PolychordInput in;
        // Two records of the table together, one of them on the tonic.
        in.mask = RecordClasses(table, random, 0) | RecordClasses(table, random, cls(random)) | 1;
        if (run % 10 == 0)
            in.mask = (mask(random) & mask(random)) | 1;
        in.tonicClass = cls(random);
        in.exact = coin(random);
        in.allowChords = coin(random) || coin(random);
        in.allowScales = coin(random) || coin(random);
        std::vector<ResultEntry> fast;
        ASSERT_TRUE(PolychordSearch(table, in, fast, {}));
        ASSERT_EQ(fast, ReferencePolychords(table, in))
            << "run " << run << " mask " << in.mask << " exact " << in.exact << " slash names "
            << slashNames;
        lines += fast.size();
        runsWithLines += !fast.empty();
    }
    EXPECT_GT(runsWithLines, 800);
    EXPECT_GT(lines, 4000u);
}

TEST(Search, AStopKeepsTheLinesFoundSoFar)
{
    std::vector<ChordRecord> records(30000, ChordRecord{"135", 2, "major", 'Y'});
    const ChordTable table(std::move(records));
    ChordSearchInput in;
    in.deviation = 11;
    in.exact = false;
    in.tonicAmongActive = false;
    std::vector<ResultEntry> all;
    ASSERT_TRUE(ChordSearch(table, in, all, {}));
    EXPECT_EQ(all.size(), 360000u);

    int calls = 0;
    std::vector<ResultEntry> some;
    EXPECT_FALSE(ChordSearch(table, in, some, [&] { return ++calls < 3; }));
    EXPECT_EQ(calls, 3);
    ASSERT_FALSE(some.empty());
    ASSERT_LT(some.size(), all.size());
    EXPECT_TRUE(std::equal(some.begin(), some.end(), all.begin()));
}

TEST(Search, LinesNameRootRecordAndBass)
{
    const ChordTable table(BuiltInChordSet());
    EXPECT_EQ(ResultLineText(table, {4, 0, 8, -1}), "Cmaj7");
    EXPECT_EQ(ResultLineText(table, {4, 0, 8, 0}), "Cmaj7 / E");
    EXPECT_EQ(ResultLineText(table, {1, 1, 8, 10}), "Cmajor / Dmajor");
    EXPECT_EQ(ResultLineText(table, {2, 0, 11, 9}), "Ebminor / Db");
}

} // namespace
} // namespace fretscape
