/*
 * Checks that the fast chord and polychord searches, run over many random tables and inputs, list
 * exactly the lines of the reference loop searches, and that the compact ResultLines store holds
 * the same lines as a plain vector. RandomTable and TableOfNames build the tables, and
 * RecordClasses draws marks from a table's own records so that most cases find lines. Each random
 * test also counts its lines, so a pass cannot come from empty results. The remaining tests cover
 * a stop asked for by the keepGoing callback, the line limit, how mirrored-line checks count as
 * work, and the text of a result line.
 */
#include "search/ReferenceSearch.h"

#include <gtest/gtest.h>

#include <functional>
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
    // count gives 1 to 40 records and length gives 1 to 6 appended letters. pick is one wide draw
    // that is reduced modulo whatever range a choice needs.
    std::uniform_int_distribution<int> count(1, 40), length(1, 6), pick(0, 1000);
    std::vector<ChordRecord> records;
    const int n = count(random);
    std::vector<std::string> pool;
    for (int i = 0; i < n; ++i) {
        std::string intervals;
        // Once the pool holds a string, one draw in three reuses an earlier intervals string,
        // which is where duplicate masks come from.
        if (!pool.empty() && pick(random) % 3 == 0) {
            intervals = pool[static_cast<std::size_t>(pick(random)) % pool.size()];
        } else {
            // pick % 4 is nonzero for three values in four, so about three strings in four start
            // with "1" and the rest start straight with a random letter.
            intervals = pick(random) % 4 ? "1" : "";
            const int len = length(random);
            for (int j = 0; j < len; ++j)
                intervals += letters[static_cast<std::size_t>(pick(random)) % letters.size()];
            pool.push_back(intervals);
        }
        std::string name = names[static_cast<std::size_t>(pick(random)) % names.size()];
        // With slashNames set, about one name in five gains " / x", adding slashes to the lines
        // the mirrored-line rule compares.
        if (slashNames && pick(random) % 5 == 0)
            name += " / x";
        // Picked modulo 5, this gives 'Y' and 'N' two times in five each and 'X' once in five.
        const char flags[] = {'Y', 'Y', 'N', 'N', 'X'};
        records.push_back({intervals, IntervalCountOf(intervals), name, flags[pick(random) % 5]});
    }
    return ChordTable(std::move(records));
}

// The classes of a random record of the table, rotated up to a random root.
int RecordClasses(const ChordTable &table, std::mt19937 &random, int root)
{
    // The draw runs from 1 to ChordCount, so records are numbered from 1 in table.mask.
    std::uniform_int_distribution<int> pick(1, table.ChordCount());
    // The % 12 turns a root of 0 into a rotation of 0 rather than 12. A root of 3 rotates down by
    // 9.
    return RotateDown(table.mask(pick(random)), (12 - root) % 12);
}

// The compact store the window keeps holds the same lines as a plain list.
testing::AssertionResult SameLines(const ResultLines &stored, const std::vector<ResultEntry> &plain)
{
    // Comparing sizes first keeps stored[i] in range for every i the loop reaches.
    if (stored.size() != plain.size())
        return testing::AssertionFailure() << stored.size() << " lines, not " << plain.size();
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (!(stored[i] == plain[i]))
            return testing::AssertionFailure() << "line " << i << " differs";
    }
    return testing::AssertionSuccess();
}

