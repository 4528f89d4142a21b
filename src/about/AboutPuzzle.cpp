/*
 * Links the puzzle to the window's frontend. Each opening fills every slot, and each press asks
 * the puzzle to slide, then redraws only the two slots that changed, or beeps.
 */
#include "about/AboutPuzzle.h"

namespace fretscape {

AboutPuzzle::AboutPuzzle(SlidingPuzzle &puzzle, PuzzleFrontend &frontend)
    : puzzle_(puzzle), frontend_(frontend)
{
}

void AboutPuzzle::Open()
{
    puzzle_.shuffle();
    ShowAll();
}

bool AboutPuzzle::Open(const SlidingPuzzle::Squares &squares)
{
    if (!puzzle_.setSquares(squares))
        return false;
    ShowAll();
    return true;
}

void AboutPuzzle::ShowAll()
{
    for (int slot = 0; slot < SlidingPuzzle::SlotCount; ++slot)
        frontend_.showSquare(slot, puzzle_.square(slot));
}

void AboutPuzzle::Press(int slot)
{
    // Read before the slide: after a move the pressed slot holds the blank and this old blank slot
    // holds the pressed square.
    const int blank = puzzle_.blankSlot();
    const SlidingPuzzle::PressOutcome outcome = puzzle_.SlideSquare(slot);
    if (outcome.moved) {
        frontend_.showSquare(blank, puzzle_.square(blank));
        frontend_.showSquare(slot, SlidingPuzzle::BlankSquare);
    } else {
        frontend_.beep();
    }
    // Checked after every press: a puzzle opened solved ends at the first one.
    if (outcome.solved) {
        frontend_.message(PuzzleSolvedMessage);
        frontend_.closeWindow();
    }
}

} // namespace fretscape
