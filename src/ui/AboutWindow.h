#pragma once
// The About window "Aboutfrm": the program's picture with a 4 x 4 sliding
// puzzle over it, and a thin link along the picture's last line.

#include "about/AboutPuzzle.h"

#include <QDialog>
#include <QUrl>

#include <array>

class QToolButton;

namespace fretscape {

class Messages;

// Where the link of the About window leads, set when the program is built.
QUrl HomePageUrl();

class AboutWindow : public QDialog, private PuzzleFrontend
{
    Q_OBJECT
public:
    static constexpr QSize ClientSize{506, 176};

    // Beeps and messages go through the main window's frontend.
    AboutWindow(SlidingPuzzle &puzzle, Messages &main, QWidget *parent = nullptr);

    // Sets the puzzle up with a fresh shuffle, or with the squares given.
    void startPuzzle();
    bool startPuzzle(const SlidingPuzzle::Squares &squares);

    QToolButton *slot(int i) const { return slots_[static_cast<std::size_t>(i)]; }
    // The square a slot shows, told by its picture: the blank square where
    // it shows none, -1 for a picture that is no square's.
    int shownSquare(int slot) const;
    const AboutPuzzle &puzzle() const { return about_; }

private:
    // PuzzleFrontend
    void showSquare(int slot, int square) override;
    void beep() override;
    void message(std::string_view text) override;
    void closeWindow() override;

    Messages &main_;
    AboutPuzzle about_;
    std::array<QToolButton *, SlidingPuzzle::SlotCount> slots_{};
    std::array<QIcon, SlidingPuzzle::BlankSquare> pieces_;
};

} // namespace fretscape