TEST(Search, FastChordSearchListsExactlyWhatTheLoopsList)
{
    // The fixed seed makes every run repeatable, so the run number printed on a failure is enough
    // to reproduce it.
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
        // When the coin is set, the XOR flips one random class, either adding a note the record
        // lacks or removing one it has.
        in.marked = RecordClasses(table, random, root)
            ^ (coin(random) ? 1 << std::uniform_int_distribution<int>(0, 11)(random) : 0);
        // On every tenth run the marks are unrelated to any record. An AND of two uniform 12-bit
        // draws sets each bit with probability one quarter.
        if (run % 10 == 0)
            in.marked = mask(random) & mask(random);
        // Half the runs have no tonic (-1). In the other half the tonic is the record's root half
        // the time, and otherwise any value from -1 to 11.
        in.tonicClass = coin(random) ? (coin(random) ? root : cls(random)) : -1;
        in.bassClass = coin(random) ? cls(random) : -1;
        // The tonic and bass classes are cleared from marked. The c >= 0 test skips -1, which must
        // never be used as a shift count.
        for (const int c : {in.tonicClass, in.bassClass}) {
            if (c >= 0)
                in.marked &= ~(1 << c);
        }
        // Half the runs use a deviation from -3 to 3 and the rest use one from -11 to 11.
        in.deviation = coin(random) ? near(random) : deviation(random);
        in.exact = coin(random);
        in.tonicAmongActive = coin(random);
        in.allowBassChords = coin(random);
        // Because of the ||, chords are allowed in three runs out of four, and scales likewise on
        // the next line.
        in.allowChords = coin(random) || coin(random);
        in.allowScales = coin(random) || coin(random);
        std::vector<ResultEntry> fast;
        // The search runs with an empty callback and the default limit, and it must report
        // Completed.
        ASSERT_EQ(ChordSearch(table, in, fast, {}), SearchEnd::Completed);
        ASSERT_EQ(fast, ReferenceChordSearch(table, in).run())
            << "run " << run << " marked " << in.marked << " tonic " << in.tonicClass << " bass "
            << in.bassClass << " deviation " << in.deviation << " exact " << in.exact;
        // The same input is searched again into the compact store, which must then match the
        // vector line for line.
        ResultLines stored;
        ASSERT_EQ(ChordSearch(table, in, stored, {}), SearchEnd::Completed);
        ASSERT_TRUE(SameLines(stored, fast)) << "run " << run;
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
        // Every fourth run uses slash names, so " / " also shows up inside record names.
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
        ASSERT_EQ(PolychordSearch(table, in, fast, {}), SearchEnd::Completed);
        ASSERT_EQ(fast, ReferencePolychords(table, in))
            << "run " << run << " mask " << in.mask << " exact " << in.exact << " slash names "
            << slashNames;
        ResultLines stored;
        ASSERT_EQ(PolychordSearch(table, in, stored, {}), SearchEnd::Completed);
        ASSERT_TRUE(SameLines(stored, fast)) << "run " << run;
        lines += fast.size();
        runsWithLines += !fast.empty();
    }
    EXPECT_GT(runsWithLines, 800);
    EXPECT_GT(lines, 4000u);
}

TEST(Search, AStopKeepsTheLinesFoundSoFar)
{
    // 30000 identical records with deviation 11 and no tonic requirement are listed at every root:
    // 30000 × 12 = 360000 lines.
    std::vector<ChordRecord> records(30000, ChordRecord{"135", 2, "major", 'Y'});
    const ChordTable table(std::move(records));
    ChordSearchInput in;
    in.deviation = 11;
    in.exact = false;
    in.tonicAmongActive = false;
    std::vector<ResultEntry> all;
    ASSERT_EQ(ChordSearch(table, in, all, {}), SearchEnd::Completed);
    EXPECT_EQ(all.size(), 360000u);

    int calls = 0;
    std::vector<ResultEntry> some;
    // The callback returns true on its first two calls and false on the third. calls == 3 then
    // shows that the search made no further call after being told to stop.
    EXPECT_EQ(ChordSearch(table, in, some, [&] { return ++calls < 3; }), SearchEnd::Stopped);
    EXPECT_EQ(calls, 3);
    ASSERT_FALSE(some.empty());
    ASSERT_LT(some.size(), all.size());
    // The lines kept after the stop must be the start of the full list, in the same order.
    EXPECT_TRUE(std::equal(some.begin(), some.end(), all.begin()));
}

// Names that make the mirrored-line rule look beyond the pair's own texts:
// texts inside texts, note names inside names ("G" + "b5" is "Gb" + "5"),
// more " / " in a line than its own, and line breaks that run a text on
// into the next line.
struct NamePool {
    const char *what;
    std::vector<std::string> names;
};

