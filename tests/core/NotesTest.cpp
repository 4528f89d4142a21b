/*
 * Checks the letter tables: each note letter's semitone above E, rank and display name, each
 * interval letter's rank and name, the fixed bit and name tables, and how IntervalBetween reduces
 * the distance between two neck positions to one of twelve interval letters.
 */
#include "core/Notes.h"
#include "core/Fretboard.h"

#include <gtest/gtest.h>

#include <string>

namespace fretscape {
namespace {

TEST(Notes, NoteLettersMapToSemitoneRankAndDisplayName)
{
    struct Case {
        char letter;
        int semitone;
        int rank;
        const char *display;
    };
    // Lower-case letters stand for the flats. Rank is semitone plus one, which leaves 0 for
    // anything that is not a note letter.
    const Case cases[] = {
        {'E', 0, 1, "E"},
        {'F', 1, 2, "F"},
        {'g', 2, 3, "Gb"},
        {'G', 3, 4, "G"},
        {'a', 4, 5, "Ab"},
        {'A', 5, 6, "A"},
        {'b', 6, 7, "Bb"},
        {'B', 7, 8, "B"},
        {'C', 8, 9, "C"},
        {'d', 9, 10, "Db"},
        {'D', 10, 11, "D"},
        {'e', 11, 12, "Eb"},
        // Not note letters: semitone 0 like "E", rank 0, shown unchanged.
        {'H', 0, 0, "H"},
        {'c', 0, 0, "c"},
        {'1', 0, 0, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("letter ") + c.letter);
        EXPECT_EQ(NoteSemitone(c.letter), c.semitone);
        EXPECT_EQ(NoteRank(c.letter), c.rank);
        EXPECT_EQ(NoteDisplayName(c.letter), c.display);
    }
}

TEST(Notes, IntervalLettersMapToRankAndDisplayName)
{
    // IntervalLetters lists the twelve letters by rising interval, so letter i has rank i + 1.
    const char *display[] = {"1", "b2", "2", "b3", "3", "4", "b5", "5", "b6", "6", "b7", "7"};
    for (int i = 0; i < 12; ++i) {
        const char letter = IntervalLetters[static_cast<std::size_t>(i)];
        EXPECT_EQ(IntervalRank(letter), i + 1) << letter;
        EXPECT_EQ(IntervalDisplayName(letter), display[i]) << letter;
    }
    EXPECT_EQ(IntervalRank('8'), 0);
    EXPECT_EQ(IntervalRank('M'), 0);
    EXPECT_EQ(IntervalDisplayName('8'), "8");
}

TEST(Notes, TablesHoldTheirFixedValues)
{
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(BitValueTable[static_cast<std::size_t>(i)], 1 << i);
    // Entry 15 is the top bit of a signed 16-bit value, and so it is negative.
    EXPECT_EQ(BitValueTable[15], -32768);

    const char *fromC[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    // C sits at index 8, matching its semitone above E.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(NoteNameTable[static_cast<std::size_t>(8 + i)], fromC[i]);
    // Every start 0..11 reads twelve rising names without wrapping.
    for (int k = 0; k < 12; ++k) {
        for (int i = 0; i < 12; ++i) {
            // The name table holds twelve names from any start 0 to 11 and agrees with
            // NoteLetterOf for indices up to 22.
            EXPECT_EQ(NoteNameTable[static_cast<std::size_t>(k + i)],
                      NoteDisplayName(NoteLetterOf(k + i)));
        }
    }
}

TEST(Notes, IntervalBetweenReducesAnyDistanceAndKeepsDirection)
{
    struct Case {
        int from, to;
        char expected;
    };
    // The distance is taken modulo twelve and keeps its direction. 46 up leaves 10, 'x' or b7, and
    // 46 down leaves 12 - 10 = 2. D to G is 3 - 10 = -7, which reads as 5 semitones, a fourth.
    const Case cases[] = {
        {PositionIndexOf(1, 0), PositionIndexOf(6, 22), 'x'}, // 46 semitones up
        {PositionIndexOf(6, 22), PositionIndexOf(1, 0), '2'}, // 46 down
        {PositionIndexOf(3, 7), PositionIndexOf(3, 7), '1'},
        {PositionIndexOf(1, 8), PositionIndexOf(2, 5), '2'}, // C up to D
        {PositionIndexOf(1, 3), PositionIndexOf(2, 5), '5'}, // G up to D
        {PositionIndexOf(2, 5), PositionIndexOf(1, 3), '4'}, // D up to G
        {PositionIndexOf(4, 4), PositionIndexOf(5, 0), '1'}, // the same B
        {PositionIndexOf(1, 0), PositionIndexOf(1, 1), 'p'},
        {PositionIndexOf(1, 0), PositionIndexOf(1, 11), '7'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        EXPECT_EQ(IntervalBetween(c.from, c.to), c.expected);
    }
}

} // namespace
} // namespace fretscape
