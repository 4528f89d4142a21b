#pragma once
// The pictures the neck is shown with, by the files they came from ("Built-in"
// for the program's own), and the size of one note button.

#include "core/Fretboard.h"
#include "core/MainTexts.h"

#include <string>

namespace fretscape {

inline constexpr int BuiltInButtonWidth = 19;
inline constexpr int BuiltInButtonHeight = 20;

class NeckPictures
{
public:
    const std::string &neckPath() const { return neckPath_; }
    void SetNeckPath(std::string path) { neckPath_ = std::move(path); }
    const std::string &buttonSetPath() const { return buttonSetPath_; }
    void SetButtonSetPath(std::string path) { buttonSetPath_ = std::move(path); }

    int buttonWidth() const { return buttonWidth_; }
    int buttonHeight() const { return buttonHeight_; }
    // The cell whose button covers the pixel, if any; the first in position order.
    NeckCell *ButtonAt(Fretboard &board, int x, int y) const;

    // The built-in buttons at their places on the neck.
    void UseBuiltInButtons(Fretboard &board);
    // A loaded set: its buttons' size and places, by string and fret.
    void UseButtonSet(Fretboard &board, std::string path, int width, int height,
                      const NeckGrid<ButtonPlace> &places);

private:
    std::string neckPath_{BuiltInName};
    std::string buttonSetPath_{BuiltInName};
    int buttonWidth_ = BuiltInButtonWidth;
    int buttonHeight_ = BuiltInButtonHeight;
};

} // namespace fretscape
