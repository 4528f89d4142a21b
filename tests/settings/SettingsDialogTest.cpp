/*
 * Tests the settings window's logic without a real window: two free functions that size picture
 * tiles and word colour parts, then a fixture that is both a started model and the dialog's
 * frontend. Choices stay pending from Open until Close returns a SettingsChoice, and
 * Model::ApplySettings makes that choice take effect and repaints the surface; the help switch
 * acts at once instead. A model keeps its dialog until the window it was made for goes.
 */
#include "settings/SettingsDialog.h"

#include "app/Model.h"
#include "support/ModelFixture.h"

#include <gtest/gtest.h>

namespace fretscape {
namespace {

// Each expected count is the area's side divided by the picture's side, rounded down: 790 / 100 =
// 7 and 526 / 50 = 10. A picture as large as the area gives 1, a larger one 0, and a zero width is
// expected to give 0 both ways.
TEST(SettingsDialog, PicturesAreTiledByWholeTilesOrCopiedOnce)
{
    struct Case {
        int width, height;
        int across, down;
    };
    const Case cases[] = {
        {100, 50, 7, 10}, // tiles 0..7 across and 0..10 down: 8 x 11
        {790, 526, 1, 1}, {800, 600, 0, 0}, // wider and higher than the area: copied once
        {800, 100, 0, 5}, {0, 10, 0, 0},
    };
    for (const Case &c : cases) {
        const TileCounts tiles = TilesFor(c.width, c.height, 790, 526);
        EXPECT_EQ(tiles.across, c.across) << c.width << "x" << c.height;
        EXPECT_EQ(tiles.down, c.down) << c.width << "x" << c.height;
    }
}

// The expected texts keep two blanks after each label and join lines with carriage returns; 65280
// is 255 × 256, and the text reads it as green 255 alone.
TEST(SettingsDialog, ColourPartsAreWrittenWithTheirBlanks)
{
    EXPECT_EQ(ColourPartsText(Rgb(255, 255, 255)),
              "Colour parts: ( 0 - 255 )\rRed:  255\rGreen:  255\rBlue:  255");
    EXPECT_EQ(ColourPartsText(65280), "Colour parts: ( 0 - 255 )\rRed:  0\rGreen:  255\rBlue:  0");
}

// Serves as the model's fixture and as the dialog's frontend at once, so the dialog's notices and
// messages land in this object's counters.
class SettingsWindow : public test::ModelFixture, public SettingsFrontend
{
protected:
    void settingsChanged() override { ++changes; }
    void message(std::string_view text, MessageIcon) override { shown.emplace_back(text); }

    // A check switch is pressed 7 points inside its corner, because a press on its edge misses;
    // other switches are pressed at their corner.
    void pressOn(SettingsDialog::SwitchIndex i)
    {
        const FormSwitch &sw = dialog[i];
        if (SettingsDialog::KindOf(i) == SwitchKind::Check)
            dialog.Press(sw.X + 7, sw.Y + 7);
        else
            dialog.Press(sw.X, sw.Y);
    }

