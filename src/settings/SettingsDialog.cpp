/*
 * Runs the settings window from Open to Close. Open copies Appearance's colours into pending
 * values and rebuilds the three switches. Press and the sample handlers answer clicks, and
 * ColourChosen and PictureTaken take the results of the chooser and of picture loading. Colours
 * stay pending until Close hands them on, while the help-text switch and a taken picture reach
 * Appearance at once. settingsChanged is called after each visible change so that the window
 * redraws.
 */
#include "settings/SettingsDialog.h"

#include "core/Text.h"
#include "settings/Appearance.h"

namespace fretscape {

namespace {

FormSwitch option(int x, int y, std::string caption)
{
    return {static_cast<std::int16_t>(x),
            static_cast<std::int16_t>(y),
            8,
            0,
            std::move(caption),
            true,
            true,
            false};
}

} // namespace

std::string ColourPartsText(ColourValue colour)
{
    // The lines are separated by "\r". Rgb(0, 128, 128) gives "Red: 0", "Green: 128" and "Blue:
    // 128".
    return "Colour parts: ( 0 - 255 )\rRed: " + NumberText(RedOf(colour))
        + "\rGreen: " + NumberText(GreenOf(colour)) + "\rBlue: " + NumberText(BlueOf(colour));
}

TileCounts TilesFor(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight)
{
    // A zero or negative picture size gives 0 and 0 instead of dividing by it. A 100 by 40 picture
    // in a 350 by 100 area gives 3 across and 2 down.
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {};
    return {areaWidth / pictureWidth, areaHeight / pictureHeight};
}

void SettingsDialog::Open()
{
    open_ = true;
    pictureChanged_ = false;
    pendingText_ = appearance_.textColour();
    pendingBack_ = appearance_.backgroundColour();
    switches_[ActivatePicture] = option(24, 155, " Activate picture");
    switches_[ActivateColour] = option(195, 155, " Activate colour");
    switches_[ShowHelpText] = {177, 300, 15, 15, " Show help text", true, true, false};
    const bool loaded = appearance_.pictureLoaded();
    // A picture counts as active only when one is loaded, so after a failed load the colour option
    // is the one selected.
    const bool active = loaded && appearance_.pictureActive();
    switches_[ActivatePicture].Enabled = loaded;
    switches_[ActivatePicture].Value = active;
    switches_[ActivateColour].Value = !active;
    switches_[ShowHelpText].Value = appearance_.helpText();
    frontend_.settingsChanged();
}

void SettingsDialog::Press(int x, int y)
{
    const auto inside = [x, y](Rect r) {
        // Rectangles are half-open: PictureSample takes x from 12 to 129.
        return r.x <= x && x < r.x + r.width && r.y <= y && y < r.y + r.height;
    };
    // Samples are tested first, so a press on one never reaches the switches.
    if (inside(PictureSample))
        return PictureSampleClicked();
    if (inside(ColourSample))
        return ColourSampleClicked();
    if (inside(TextSample))
        return TextSampleClicked();
    FormSwitch &help = switches_[ShowHelpText];
    FormSwitch &picture = switches_[ActivatePicture];
    FormSwitch &colour = switches_[ActivateColour];
    bool changed = false;
    if (HitsCheckSwitch(help, x, y)) {
        help.Value = !help.Value;
        appearance_.SetHelpText(help.Value);
        changed = true;
    }
    // Pressing the option already selected does nothing. The picture option also needs to be
    // enabled, which it is only once a picture is loaded or taken.
    if (!picture.Value && picture.Enabled && HitsOptionSwitch(picture, x, y)) {
        picture.Value = true;
        colour.Value = false;
        changed = true;
    }
    if (!colour.Value && HitsOptionSwitch(colour, x, y)) {
        colour.Value = true;
        picture.Value = false;
        changed = true;
    }
    if (changed)
        frontend_.settingsChanged();
}

void SettingsDialog::PictureSampleClicked()
{
    if (appearance_.pictureLoaded())
        frontend_.message("Background file:\r" + appearance_.picturePath(),
                          MessageIcon::Information);
    else
        frontend_.message("No background file loaded", MessageIcon::None);
}

void SettingsDialog::ColourSampleClicked()
{
    frontend_.message(ColourPartsText(pendingBack_), MessageIcon::Information);
}

void SettingsDialog::TextSampleClicked()
{
    frontend_.message(ColourPartsText(pendingText_), MessageIcon::Information);
}

void SettingsDialog::ColourChosen(bool forText, ColourValue colour)
{
    (forText ? pendingText_ : pendingBack_) = colour;
    frontend_.settingsChanged();
}

void SettingsDialog::PictureTaken(const std::string &path)
{
    // Appearance takes the picture at once, before Close reports pictureChanged.
    appearance_.TakePicture(path);
    pictureChanged_ = true;
    switches_[ActivatePicture].Enabled = true;
    frontend_.settingsChanged();
}

SettingsChoice SettingsDialog::Close()
{
    open_ = false;
    // Close changes nothing in Appearance. pictureActive is the switch's value as left, even if it
    // was never pressed.
    return {pendingText_, pendingBack_, pictureChanged_, switches_[ActivatePicture].Value};
}

} // namespace fretscape