const NamePool MirrorPools[] = {
    {"prefixes and suffixes", {"m", "m7", "maj", "aj", "maj7", "7", "", "a b", "b", "ab"}},
    {"note names in names", {"b5", "5", "bmaj", "maj", "Cmaj", "xCmaj", "bEb", "Eb", "E", "b"}},
    {"slashes", {"/", "sus/4", "a / b", "x /", "/ x", "a / / b", "maj", "m / Cmaj", " / ", "m"}},
    {"carriage returns", {"m\r", "maj\r", "\rCm", "m", "maj", "7\r", "\r"}},
    {"line breaks", {"m\r\nCm", "\r\nCm", "m\r\n", "m", "maj", "maj\r\nCmaj", "\n", "\r\nC / E"}},
};

// Records of a handful of masks, so that many pairs share them.
ChordTable TableOfNames(std::mt19937 &random, const std::vector<std::string> &names, int count)
{
    static constexpr std::string_view letters = "p2m34l5s6x7";
    std::uniform_int_distribution<int> pick(0, 1000), length(1, 5);
    // Each of the five masks is "1" followed by 1 to 5 random letters. With only five masks, many
    // pairs of records share a mask.
    std::vector<std::string> masks(5, "1");
    for (std::string &intervals : masks) {
        for (int j = length(random); j > 0; --j)
            intervals += letters[static_cast<std::size_t>(pick(random)) % letters.size()];
    }
    std::vector<ChordRecord> records;
    for (int i = 0; i < count; ++i) {
        const std::string &intervals = masks[static_cast<std::size_t>(pick(random)) % masks.size()];
        // Five records in six are flagged 'Y' and the rest 'N'.
        const char flag = pick(random) % 6 ? 'Y' : 'N';
        records.push_back({intervals, IntervalCountOf(intervals),
                           names[static_cast<std::size_t>(pick(random)) % names.size()], flag});
    }
    return ChordTable(std::move(records));
}

TEST(Search, OverlappingChordsAreListedOnceWhateverTheNames)
{
    std::mt19937 random(815);
    std::uniform_int_distribution<int> cls(0, 11), count(2, 30);
    // Each pool gets 400 runs. SCOPED_TRACE names the pool on any failure, and the line count is
    // checked per pool.
    for (const NamePool &pool : MirrorPools) {
        SCOPED_TRACE(pool.what);
        std::size_t lines = 0;
        for (int run = 0; run < 400; ++run) {
            const ChordTable table = TableOfNames(random, pool.names, count(random));
            PolychordInput in;
            // Unlike the polychord test above, this mask has no | 1, so class 0 may be missing
            // from it.
            in.mask = RecordClasses(table, random, 0) | RecordClasses(table, random, cls(random));
            in.tonicClass = cls(random);
            in.exact = false;
            // Every fifth run disallows scales.
            in.allowScales = run % 5 != 0;
            std::vector<ResultEntry> fast;
            ASSERT_EQ(PolychordSearch(table, in, fast, {}), SearchEnd::Completed);
            ASSERT_EQ(fast, ReferencePolychords(table, in))
                << "run " << run << " mask " << in.mask << " tonic " << in.tonicClass;
            lines += fast.size();
        }
        EXPECT_GT(lines, 5000u);
    }
}

// A search with a few hundred lines, the list's limit given.
struct LimitCase {
    const char *what;
    // The callable runs one search into the given vector with the given line limit and returns how
    // that search ended.
    std::function<SearchEnd(std::vector<ResultEntry> &, std::size_t)> search;
};

