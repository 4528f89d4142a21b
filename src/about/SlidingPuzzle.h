#pragma once
// The About window's 4 x 4 sliding puzzle: sixteen slots in rows of four
// from the top-left, holding the squares 0..15 of a picture; square 15 is
// the blank. The puzzle is solved when every slot holds its own number.

#include <array>
#include <cstdint>
#include <random>
#include <string_view>

namespace fretscape {

inline constexpr std::string_view PuzzleSolvedMessage = "Well done!";

class SlidingPuzzle
{
public:
    static constexpr int SlotCount = 16;
    static constexpr int BlankSquare = 15;
    using Squares = std::array<int, SlotCount>;

    // What a press on a slot did. No move means a beep; solved means the
    // window says so and closes (checked after every press, moved or not).
    struct PressOutcome {
        bool moved = false;
        bool solved = false;
    };

    // Starts solved; the generator is seeded once, from the system.
    SlidingPuzzle();
    // A fixed seed gives the same shuffles every run.
    explicit SlidingPuzzle(std::uint64_t seed);

    // A random order that can be solved and is not already solved.
    void shuffle();
    // Places the squares as given; refused (false, nothing changed) unless
    // they are 0..15, each once. Any such order is taken, solvable or not.
    bool setSquares(const Squares &squares);

    // Slides the square of a slot next to the blank into it. A press on the
    // blank, off the grid, or away from the blank moves nothing.
    PressOutcome SlideSquare(int slot);

    const Squares &squares() const { return squares_; }
    int square(int slot) const { return squares_[static_cast<std::size_t>(slot)]; }
    int blankSlot() const;
    bool solved() const;

    // Whether slides can bring the squares home: the inversions among the
    // fifteen pieces and the rows between the blank and the bottom row add
    // up to an even number.
    static bool IsSolvable(const Squares &squares);

private:
    Squares squares_;
    std::mt19937_64 random_;
};

} // namespace fretscape
