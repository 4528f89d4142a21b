#pragma once
// How the windows look behind their controls: the background colour or a
// tiled background picture, the colour of the texts printed over it, and
// whether the help-text bar speaks.

#include "settings/SettingsFile.h"

#include <string>

namespace fretscape {

class Messages;
class PictureLoader;

class Appearance
{
public:
    Appearance(PictureLoader &pictures, Messages &messages)
        : pictures_(pictures), messages_(messages)
    {
    }

    ColourValue backgroundColour() const { return backgroundColour_; }
    ColourValue textColour() const { return textColour_; }
    bool helpText() const { return helpText_; }
    bool pictureLoaded() const { return pictureLoaded_; }
    bool pictureActive() const { return pictureActive_; }
    const std::string &picturePath() const { return picturePath_; }
    // Whether windows show the picture rather than the colour.
    bool showsPicture() const { return pictureLoaded_ && pictureActive_; }

    void SetColours(ColourValue background, ColourValue text);
    void SetHelpText(bool on) { helpText_ = on; }
    // The background picture the settings name, loaded through the window;
    // when it cannot be, the program says so and goes on without it.
    void UseStoredPicture(const std::string &path, bool active);
    // "Background.bmp" beside the program, offered but not shown.
    void UseDefaultPicture(const std::string &path);
    // A picture chosen in the settings window, which the window has loaded.
    void TakePicture(const std::string &path);
    void SetPictureActive(bool active) { pictureActive_ = active; }
    // Fret numbers drawn under the neck.
    bool fretNumbers() const { return fretNumbers_; }
    void SetFretNumbers(bool on) { fretNumbers_ = on; }

private:
    PictureLoader &pictures_;
    Messages &messages_;
    ColourValue backgroundColour_ = Rgb(0, 128, 128);
    ColourValue textColour_ = Rgb(0, 0, 0);
    bool helpText_ = true;
    bool pictureLoaded_ = false;
    bool pictureActive_ = false;
    bool fretNumbers_ = false;
    std::string picturePath_;
};

} // namespace fretscape
