/*
 * Keeps a 4x4 sliding puzzle as an array giving the square in each of the 16 slots, solved when
 * slot i holds square i. A seeded generator shuffles into a solvable, unsolved layout. setSquares
 * takes any permutation of 0..15. SlideSquare swaps a square with the blank beside it and reports
 * both the move and whether the puzzle is now solved.
 */
#include "about/SlidingPuzzle.h"

#include <algorithm>
#include <numeric>

namespace fretscape {

namespace {

constexpr int Columns = 4;

SlidingPuzzle::Squares solvedSquares()
{
    SlidingPuzzle::Squares squares{};
    std::iota(squares.begin(), squares.end(), 0);
    return squares;
}

} // namespace

SlidingPuzzle::SlidingPuzzle() : SlidingPuzzle(std::random_device{}()) { }

SlidingPuzzle::SlidingPuzzle(std::uint64_t seed) : squares_(solvedSquares()), random_(seed) { }

void SlidingPuzzle::shuffle()
{
    // Repeats until the layout is not already solved, so a fresh window never opens finished.
    do {
        std::shuffle(squares_.begin(), squares_.end(), random_);
        if (!IsSolvable(squares_)) {
            // Swapping two pieces flips the parity and leaves the blank where it is.
            const auto piece = [](int s) { return s != BlankSquare; };
            const auto first = std::find_if(squares_.begin(), squares_.end(), piece);
            std::iter_swap(first, std::find_if(first + 1, squares_.end(), piece));
        }
    } while (solved());
}

bool SlidingPuzzle::setSquares(const Squares &squares)
{
    Squares sorted = squares;
    std::sort(sorted.begin(), sorted.end());
    // Only an exact permutation of 0..15 sorts to this; a duplicate or out-of-range value fails
    // and leaves the squares unchanged.
    if (sorted != solvedSquares())
        return false;
    squares_ = squares;
    return true;
}

SlidingPuzzle::PressOutcome SlidingPuzzle::SlideSquare(int slot)
{
    PressOutcome outcome;
    const int blank = blankSlot();
    // A slot out of range, or the blank itself, moves nothing but still reports whether the puzzle
    // is solved.
    if (slot >= 0 && slot < SlotCount && slot != blank) {
        // For example, slot 4 is in column 0, so blank slot 3 (end of the row above) is not its
        // neighbour.
        const int column = slot % Columns;
        // Left and right stay within the slot's row.
        const bool nextToBlank = (column > 0 && slot - 1 == blank)
            || (column < Columns - 1 && slot + 1 == blank) || slot - Columns == blank
            || slot + Columns == blank;
        if (nextToBlank) {
            std::swap(squares_[static_cast<std::size_t>(slot)],
                      squares_[static_cast<std::size_t>(blank)]);
            outcome.moved = true;
        }
    }
    outcome.solved = solved();
    return outcome;
}

int SlidingPuzzle::blankSlot() const
{
    return static_cast<int>(std::find(squares_.begin(), squares_.end(), BlankSquare)
                            - squares_.begin());
}

bool SlidingPuzzle::solved() const
{
    return squares_ == solvedSquares();
}

bool SlidingPuzzle::IsSolvable(const Squares &squares)
{
    int inversions = 0;
    int blankRow = 0;
    for (int i = 0; i < SlotCount; ++i) {
        const int a = squares[static_cast<std::size_t>(i)];
        if (a == BlankSquare) {
            blankRow = i / Columns;
            continue;
        }
        for (int j = i + 1; j < SlotCount; ++j) {
            const int b = squares[static_cast<std::size_t>(j)];
            inversions += b != BlankSquare && b < a;
        }
    }
    // With width 4, inversions plus the blank's row counted from the bottom must be even. With the
    // blank on row 3 this adds 0, so the inversions alone must be even.
    return (inversions + (Columns - 1 - blankRow)) % 2 == 0;
}

} // namespace fretscape
