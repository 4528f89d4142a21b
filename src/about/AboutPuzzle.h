#pragma once
// The About window's puzzle as the user plays it: a press on a slot slides
// its square into the blank next to it, or beeps; once every square is home
// the window says so and closes. The window itself only shows the squares.

#include "about/SlidingPuzzle.h"

#include <string_view>

namespace fretscape {

class PuzzleFrontend
{
public:
    virtual ~PuzzleFrontend() = default;
    // The slot shows the square's piece of the picture, or nothing for the blank.
    virtual void showSquare(int slot, int square) = 0;
    virtual void beep() = 0;
    // A plain message box with an OK button.
    virtual void message(std::string_view text) = 0;
    virtual void closeWindow() = 0;
};

class AboutPuzzle
{
public:
    // The puzzle outlives the window, so that its generator is seeded once.
    AboutPuzzle(SlidingPuzzle &puzzle, PuzzleFrontend &frontend);

    // The window opens with a fresh shuffle.
    void Open();
    // The window opens with the squares given (0..15, each once); false,
    // and nothing shown, for any other order.
    bool Open(const SlidingPuzzle::Squares &squares);
    // A press on slot 0..15.
    void Press(int slot);

    const SlidingPuzzle &puzzle() const { return puzzle_; }

private:
    void ShowAll();

    SlidingPuzzle &puzzle_;
    PuzzleFrontend &frontend_;
};

} // namespace fretscape
