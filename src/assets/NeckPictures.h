#pragma once
// The pictures the neck is shown with, by the files they came from ("Built-in"
// for the program's own), and the size of one note button.

#include "core/Fretboard.h"
#include "core/Frontend.h"
#include "core/Layout.h"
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

    // A left-handed neck is shown mirrored, the nut at the right; the
    // buttons keep their places on the neck and move with it.
    bool leftHanded() const { return leftHanded_; }
    void SetLeftHanded(bool on) { leftHanded_ = on; }
    // The column of the view that shows column x of the neck, and back.
    int ShownX(int x) const { return leftHanded_ ? MirroredX(x) : x; }

    int buttonWidth() const { return buttonWidth_; }
    int buttonHeight() const { return buttonHeight_; }
    // The cell whose button covers the pixel, if any; the first in position order.
    NeckCell *ButtonAt(Fretboard &board, int x, int y) const;

    // The built-in buttons at their places on the neck.
    void UseBuiltInButtons(Fretboard &board);

    enum class ButtonSetLoad {
        Loaded,
        // Nothing changed (at start-up the set's path is forgotten).
        Refused,
        // The strip could not be used: the caller brings back the built-in set.
        StripFailed,
    };
    // Loads the set a configuration file describes, all or nothing: the
    // file, then the strip's header, then the window cuts the strip; only
    // then the size and places change. Every refusal is told to the user.
    ButtonSetLoad LoadButtonSet(Fretboard &board, PictureLoader &pictures, Messages &messageBoxes,
                                const std::string &path, bool startingUp);

private:
    void UseButtonSet(Fretboard &board, std::string path, int width, int height,
                      const NeckGrid<ButtonPlace> &places);

    std::string neckPath_{BuiltInName};
    std::string buttonSetPath_{BuiltInName};
    int buttonWidth_ = BuiltInButtonWidth;
    int buttonHeight_ = BuiltInButtonHeight;
    bool leftHanded_ = false;
};

} // namespace fretscape