TEST(Search, AFullListEndsTheSearchWithTheLinesFoundSoFar)
{
    const ChordTable table(BuiltInChordSet());
    ChordSearchInput loose;
    loose.deviation = 4;
    loose.exact = false;
    loose.tonicAmongActive = false;
    PolychordInput notes;
    // The mask holds seven classes: 0, 2, 4, 6, 7, 9 and 11.
    notes.mask = (1 << 0) | (1 << 4) | (1 << 7) | (1 << 2) | (1 << 6) | (1 << 9) | (1 << 11);
    notes.tonicClass = 8;
    notes.exact = false;
    const LimitCase cases[] = {
        {"chords",
         [&](std::vector<ResultEntry> &out, std::size_t limit) {
             return ChordSearch(table, loose, out, {}, limit);
         }},
        {"polychords",
         [&](std::vector<ResultEntry> &out, std::size_t limit) {
             return PolychordSearch(table, notes, out, {}, limit);
         }},
    };
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ResultEntry> all;
        // With SearchLineLimit as the limit, the search must complete and give more than 100
        // lines, so the smaller limits below really cut it short.
        ASSERT_EQ(c.search(all, SearchLineLimit), SearchEnd::Completed);
        ASSERT_GT(all.size(), 100u);
        // Each limit, including 0, must end the search with LineLimit and exactly the first limit
        // lines of the full list.
        for (const std::size_t limit :
             {std::size_t{0}, std::size_t{1}, all.size() / 2, all.size() - 1}) {
            std::vector<ResultEntry> some;
            EXPECT_EQ(c.search(some, limit), SearchEnd::LineLimit) << limit;
            EXPECT_EQ(some, std::vector(all.begin(), all.begin() + static_cast<long>(limit)));
        }
        // A list that just fits is complete.
        std::vector<ResultEntry> exactly;
        // A limit equal to the full count still completes, so LineLimit is reported only when the
        // search finds one line more than the limit allows.
        EXPECT_EQ(c.search(exactly, all.size()), SearchEnd::Completed);
        EXPECT_EQ(exactly, all);
    }
    // The message puts the given count into a fixed text.
    EXPECT_EQ(LineLimitMessage(20000000),
              "The search stopped after 20000000 lines. Narrow it with fewer marked notes, "
              "\"Exact search\" or the deviation list.");
}

// Lines whose texts hold many " / " cost the mirrored-line check far more
// than plain ones. That work counts, so keepGoing comes after fewer lines.
TEST(Search, TheMirroredLineCheckCountsAsWork)
{
    const auto run = [](const std::string &name, std::size_t &total) {
        std::vector<ChordRecord> records;
        // Six interval strings with 40 records each give 240 records, all under the one name
        // passed in. The count field is given as 0.
        for (const char *intervals : {"135", "1m5", "13s", "1357", "12345", "1m5x"})
            records.insert(records.end(), 40, ChordRecord{intervals, 0, name, 'Y'});
        const ChordTable table(std::move(records));
        // C, E, G with D, Gb, A: a major chord over another.
        PolychordInput in;
        in.mask = (1 << 0) | (1 << 4) | (1 << 7) | (1 << 2) | (1 << 6) | (1 << 9);
        in.tonicClass = 8;
        in.exact = false;
        std::vector<ResultEntry> all;
        PolychordSearch(table, in, all, {});
        total = all.size();
        std::vector<ResultEntry> beforeFirstCall;
        // keepGoing refuses at its first call, so the number of lines found before that call shows
        // how much work is counted before the first check.
        EXPECT_EQ(PolychordSearch(table, in, beforeFirstCall, [] { return false; }),
                  SearchEnd::Stopped);
        return beforeFirstCall.size();
    };
    std::size_t plainTotal = 0, slashesTotal = 0;
    const std::size_t plain = run("maj", plainTotal);
    const std::size_t slashes = run("a / b / c / d / e", slashesTotal);
    // The slash list must be at least half the size of the plain one, so the two stop points are
    // compared on lists of similar size.
    ASSERT_GT(slashesTotal, plainTotal / 2);
    ASSERT_LT(plain, plainTotal);
    // With slashed names, the first call must come after fewer than a twentieth as many lines as
    // with plain names.
    EXPECT_LT(slashes * 20, plain) << plain << " plain lines";
}

TEST(Search, LinesNameRootRecordAndBass)
{
    const ChordTable table(BuiltInChordSet());
    // With -1 as the last field the line has no bass part. The next case shows that the same entry
    // with 0 adds a " / " part.
    EXPECT_EQ(ResultLineText(table, {4, 0, 8, -1}), "Cmaj7");
    EXPECT_EQ(ResultLineText(table, {4, 0, 8, 0}), "Cmaj7 / E");
    EXPECT_EQ(ResultLineText(table, {1, 1, 8, 10}), "Cmajor / Dmajor");
    EXPECT_EQ(ResultLineText(table, {2, 0, 11, 9}), "Ebminor / Db");
}

} // namespace
} // namespace fretscape
