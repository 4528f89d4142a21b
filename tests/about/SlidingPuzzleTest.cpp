#include "about/SlidingPuzzle.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace fretscape {
namespace {

using Squares = SlidingPuzzle::Squares;
constexpr int Blank = SlidingPuzzle::BlankSquare;

const Squares Solved = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, Blank};

// The solved order with the blank moved to a slot by swapping it there.
Squares blankAt(int slot)
{
    Squares s = Solved;
    std::swap(s[static_cast<std::size_t>(slot)], s[15]);
    return s;
}

std::string text(const Squares &squares)
{
    std::string out;
    for (const int s : squares)
        out += std::to_string(s) + " ";
    return out;
}

TEST(SlidingPuzzle, PressesNextToTheBlankSlideOthersBeep)
{
    struct Case {
        int blank;
        int slot;
        bool moves;
    };
    const Case cases[] = {
        // Around a blank in the middle: left, right, above, below move.
        {5, 4, true},
        {5, 6, true},
        {5, 1, true},
        {5, 9, true},
        {5, 5, false}, // the blank itself
        {5, 0, false}, // diagonal
        {5, 7, false}, // two away in the row
        {5, 13, false}, // two away in the column
        // Left and right do not wrap between rows.
        {3, 4, false},
        {4, 3, false},
        {7, 8, false},
        {12, 11, false},
        {3, 2, true},
        {3, 7, true},
        {4, 0, true},
        {4, 5, true},
        // Off the grid.
        {3, -1, false},
        {12, 16, false},
        {0, -4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("blank in " + std::to_string(c.blank) + ", press on "
                     + std::to_string(c.slot));
        SlidingPuzzle puzzle(1);
        ASSERT_TRUE(puzzle.setSquares(blankAt(c.blank)));
        const SlidingPuzzle::PressOutcome outcome = puzzle.SlideSquare(c.slot);
        EXPECT_EQ(outcome.moved, c.moves);
        EXPECT_FALSE(outcome.solved);
        Squares expected = blankAt(c.blank);
        if (c.moves)
            std::swap(expected[static_cast<std::size_t>(c.blank)],
                      expected[static_cast<std::size_t>(c.slot)]);
        EXPECT_EQ(puzzle.squares(), expected);
        EXPECT_EQ(puzzle.blankSlot(), c.moves ? c.slot : c.blank);
    }
}

TEST(SlidingPuzzle, ThePressThatBringsEverySquareHomeSolvesIt)
{
    SlidingPuzzle puzzle(1);
    // Two slides away from solved: blank in slot 10.
    ASSERT_TRUE(puzzle.setSquares({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, Blank, 11, 12, 13, 10, 14}));
    const struct {
        int slot;
        bool moved;
        bool solved;
    } presses[] = {{0, false, false}, {14, true, false}, {15, true, true}};
    for (const auto &p : presses) {
        SCOPED_TRACE("press on " + std::to_string(p.slot));
        const SlidingPuzzle::PressOutcome outcome = puzzle.SlideSquare(p.slot);
        EXPECT_EQ(outcome.moved, p.moved);
        EXPECT_EQ(outcome.solved, p.solved);
    }
    EXPECT_EQ(puzzle.squares(), Solved);
    EXPECT_EQ(PuzzleSolvedMessage, "Well done!");
}

TEST(SlidingPuzzle, ASolvedPuzzleReportsItOnAPressThatLeavesItSolved)
{
    // Nothing moves, so the press beeps, and the check that follows finds it solved.
    for (const int slot : {0, 5, 15}) {
        SCOPED_TRACE(slot);
        SlidingPuzzle puzzle(1);
        ASSERT_TRUE(puzzle.setSquares(Solved));
        const SlidingPuzzle::PressOutcome outcome = puzzle.SlideSquare(slot);
        EXPECT_FALSE(outcome.moved);
        EXPECT_TRUE(outcome.solved);
    }
    // A slide out of the solved order undoes it.
    SlidingPuzzle puzzle(1);
    ASSERT_TRUE(puzzle.setSquares(Solved));
    EXPECT_FALSE(puzzle.SlideSquare(14).solved);
}

TEST(SlidingPuzzle, SquaresAreSetOnlyAsAnOrderOfAllSixteen)
{
    const Squares unsolvable = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, Blank};
    SlidingPuzzle puzzle(1);
    ASSERT_TRUE(puzzle.setSquares(unsolvable));
    EXPECT_EQ(puzzle.squares(), unsolvable);
    const Squares refused[] = {
        {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, Blank},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16},
        {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, Blank},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14},
    };
    for (const Squares &squares : refused) {
        SCOPED_TRACE(text(squares));
        EXPECT_FALSE(puzzle.setSquares(squares));
        EXPECT_EQ(puzzle.squares(), unsolvable);
    }
}

// Orders reached by slides are solvable; swapping two pieces of one makes
// it unsolvable, wherever the blank is.
TEST(SlidingPuzzle, SolvabilityFollowsWhatSlidesCanReach)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anySlot(0, 15);
    SlidingPuzzle puzzle(1);
    ASSERT_TRUE(puzzle.setSquares(Solved));
    std::set<int> blankSlots;
    for (int step = 0; step < 5000; ++step) {
        puzzle.SlideSquare(anySlot(random));
        const Squares reached = puzzle.squares();
        blankSlots.insert(puzzle.blankSlot());
        ASSERT_TRUE(SlidingPuzzle::IsSolvable(reached)) << text(reached);
        Squares swapped = reached;
        const auto a = static_cast<std::size_t>(puzzle.blankSlot() == 0 ? 1 : 0);
        const auto b = static_cast<std::size_t>(puzzle.blankSlot() == 15 ? 14 : 15);
        std::swap(swapped[a], swapped[b]);
        ASSERT_FALSE(SlidingPuzzle::IsSolvable(swapped)) << text(swapped);
    }
    EXPECT_EQ(blankSlots.size(), 16u);
}

TEST(SlidingPuzzle, ShufflesAreSolvableUnsolvedAndVaried)
{
    SlidingPuzzle puzzle(2024);
    std::set<Squares> seen;
    std::set<std::pair<int, int>> placed; // (slot, square)
    for (int i = 0; i < 10000; ++i) {
        puzzle.shuffle();
        const Squares squares = puzzle.squares();
        ASSERT_TRUE(SlidingPuzzle::IsSolvable(squares)) << text(squares);
        ASSERT_NE(squares, Solved);
        ASSERT_TRUE(SlidingPuzzle(1).setSquares(squares)) << text(squares);
        seen.insert(squares);
        for (int slot = 0; slot < 16; ++slot)
            placed.insert({slot, squares[static_cast<std::size_t>(slot)]});
    }
    // One generator for all shuffles: no order comes back, every square
    // reaches every slot, the blank included.
    EXPECT_EQ(seen.size(), 10000u);
    EXPECT_EQ(placed.size(), 256u);
}

TEST(SlidingPuzzle, TheSameSeedGivesTheSameShuffles)
{
    SlidingPuzzle a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 5; ++i) {
        a.shuffle();
        b.shuffle();
        c.shuffle();
        EXPECT_EQ(a.squares(), b.squares());
        differs = differs || a.squares() != c.squares();
    }
    EXPECT_TRUE(differs);
}

} // namespace
} // namespace fretscape
