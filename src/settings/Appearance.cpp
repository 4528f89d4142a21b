/*
 * Applies chosen colours and keeps the background picture's state. The three picture methods
 * differ: UseStoredPicture reports a failed load to the user, UseDefaultPicture fails silently and
 * leaves the picture inactive, and TakePicture does not call the loader.
 */
#include "settings/Appearance.h"

#include "core/Frontend.h"
#include "core/MainTexts.h"

namespace fretscape {

void Appearance::SetColours(ColourValue background, ColourValue text)
{
    backgroundColour_ = background;
    textColour_ = text;
}

void Appearance::UseStoredPicture(const std::string &path, bool active)
{
    pictureLoaded_ = true;
    pictureActive_ = active;
    picturePath_ = path;
    if (pictures_.loadBackgroundPicture(path))
        return;
    // On failure, every picture field is reset, so showsPicture() is false and picturePath() is
    // empty.
    pictureLoaded_ = pictureActive_ = false;
    picturePath_.clear();
    messages_.message(texts::BackgroundPictureFailed, MessageIcon::Information);
}

void Appearance::UseDefaultPicture(const std::string &path)
{
    picturePath_ = path;
    pictureLoaded_ = true;
    pictureActive_ = false;
    if (!pictures_.loadBackgroundPicture(path)) {
        pictureLoaded_ = false;
        picturePath_.clear();
    }
}

void Appearance::TakePicture(const std::string &path)
{
    pictureLoaded_ = true;
    picturePath_ = path;
}

} // namespace fretscape
