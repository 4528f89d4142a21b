#pragma once
// The settings window's rules: the colours and the picture chosen while it
// is open, its three switches, the colour chooser's result, and what
// closing the window hands on to be applied (there is no cancel).

#include "core/Frontend.h"
#include "core/Switches.h"
#include "settings/SettingsFile.h"

#include <array>
#include <string>
#include <string_view>

namespace fretscape {

class Appearance;

// What the settings window needs of its window.
class SettingsFrontend
{
public:
    // The window shows the state anew: background preview, switches, samples.
    virtual void settingsChanged() = 0;
    virtual void message(std::string_view text, MessageIcon icon) = 0;

protected:
    ~SettingsFrontend() = default;
};

// "Colour parts: ( 0 - 255 )" and the red, green and blue parts, a line each.
std::string ColourPartsText(ColourValue colour);

// How often a picture is repeated across the width and down the height of
// an area when it is tiled from the top-left corner: whole tiles, so that
// one more than these counts covers the area (0 for a picture wider or
// higher than the area).
struct TileCounts {
    int across = 0;
    int down = 0;
};
TileCounts TilesFor(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight);

// What the window shows behind its switches while it is open.
enum class SettingsPreview { Colour, Picture };

// What closing the window applies.
struct SettingsChoice {
    ColourValue textColour = 0;
    ColourValue backgroundColour = 0;
    bool pictureChanged = false;
    bool pictureActive = false;
};

class SettingsDialog
{
public:
    enum SwitchIndex { ActivatePicture, ActivateColour, ShowHelpText };

    SettingsDialog(Appearance &appearance, SettingsFrontend &frontend)
        : appearance_(appearance), frontend_(frontend)
    {
    }

    bool isOpen() const { return open_; }
    // Whether this is the logic the given window shows.
    bool shownBy(const SettingsFrontend &window) const { return &frontend_ == &window; }
    ColourValue pendingText() const { return pendingText_; }
    ColourValue pendingBack() const { return pendingBack_; }
    bool pictureChanged() const { return pictureChanged_; }
    const FormSwitch &operator[](SwitchIndex i) const { return switches_[i]; }
    static SwitchKind KindOf(SwitchIndex i)
    {
        return i == ShowHelpText ? SwitchKind::Check : SwitchKind::Option;
    }
    SettingsPreview preview() const
    {
        return switches_[ActivatePicture].Value ? SettingsPreview::Picture
                                                : SettingsPreview::Colour;
    }

    // The samples on the window, which answer a press with what they show.
    static constexpr Rect PictureSample{12, 6, 118, 91};
    static constexpr Rect ColourSample{180, 6, 118, 91};
    static constexpr Rect TextSample{99, 183, 151, 67};

    void Open();
    // A mouse press on the window: on a sample, what it shows; otherwise
    // the switches, by their strict hit tests.
    void Press(int x, int y);
    // Clicks on the picture sample, the colour sample and the sample texts.
    void PictureSampleClicked();
    void ColourSampleClicked();
    void TextSampleClicked();
    // The colour the chooser starts from, and the one it closed with.
    ColourValue ChooserStart(bool forText) const { return forText ? pendingText_ : pendingBack_; }
    void ColourChosen(bool forText, ColourValue colour);
    // The open window loaded a picture for the background.
    void PictureTaken(const std::string &path);
    // The window closes; what it hands on is applied by the caller.
    SettingsChoice Close();

private:
    Appearance &appearance_;
    SettingsFrontend &frontend_;
    bool open_ = false;
    ColourValue pendingText_ = 0;
    ColourValue pendingBack_ = 0;
    bool pictureChanged_ = false;
    std::array<FormSwitch, 3> switches_{};
};

} // namespace fretscape
