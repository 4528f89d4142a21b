// The About window's puzzle as the user plays it, seen through a recorder.

#include "about/AboutPuzzle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fretscape {
namespace {

using Squares = SlidingPuzzle::Squares;
constexpr int Blank = SlidingPuzzle::BlankSquare;

// Each frontend call is recorded as text in order, so a test can compare the whole sequence at
// once.
class RecordingPuzzleFrontend : public PuzzleFrontend
{
public:
    std::vector<std::string> calls;
    void showSquare(int slot, int square) override
    {
        calls.push_back("slot " + std::to_string(slot) + " shows " + std::to_string(square));
    }
    void beep() override { calls.emplace_back("beep"); }
    void message(std::string_view text) override
    {
        calls.push_back("message " + std::string(text));
    }
    void closeWindow() override { calls.emplace_back("close"); }
};

class AboutPuzzleTest : public ::testing::Test
{
protected:
    // A fixed seed makes the shuffle in Open the same on every run.
    SlidingPuzzle puzzle{5};
    RecordingPuzzleFrontend frontend;
    AboutPuzzle about{puzzle, frontend};
};

TEST_F(AboutPuzzleTest, OpeningShowsEverySlot)
{
    about.Open();
    // Opening draws all sixteen slots in slot order, each showing the square it now holds.
    ASSERT_EQ(frontend.calls.size(), 16u);
    for (int slot = 0; slot < 16; ++slot)
        EXPECT_EQ(frontend.calls[static_cast<std::size_t>(slot)],
                  "slot " + std::to_string(slot) + " shows " + std::to_string(puzzle.square(slot)));
    EXPECT_TRUE(SlidingPuzzle::IsSolvable(puzzle.squares()));
    EXPECT_FALSE(puzzle.solved());
}

TEST_F(AboutPuzzleTest, APressSlidesNextToTheBlankAndBeepsElsewhere)
{
    // The blank in slot 3, the end of the first row.
    ASSERT_TRUE(about.Open({0, 1, 2, Blank, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3}));
    struct Case {
        int slot;
        std::vector<std::string> calls;
    };
    // The cases run in turn on one puzzle, so each starts where the last left off. After slot 2
    // slides, the blank is in 2 and pressing 3 slides it back. The blank shows as square 15.
    const Case cases[] = {
        {3, {"beep"}}, // the blank itself
        {4, {"beep"}}, // the next row does not touch it
        {0, {"beep"}}, // not a neighbour
        {2, {"slot 3 shows 2", "slot 2 shows 15"}},
        {3, {"slot 2 shows 2", "slot 3 shows 15"}},
        {7, {"slot 3 shows 7", "slot 7 shows 15"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slot);
        frontend.calls.clear();
        about.Press(c.slot);
        EXPECT_EQ(frontend.calls, c.calls);
    }
}

TEST_F(AboutPuzzleTest, TheSolvingPressSaysWellDoneAndCloses)
{
    ASSERT_TRUE(about.Open({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, Blank, 14}));
    frontend.calls.clear();
    about.Press(15);
    // The two redrawn slots come before the message, and the window closes last.
    const std::vector<std::string> expected
        = {"slot 14 shows 14", "slot 15 shows 15", "message Well done!", "close"};
    EXPECT_EQ(frontend.calls, expected);
}

TEST_F(AboutPuzzleTest, APuzzleOpenedSolvedEndsAtTheFirstPress)
{
    ASSERT_TRUE(about.Open({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, Blank}));
    frontend.calls.clear();
    about.Press(0);
    // The press moves nothing and beeps, and the solved check that follows still ends the puzzle.
    EXPECT_EQ(frontend.calls, (std::vector<std::string>{"beep", "message Well done!", "close"}));
}

TEST_F(AboutPuzzleTest, AnOrderThatIsNotOfAllSixteenIsNotOpened)
{
    // Because of the duplicate 0, Open refuses the order and the frontend sees no call at all.
    EXPECT_FALSE(about.Open({0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, Blank}));
    EXPECT_TRUE(frontend.calls.empty());
}

} // namespace
} // namespace fretscape
