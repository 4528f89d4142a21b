/*
 * Tests how settings are read and written. ProfileFile finds and sets keys by section,
 * LeadingNumber turns a value's text into a number, and Model::StartUp and ShutDown read
 * Fretscape.ini from the program folder and write it back. The Settings fixture writes the file,
 * then builds a fresh RecordingFrontend and model and starts it, so each start sees only its own
 * messages and calls. Values that cannot be used fall back with a message and are written back as
 * their defaults. Lines and sections the program does not own stay in the file.
 */
#include "app/Model.h"
#include "chordfiles/ChordFile.h"
#include "core/Text.h"
#include "settings/ProfileFile.h"
#include "support/RecordingFrontend.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace fretscape {
namespace {

using test::RecordingFrontend;
using test::TempFolder;

// The twelve lines a first run writes, byte for byte; later tests edit or extend them.
const char *const FirstRunFile = "[General]\n"
                                 "Background Colour= 8421376\n"
                                 "Help Text=True\n"
                                 "Volume=-100\n"
                                 "Rest=-30\n"
                                 "Duration=-400\n"
                                 "Background Picture=None\n"
                                 "Background Active=False\n"
                                 "Chordfile=Built-in\n"
                                 "Text Colour= 0\n"
                                 "Guitar Neck=Built-in\n"
                                 "Buttons=Built-in\n";

TEST(ProfileFile, FindsSectionsAndKeysLikeTheProfileFunctions)
{
    const ProfileFile file(
        "; comment\r\n[Other]\r\nKey=other\r\n[general]\r\n  help text = True \r\n"
        "Volume=-1\r\nVolume=-2\r\nnoequals\r\n[Last]\r\nVolume=-3");
    // Section and key names match regardless of case, and blanks around a key are trimmed, while
    // the value keeps its own blanks.
    EXPECT_EQ(file.Get("General", "Help Text"), " True ");
    // When a key appears twice, the first one counts.
    EXPECT_EQ(file.Get("GENERAL", "volume"), "-1");
    // A key that belongs to another section is not found.
    EXPECT_EQ(file.Get("General", "Key"), std::nullopt);
    // The last line is read even though no line break ends it.
    EXPECT_EQ(file.Get("Last", "Volume"), "-3");
    EXPECT_EQ(file.Get("Missing", "Volume"), std::nullopt);
    // A line without '=' is not a key.
    EXPECT_EQ(file.Get("General", "noequals"), std::nullopt);
}

TEST(ProfileFile, SettingReplacesInPlaceAndKeepsEveryOtherLine)
{
    ProfileFile file("# mine\n[General]\nRest=-1\nExtra=kept\n\n[Other]\nx=1\n");
    file.Set("General", "Rest", "-5");
    file.Set("General", "Duration", "-9");
    file.Set("New", "a", "b");
    // An existing key is changed where it stands. A new key goes after the section's last key and
    // before its blank line, and a new section is added at the end of the file.
    EXPECT_EQ(file.Text(),
              "# mine\n[General]\nRest=-5\nExtra=kept\nDuration=-9\n\n[Other]\nx=1\n[New]\na=b\n");
}

TEST(LeadingNumber, ReadsSignDigitsAndRoundsFractions)
{
    struct Case {
        const char *text;
        long long value;
    };
    // Blanks are skipped even between digits, so "1 2 3" reads 123. Reading stops at the first
    // other character and gives 0 when no digit came. A fraction of exactly one half goes to the
    // even neighbour (-3.5 to -4, 2.5 to 2), while 2.51 goes up to 3.
    const Case cases[] = {{" 255 ", 255},
                          {"8421376", 8421376},
                          {"-100", -100},
                          {"+7", 7},
                          {"1 2 3", 123},
                          {"12abc", 12},
                          {"abc", 0},
                          {"", 0},
                          {"-3.5", -4},
                          {"2.5", 2},
                          {"2.51", 3},
                          {"-", 0},
                          {"99999999999999999999999", 10000000000000000}};
    for (const Case &c : cases)
        EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

class Settings : public ::testing::Test
{
protected:
    // Starts a model as the window does, with the settings file holding the
    // text (if any), and the folder of installed defaults (if any).
    std::unique_ptr<Model> start(const std::optional<std::string> &settings,
                                 const std::string &fallbackFolder = {})
    {
        // Without text, the file already in the folder is kept, so a later start reads what the
        // previous shut-down wrote.
        if (settings)
            folder.write("Fretscape.ini", *settings);
        // A fresh frontend for each start, so its messages and calls belong to this start only.
        frontend = std::make_unique<RecordingFrontend>();
        // Only the listed paths load as pictures; any other picture fails.
        frontend->loadablePictures = loadable;
        auto model = std::make_unique<Model>(*frontend);
        Model::StartUpOptions options;
        options.programFolder = folder.path();
        // Empty unless a test gives a folder of installed defaults.
        options.fallbackFolder = fallbackFolder;
        model->StartUp(options);
        return model;
    }
    std::string written() { return TempFolder::read(folder.file("Fretscape.ini")); }

    TempFolder folder;
    std::set<std::string> loadable;
    std::unique_ptr<RecordingFrontend> frontend;
};

TEST_F(Settings, FirstRunSaysSoAndWritesTheTwelveLines)
{
    auto model = start(std::nullopt);
    // With no settings file, the message names the path that was looked for, and the defaults
    // apply: help text on and the 61 built-in chords.
    EXPECT_EQ(
        frontend->messages,
        std::vector<std::string>{"Could not find the configuration file: " + folder.path()
                                 + "/Fretscape.ini\rStarts the program with default settings"});
    EXPECT_TRUE(model->appearance().helpText());
    EXPECT_EQ(model->appearance().textColour(), 0u);
    EXPECT_EQ(model->chordSets().table().ChordCount(), 61);
    model->ShutDown();
    EXPECT_EQ(written(), FirstRunFile);

    // A second run reads it without a message and writes the same bytes.
    model = start(std::nullopt);
    EXPECT_TRUE(frontend->messages.empty());
    model->ShutDown();
    EXPECT_EQ(written(), FirstRunFile);
}

// The left-handed neck has a line of its own only while it is chosen, so
// that a right-handed player's file keeps exactly its twelve lines.
TEST_F(Settings, TheLeftHandedNeckIsKeptOnlyWhileChosen)
{
    auto model = start(std::string(FirstRunFile));
    EXPECT_FALSE(model->pictures().leftHanded());
    EXPECT_EQ(frontend->calls.end(),
              std::find(frontend->calls.begin(), frontend->calls.end(), "mirror neck"));
    model->SetLeftHanded(true);
    model->ShutDown();
    // Choosing the left-handed neck adds its line after the twelve.
    EXPECT_EQ(written(), std::string(FirstRunFile) + "Left-Handed Neck=True\n");

    // Started without new text, the model reads the file written just above, and the neck is
    // mirrored.
    model = start(std::nullopt);
    EXPECT_TRUE(model->pictures().leftHanded());
    EXPECT_NE(frontend->calls.end(),
              std::find(frontend->calls.begin(), frontend->calls.end(), "mirror neck"));
    model->SetLeftHanded(false);
    model->ShutDown();
    EXPECT_EQ(written(), FirstRunFile);

    // Only "True" counts, and turning it off takes out every line of the key.
    for (const char *value : {"true", "1", ""}) {
        model = start(std::string(FirstRunFile) + "Left-Handed Neck=" + value + "\n");
        EXPECT_FALSE(model->pictures().leftHanded()) << value;
    }
    const std::string other = "[Other]\nLeft-Handed Neck=True\n";
    // substr(10) drops the "[General]\n" header, so the key stands twice in [General] (once in
    // lower case) and once in [Other]. Turning it off must remove both lines in [General] and
    // leave the one in [Other].
    model = start("[General]\nLeft-Handed Neck=True\n" + std::string(FirstRunFile).substr(10)
                  + "left-handed neck=True\n" + other);
    EXPECT_TRUE(model->pictures().leftHanded());
    model->SetLeftHanded(false);
    model->ShutDown();
    EXPECT_EQ(written(), FirstRunFile + other);
}

TEST_F(Settings, ValuesAreReadByTheirRules)
{
    // Only this picture path loads.
    loadable = {"/pictures/ok.bmp"};
    const auto model = start("[General]\r\n"
                             "Background Colour= 255 \r\n"
                             "Help Text=true\r\n"
                             "Volume=-5000\r\n"
                             "Rest=-1 2\r\n"
                             "Duration=-3.5\r\n"
                             "Background Picture=/pictures/ok.bmp\r\n"
                             "Background Active=True\r\n"
                             "Text Colour=65280\r\n"
                             "Guitar Neck=Built-in\r\n"
                             "Buttons=Built-in\r\n");
    // A missing "Chordfile" reads as an empty path, which is not "Built-in".
    EXPECT_EQ(frontend->messages, std::vector<std::string>{"Could not find your last chord file"});
    // The blanks around 255 are skipped.
    EXPECT_EQ(model->appearance().backgroundColour(), 255u);
    // Only "True" with that exact case turns help text on.
    EXPECT_FALSE(model->appearance().helpText());
    // -5000 is held at -127. "-1 2" reads -12 because the blank is skipped, and -3.5 rounds to -4.
    EXPECT_EQ(model->playback().volumeSlider(), -127);
    EXPECT_EQ(model->playback().restSlider(), -12);
    EXPECT_EQ(model->playback().durationSlider(), -4);
    EXPECT_TRUE(model->appearance().pictureLoaded());
    EXPECT_TRUE(model->appearance().pictureActive());
    EXPECT_EQ(model->appearance().picturePath(), "/pictures/ok.bmp");
    EXPECT_EQ(model->appearance().textColour(), 65280u);
    EXPECT_FALSE(model->chordSets().fromFile()); // no "Chordfile" key: an empty path
}

TEST_F(Settings, MissingKeysReadAsEmptyOrZero)
{
    // [Elsewhere] is not [General], so every key the model reads is missing.
    const auto model = start("[Elsewhere]\nHelp Text=True\n");
    EXPECT_EQ(model->appearance().backgroundColour(), 0u);
    EXPECT_FALSE(model->appearance().helpText());
    EXPECT_EQ(model->playback().volumeSlider(), 0);
    EXPECT_EQ(model->playback().restSlider(), 0);
    EXPECT_EQ(model->playback().durationSlider(), 0);
    // An empty picture path is not "None": it is tried, and fails.
    EXPECT_FALSE(model->appearance().pictureLoaded());
    // Counted as exactly one: the empty path is tried once and reported once.
    EXPECT_EQ(
        std::count(frontend->messages.begin(), frontend->messages.end(),
                   "Could not load your last background picture.\rWrong type or does not exist."),
        1);
    model->ShutDown();
    // The foreign section stays first and [General] is added after it, with the colour written
    // with a blank after '='.
    EXPECT_EQ(
        written().rfind(
            "[Elsewhere]\nHelp Text=True\n[General]\nBackground Colour= 0\nHelp Text=False\n", 0),
        0u);
}

TEST_F(Settings, FailedItemsFallBackWithTheirMessages)
{
    // Every item here fails: a negative colour, a text colour too large, and a picture, chord file
    // and neck that do not exist.
    const auto model
        = start("[General]\nBackground Colour=-4\nHelp Text=True\nVolume=-100\nRest=-30\n"
                "Duration=-400\nBackground Picture=/nowhere/x.bmp\nBackground Active=True\n"
                "Chordfile=/nowhere/last.cho\nText Colour=99999999\n"
                "Guitar Neck=/nowhere/neck.bmp\nButtons=Built-in\n");
    // The messages come in this order: picture, chord file, neck. The two colours fall back
    // without a message.
    const std::vector<std::string> expected
        = {"Could not load your last background picture.\rWrong type or does not exist.",
           "Could not find your last chord file",
           "Error! Could not load Guitar neck bitmap: \r\n/nowhere/neck.bmp"};
    EXPECT_EQ(frontend->messages, expected);
    EXPECT_EQ(model->appearance().backgroundColour(), Rgb(0, 128, 128));
    EXPECT_EQ(model->appearance().textColour(), 0u);
    EXPECT_FALSE(model->appearance().pictureLoaded() || model->appearance().pictureActive());
    EXPECT_EQ(model->appearance().picturePath(), "");
    EXPECT_EQ(model->pictures().neckPath(), "Built-in");
    model->ShutDown();
    const std::string file = written();
    // Failed items are written back as their defaults, not as the paths that failed.
    EXPECT_NE(file.find("Chordfile=Built-in\n"), std::string::npos);
    EXPECT_NE(file.find("Guitar Neck=Built-in\n"), std::string::npos);
    EXPECT_NE(file.find("Background Picture=None\n"), std::string::npos);
}

TEST_F(Settings, TheLastChordFileLoadsAndIsWrittenBack)
{
    // One encoded record makes a chord file holding one chord.
    const ChordFileRecord r = EncodeChordRecord("power", "15", 'Y');
    const std::string chords = folder.write("mine.cho", std::string(r.data(), r.size()));
    auto model = start("[General]\nChordfile=" + chords + "\n");
    EXPECT_TRUE(model->chordSets().fromFile());
    EXPECT_EQ(model->chordSets().table().ChordCount(), 1);
    model->ShutDown();
    EXPECT_NE(written().find("Chordfile=" + chords + "\n"), std::string::npos);
}

TEST_F(Settings, HugeLinesDuplicatesAndBinaryFilesAreSurvived)
{
    // A value 10 MiB long on a single line.
    const std::string longPath(10 * 1024 * 1024, 'p');
    auto model
        = start("[General]\nGuitar Neck=" + longPath + "\nGuitar Neck=/second\nHelp Text=True\n");
    // The value arrives cut to 254 characters, and the first of two keys counts.
    EXPECT_EQ(
        std::count(frontend->messages.begin(), frontend->messages.end(),
                   "Error! Could not load Guitar neck bitmap: \r\n" + longPath.substr(0, 254)),
        1);
    // The line after the huge one is still read.
    EXPECT_TRUE(model->appearance().helpText());
}

// A NUL cuts the value it stands in; the file is read, and what the program
// does not own stays in it.
TEST_F(Settings, AFileWithNulBytesIsReadAndKeepsWhatIsNotOurs)
{
    // Three NUL bytes and a line break end the file after the first-run lines.
    std::string text = "[Mine]\nkey=1\n" + std::string(FirstRunFile) + std::string("\0\0\0\n", 4);
    // The volume's value holds a NUL. -9, which follows it, is not read, so the slider gets -5.
    text.replace(text.find("Volume=-100"), 11, std::string("Volume=-5\0-9", 12));
    auto model = start(text);
    EXPECT_TRUE(frontend->messages.empty());
    EXPECT_TRUE(model->appearance().helpText());
    EXPECT_EQ(model->playback().volumeSlider(), -5);
    model->ShutDown();
    const std::string file = written();
    // The foreign section stays ahead of [General]. The volume is written as "Volume=-5", and the
    // trailing NUL bytes remain.
    EXPECT_EQ(file.rfind("[Mine]\nkey=1\n[General]\n", 0), 0u) << file;
    EXPECT_NE(file.find("Volume=-5\n"), std::string::npos);
    EXPECT_NE(file.find(std::string("\0\0\0", 3)), std::string::npos);
}

// A program installed where it cannot write reads the defaults beside it
// until the user has a settings file of his own.
TEST_F(Settings, AReadOnlyProgramFolderGivesItsSettingsAsDefaults)
{
    TempFolder installed("-installed");
    std::string defaults = FirstRunFile;
    defaults.replace(defaults.find("Volume=-100"), 11, "Volume=-77");
    installed.write("Fretscape.ini", defaults);
    // This picture beside the defaults becomes the picture, even though the defaults say None.
    installed.write("Background.bmp", "picture");
    loadable = {installed.file("Background.bmp")};
    auto model = start(std::nullopt, installed.path());
    EXPECT_TRUE(frontend->messages.empty());
    EXPECT_EQ(model->playback().volumeSlider(), -77);
    EXPECT_EQ(model->appearance().picturePath(), installed.file("Background.bmp"));
    model->playback().SetSliders(-12, -30, -400);
    model->ShutDown();
    // The save goes to the program folder; the installed defaults keep -77.
    EXPECT_NE(written().find("Volume=-12\n"), std::string::npos);
    EXPECT_NE(TempFolder::read(installed.file("Fretscape.ini")).find("Volume=-77"),
              std::string::npos);
    // From now on the user's own file counts.
    model = start(std::nullopt, installed.path());
    // The user's file now exists in the program folder, so it is read instead of the defaults.
    EXPECT_EQ(model->playback().volumeSlider(), -12);
}

TEST_F(Settings, StaleTemporariesOfAKilledSaveAreRemovedAtStartUp)
{
    const std::string stale = folder.write(".Fretscape.ini.Qw3rTy", "half written");
    std::filesystem::last_write_time(
        stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string fresh = folder.write(".Fretscape.ini.As4dFg", "being written");
    start(std::string(FirstRunFile));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh));
}

TEST_F(Settings, BackgroundBmpBesideTheProgramIsTheDefaultPicture)
{
    // The bytes do not matter: the frontend loads the file because its path is listed in loadable.
    folder.write("Background.bmp", "not really a picture");
    loadable = {folder.file("Background.bmp")};
    auto model = start(std::string(FirstRunFile));
    EXPECT_TRUE(model->appearance().pictureLoaded());
    // Loaded but not active, since the file says Background Active=False.
    EXPECT_FALSE(model->appearance().pictureActive());
    EXPECT_EQ(model->appearance().picturePath(), folder.file("Background.bmp"));

    loadable.clear();
    model = start(std::string(FirstRunFile));
    // When the picture beside the program cannot load, no message is shown and the path stays
    // empty.
    EXPECT_FALSE(model->appearance().pictureLoaded());
    EXPECT_EQ(model->appearance().picturePath(), "");
    EXPECT_TRUE(frontend->messages.empty());
}

// The folder pictures are saved in is a line older files lack: it is added
// once known, read whole (long paths are not cut) and kept as it was read.
TEST_F(Settings, ThePictureFolderIsAddedOnceKnownAndKeptWhole)
{
    auto model = start(std::string(FirstRunFile));
    EXPECT_EQ(model->filePlaces().savedPictures, "");
    // 300 characters, longer than the 254 that other values are cut to.
    const std::string deep = "/home/u/" + std::string(300, 'p');
    model->filePlaces().savedPictures = deep;
    model->ShutDown();
    // The line is added only now that the folder is known.
    EXPECT_EQ(written(), std::string(FirstRunFile) + "Picture Folder=" + deep + "\n");

    model = start(std::nullopt);
    EXPECT_EQ(model->filePlaces().savedPictures, deep);
    model->ShutDown();
    EXPECT_EQ(written(), std::string(FirstRunFile) + "Picture Folder=" + deep + "\n");
}

} // namespace
} // namespace fretscape