    // Made after both base classes, so the model is already started and this object is already a
    // SettingsFrontend when it is passed in.
    SettingsDialog &dialog = model.NewSettingsDialog(*this);
    int changes = 0;
    std::vector<std::string> shown;
};

TEST_F(SettingsWindow, WithoutAPictureOnlyTheColourCanBeActive)
{
    dialog.Open();
    EXPECT_FALSE(dialog[SettingsDialog::ActivatePicture].Enabled);
    EXPECT_TRUE(dialog[SettingsDialog::ActivateColour].Value);
    changes = 0;
    pressOn(SettingsDialog::ActivatePicture);
    pressOn(SettingsDialog::ActivateColour); // already on: nothing
    EXPECT_EQ(changes, 0);
    // The preview stays on the colour because the picture switch is disabled and the press on it
    // did nothing.
    EXPECT_EQ(dialog.preview(), SettingsPreview::Colour);
    dialog.PictureSampleClicked();
    EXPECT_EQ(shown, std::vector<std::string>{"No background file loaded"});
}

TEST_F(SettingsWindow, APictureChosenIsOfferedAndShownWhenActivated)
{
    dialog.Open();
    // Taking a picture enables its switch and marks it changed, but does not activate it.
    dialog.PictureTaken("/pictures/wood.jpg");
    EXPECT_TRUE(dialog[SettingsDialog::ActivatePicture].Enabled);
    EXPECT_TRUE(dialog.pictureChanged());
    pressOn(SettingsDialog::ActivatePicture);
    EXPECT_EQ(dialog.preview(), SettingsPreview::Picture);
    EXPECT_FALSE(dialog[SettingsDialog::ActivateColour].Value);
    // A background colour chosen meanwhile changes the sample, not the preview.
    dialog.ColourChosen(false, Rgb(10, 20, 30));
    EXPECT_EQ(dialog.pendingBack(), Rgb(10, 20, 30));
    EXPECT_EQ(dialog.preview(), SettingsPreview::Picture);
    dialog.PictureSampleClicked();
    dialog.ColourSampleClicked();
    EXPECT_EQ(
        shown,
        (std::vector<std::string>{"Background file:\r/pictures/wood.jpg",
                                  "Colour parts: ( 0 - 255 )\rRed:  10\rGreen:  20\rBlue:  30"}));

    const SettingsChoice choice = dialog.Close();
    EXPECT_TRUE(choice.pictureActive && choice.pictureChanged);
    // Cleared so that the repaint's calls start at index 0.
    frontend.clear();
    model.ApplySettings(choice);
    EXPECT_TRUE(model.appearance().showsPicture());
    EXPECT_EQ(model.appearance().picturePath(), "/pictures/wood.jpg");
    EXPECT_EQ(model.appearance().backgroundColour(), Rgb(10, 20, 30));
    // The surface is painted anew: background, chord file text, switches, slider texts.
    ASSERT_GE(frontend.calls.size(), 3u);
    EXPECT_EQ(frontend.calls[0], "appearance");
    EXPECT_EQ(frontend.calls[1], "background 0,0 800x600");
    EXPECT_EQ(frontend.calls[2], "text 9,152 800x15 'Chord file: Built-in'");
    // The slider captions may come anywhere among the calls, so only their presence is checked.
    EXPECT_NE(std::find(frontend.calls.begin(), frontend.calls.end(),
                        "text 627,167 160x15 '  Volume       Rest       Duration'"),
              frontend.calls.end());
    EXPECT_EQ(frontend.calls.back(), "refresh window");

    // Opened again, the window starts from what was applied.
    dialog.Open();
    EXPECT_TRUE(dialog[SettingsDialog::ActivatePicture].Value);
    EXPECT_FALSE(dialog.pictureChanged());
}

TEST_F(SettingsWindow, TheTextColourAndTheHelpSwitchTakeEffectAsTheParts)
{
    dialog.Open();
    dialog.ColourChosen(true, Rgb(200, 0, 0));
    EXPECT_EQ(model.appearance().textColour(), 0u); // applied only when the window closes
    pressOn(SettingsDialog::ShowHelpText);
    EXPECT_FALSE(model.appearance().helpText()); // at once
    model.ApplySettings(dialog.Close());
    EXPECT_EQ(model.appearance().textColour(), Rgb(200, 0, 0));
    EXPECT_FALSE(model.appearance().helpText());
    EXPECT_FALSE(model.appearance().showsPicture());
    EXPECT_EQ(model.CurrentSettings().textColour, Rgb(200, 0, 0));
    // A press just on the edge of the help switch's box misses it.
    dialog.Open();
    const FormSwitch &help = dialog[SettingsDialog::ShowHelpText];
    dialog.Press(help.X, help.Y + 5);
    EXPECT_FALSE(model.appearance().helpText());
}

// Pending choices survive another frontend's window going; the dialog is dropped only when this
// fixture's own window goes.
TEST_F(SettingsWindow, TheLogicGoesOnlyWithTheWindowThatShowsIt)
{
    struct OtherWindow : SettingsFrontend {
        void settingsChanged() override { }
        void message(std::string_view, MessageIcon) override { }
    } other;
    dialog.Open();
    dialog.ColourChosen(true, Rgb(1, 2, 3));
    model.SettingsWindowGone(other);
    ASSERT_EQ(model.settingsDialog(), &dialog);
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.pendingText(), Rgb(1, 2, 3));
    model.SettingsWindowGone(*this);
    EXPECT_EQ(model.settingsDialog(), nullptr);

    // A window opening next starts afresh from what the model shows.
    SettingsDialog &next = model.NewSettingsDialog(other);
    EXPECT_FALSE(next.isOpen());
    next.Open();
    EXPECT_EQ(next.pendingText(), model.appearance().textColour());
    EXPECT_EQ(model.settingsDialog(), &next);
}

} // namespace
} // namespace fretscape
