// Loading a note-button set from its configuration file: all of it or
// nothing, with the messages the user is shown and the set in use after.

#include "support/ButtonSetFiles.h"
#include "support/ModelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace fretscape {
namespace {

using test::ButtonSetSections;
using test::ShiftedPlaces;

// Each constant is matched against the start of a shown message, so TooSmall covers every
// too-small report whatever sizes follow it. The "%" in TooLarge is replaced by the strip's path
// before comparing.
const std::string TooSmall = "Error! The bitmapfile:  ";
const std::string TooLarge = "Error! The bitmapfile:  %  is too large.";
const std::string BuiltInChosen = "Error! Could not load all graphics, built-in buttons choosen.";
const std::string ZeroSize = "Error! ButtonDimX or ButtonDimY found to be equal zero";
const std::string NoSize = "Error! Could not find [Size] field in file";
const std::string BadPath = "Error! Something wrong with path to selected button ini file.";
const std::string ShortPositions = "Error! Could not read 276 positions in [Positions] field";
const std::string NoPositions = "Error! Could not find [Positions] field in file";

// Which set is in use: the built-in one, the one loaded first, or the one just tried.
enum class SetInUse { BuiltIn, First, Tried };

// Each case loads a first set, then tries a second one whose places are moved further. The
// coordinates of cell (1, 0) then tell which set ended up in use.
class NoteButtonSets : public test::ModelFixture
{
protected:
    // The set every case starts from: the built-in places moved by (1, 0).
    void loadFirstSet()
    {
        // Cleared first, so the assertion below sees only what this load reported.
        frontend.clear();
        // 228 x 200 is the smallest strip accepted: the 227 x 200 case below is refused, and its
        // message states exactly that minimum.
        folder.write("first.bmp", test::BmpPicture(228, 200));
        // Moving the built-in places by (1, 0) turns cell (1, 0) from 9,123 into 10,123.
        // setInUse() reads that position as the first set.
        ButtonSetSections first(ShiftedPlaces(1, 0));
        // The first set cuts its own picture, so the cases below can overwrite strip.bmp without
        // touching it.
        first.source = "[Button source file]\nfirst.bmp\n";
        model.LoadNoteButtonSet(folder.write("first.ini", first.text()));
        ASSERT_TRUE(frontend.messages.empty()) << frontend.messages.front();
        ASSERT_EQ(cell(1, 0).ButtonX, 10);
    }

    SetInUse setInUse()
    {
        // The path alone is not enough, because a set loaded halfway would show one path with
        // another set's places. One cell's coordinates are therefore checked with it, and for the
        // built-in set the button width 19 as well.
        const std::string path = model.pictures().buttonSetPath();
        const int x = cell(1, 0).ButtonX, y = cell(1, 0).ButtonY;
        if (path == "Built-in" && x == 9 && y == 123 && model.pictures().buttonWidth() == 19)
            return SetInUse::BuiltIn;
        if (path == folder.file("first.ini") && x == 10 && y == 123)
            return SetInUse::First;
        if (path == folder.file("tried.ini") && x == 11 && y == 124)
            return SetInUse::Tried;
        // Any other combination fails on its own; the value returned here only lets the comparison
        // in the test go on.
        ADD_FAILURE() << "a mixed set: " << path << " at " << x << "," << y;
        return SetInUse::BuiltIn;
    }

    // Holds first.ini, tried.ini and strip.bmp, which the expectations name through folder.file().
    test::TempFolder folder{"-sets"};
};

// One attempt to load tried.ini. text turns the sections of a set moved by (2, 1) into the file's
// text, strip is written as strip.bmp, and after names the set that must be in use once the load
// returns.
struct LoadCase {
    const char *what;
    std::function<std::string(ButtonSetSections)> text;
    std::string strip; // the bytes of strip.bmp
    std::vector<std::string> messages; // each compared as a start; "%" is the strip's path
    SetInUse after;
};

// Faults in the picture strip drop the first set and fall back to the built-in one. Faults in the
// ini text leave the first set in use, with no neck reset and no redraw.
std::vector<LoadCase> loadCases()
{
    const auto usual = [](ButtonSetSections s) { return s.text(); };
    const auto bmp = test::BmpPicture;
    return {
        {"19 x 20 with a 228 x 200 strip", usual, bmp(228, 200), {}, SetInUse::Tried},
        {"sections in reverse order",
         [](ButtonSetSections s) { return s.reversed(); },
         bmp(228, 200),
         {},
         SetInUse::Tried},
        {"a blank line between two positions",
         [](ButtonSetSections s) {
             // Puts an empty line ahead of one position entry; the set must still load whole.
             s.positions.insert(s.positions.find("F0S6Y"), "\n");
             return s.text();
         },
         bmp(228, 200),
         {},
         SetInUse::Tried},
        {"a strip larger than needed", usual, bmp(400, 300), {}, SetInUse::Tried},
        {"a 227 x 200 strip",
         usual,
         bmp(227, 200),
         {TooSmall
              + "%  is not large enought.\rMinimum size:  228 *  200\rActually size:  227 *  "
                "200",
          BuiltInChosen},
         SetInUse::BuiltIn},
        {"a 1 x 1 strip", usual, bmp(1, 1), {TooSmall, BuiltInChosen}, SetInUse::BuiltIn},
        {"a strip of 20000 x 20000 pixels",
         usual,
         test::PngHeader(20000, 20000),
         {TooLarge, BuiltInChosen},
         SetInUse::BuiltIn},
        {"a strip that is not a picture",
         usual,
         "just some text\n",
         {BuiltInChosen},
         SetInUse::BuiltIn},
        {"width 300",
         [](ButtonSetSections s) {
             // A width of 300 is refused with the ZeroSize message, and the first set stays.
             s.size = "[Size]\nButtonDimX=300\nButtonDimY=20\n";
             return s.text();
         },
         bmp(228, 200),
         {ZeroSize},
         SetInUse::First},
        {"a size header in lower case",
         [](ButtonSetSections s) {
             // The header "[size]" in lower case is not found, so the bare numbers under it are
             // never read.
             s.size = "[size]\n19\n20\n";
             return s.text();
         },
         bmp(228, 200),
         {NoSize},
         SetInUse::First},
        {"275 positions",
         [](ButtonSetSections s) {
             // Cuts the text from the last entry of that name to the end, leaving one position
             // fewer than the 276 the message asks for.
             s.positions.erase(s.positions.rfind("F22S1Y"));
             return s.text();
         },
         bmp(228, 200),
         {ShortPositions},
         SetInUse::First},
        {"no positions",
         [](ButtonSetSections s) {
             // With its header and entries gone, the [Positions] section is missing rather than
             // short.
             s.positions.clear();
             return s.text();
         },
         bmp(228, 200),
         {NoPositions},
         SetInUse::First},
        {"an empty file",
         [](ButtonSetSections) { return std::string(); },
         bmp(228, 200),
         {BadPath},
         SetInUse::First},
    };
}

TEST_F(NoteButtonSets, LoadWholeOrShowWhyAndKeepOrDropTheSet)
{
    // Every case starts from the first set with a note drawn and ends by clearing the neck, so no
    // case sees what the one before it left.
    for (const LoadCase &c : loadCases()) {
        SCOPED_TRACE(c.what);
        loadFirstSet();
        // Marks cell (1, 0), so a changed set has a note to redraw at that cell's new place.
        run("R 1:0");
        folder.write("strip.bmp", c.strip);
        const std::string tried
            = folder.write("tried.ini", c.text(ButtonSetSections(ShiftedPlaces(2, 1))));
        frontend.clear();
        model.LoadNoteButtonSet(tried);

        // ASSERT, so a wrong count stops the case before the loop indexes past the messages shown.
        ASSERT_EQ(frontend.messages.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            // "%" stands for the strip's path.
            std::string expected = c.messages[i];
            if (const auto at = expected.find('%'); at != std::string::npos)
                expected.replace(at, 1, folder.file("strip.bmp"));
            // rfind with a start of 0 matches only at the beginning, which makes this a
            // starts-with test.
            EXPECT_EQ(frontend.messages[i].rfind(expected, 0), 0u) << frontend.messages[i];
        }
        EXPECT_EQ(setInUse(), c.after);
        // A set that changed shows the notes again with its own pictures.
        const std::vector<std::string> &calls = frontend.calls;
        const auto count
            = [&](const std::string &call) { return std::count(calls.begin(), calls.end(), call); };
        // The built-in strip is cut again only on a fall-back. The neck is reset whenever the set
        // changed, for Tried and BuiltIn alike.
        EXPECT_EQ(count("built-in strip"), c.after == SetInUse::BuiltIn ? 1 : 0);
        EXPECT_EQ(count("reset neck"), c.after == SetInUse::First ? 0 : 1);
        if (c.after != SetInUse::First) {
            // The last two calls redraw the marked note at the new place of cell (1, 0) and then
            // refresh the neck; for BuiltIn that place is 9,123.
            EXPECT_EQ(calls[calls.size() - 2],
                      "draw " + std::to_string(cell(1, 0).ButtonX) + ","
                          + std::to_string(cell(1, 0).ButtonY) + " list 0 #2");
            EXPECT_EQ(calls.back(), "refresh neck");
        }
        // Clears the note that run() marked, so the next case starts from an empty neck.
        model.ClearNeck();
    }
}

TEST_F(NoteButtonSets, TheWindowCutsTheStripWithTheSizeAndMaskColour)
{
    folder.write("strip.bmp", test::BmpPicture(300, 250));
    ButtonSetSections s(ShiftedPlaces(2, 1));
    // Sizes given as bare lines, without ButtonDimX and ButtonDimY keys, are read in that order.
    s.size = "[Size]\n25\n25\n";
    // Mask components are held to 0..255: 300 becomes 255 and -5 becomes 0, as the cut call shows.
    s.mask = "[Mask Colour]\n10\n300\n-5\n";
    frontend.clear();
    model.LoadNoteButtonSet(folder.write("tried.ini", s.text()));
    EXPECT_EQ(frontend.calls.front(),
              "cut strip " + folder.file("strip.bmp") + " 25x25 mask 10,255,0");
    EXPECT_EQ(model.pictures().buttonWidth(), 25);
    EXPECT_EQ(model.pictures().buttonHeight(), 25);
    // The buttons take presses over their own size.
    model.NeckClick(MouseButton::Left, 11 + 24, 124 + 24);
    EXPECT_EQ(roles(1, 0), "active,ordinary");
}

TEST_F(NoteButtonSets, AStripThatCannotBeDecodedBringsBackTheBuiltInSet)
{
    loadFirstSet();
    folder.write("strip.bmp", test::BmpPicture(228, 200));
    // The frontend refuses to decode this strip even though its size is right, so only the
    // fall-back message is shown.
    frontend.undecodableStrips = {folder.file("strip.bmp")};
    frontend.clear();
    model.LoadNoteButtonSet(
        folder.write("tried.ini", ButtonSetSections(ShiftedPlaces(2, 1)).text()));
    EXPECT_EQ(frontend.messages, std::vector<std::string>{BuiltInChosen});
    EXPECT_EQ(setInUse(), SetInUse::BuiltIn);
}

TEST_F(NoteButtonSets, TheBuiltInChoiceRecutsTheBuiltInStrip)
{
    loadFirstSet();
    run("R 1:0");
    frontend.clear();
    // Choosing the built-in buttons resets the neck, cuts the built-in strip, redraws the note at
    // 9,123 and refreshes, in that order and with no other call.
    model.UseBuiltInButtons(true);
    EXPECT_EQ(setInUse(), SetInUse::BuiltIn);
    const std::vector<std::string> expected
        = {"reset neck", "built-in strip", "draw 9,123 list 0 #2", "refresh neck"};
    EXPECT_EQ(frontend.calls, expected);
}

// Start-up loads the set the settings file names; a set that fails is
// forgotten, so the settings file names "Built-in" after shut-down.
class StartUpButtonSet : public ::testing::Test
{
protected:
    std::unique_ptr<Model> start(const std::string &buttons)
    {
        // Every other picture and file is built-in or none, so any message comes from the button
        // set.
        folder.write(
            "Fretscape.ini",
            "[General]\nBackground Picture=None\nChordfile=Built-in\nGuitar Neck=Built-in\nButtons="
                + buttons + "\n");
        auto model = std::make_unique<Model>(frontend);
        Model::StartUpOptions options;
        options.programFolder = folder.path();
        model->StartUp(options);
        return model;
    }
    std::string writtenButtons(Model &model)
    {
        // Shuts the model down so the settings file is written, then returns its Buttons line
        // without the newline.
        model.ShutDown();
        const std::string file = test::TempFolder::read(folder.file("Fretscape.ini"));
        const auto at = file.find("Buttons=");
        return file.substr(at, file.find('\n', at) - at);
    }

    test::TempFolder folder;
    test::RecordingFrontend frontend;
};

TEST_F(StartUpButtonSet, LoadsTheNamedSetAfterTheNeckPicture)
{
    folder.write("strip.bmp", test::BmpPicture(228, 200));
    const std::string ini = folder.write("set.ini", ButtonSetSections(ShiftedPlaces(2, 1)).text());
    auto model = start(ini);
    EXPECT_TRUE(frontend.messages.empty()) << frontend.messages.front();
    // 11 is the built-in 9 moved by 2.
    EXPECT_EQ(model->board().cell(1, 0).ButtonX, 11);
    EXPECT_EQ(model->pictures().buttonSetPath(), ini);
    EXPECT_EQ(writtenButtons(*model), "Buttons=" + ini);
}

TEST_F(StartUpButtonSet, AFailedSetIsForgottenWithItsMessage)
{
    // One pixel too narrow, so only the third case, the one that gets as far as the strip, fails
    // on it.
    folder.write("strip.bmp", test::BmpPicture(227, 200));
    ButtonSetSections noPositions(ShiftedPlaces(2, 1));
    noPositions.positions.clear();
    struct Case {
        std::string ini;
        std::string message;
    };
    // The first case fails on its path, the second on its text and the third on its strip. At
    // start-up there is no earlier set to keep, so each of them leaves the built-in set.
    const Case cases[] = {
        {folder.file("missing.ini"), BadPath},
        {folder.write("nopositions.ini", noPositions.text()), NoPositions},
        {folder.write("small.ini", ButtonSetSections(ShiftedPlaces(2, 1)).text()), BuiltInChosen},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ini);
        frontend.clear();
        auto model = start(c.ini);
        ASSERT_FALSE(frontend.messages.empty());
        // back() is used because the small strip shows its too-small report first and the
        // fall-back message last.
        EXPECT_EQ(frontend.messages.back(), c.message);
        EXPECT_EQ(model->board().cell(1, 0).ButtonX, 9);
        EXPECT_EQ(model->pictures().buttonSetPath(), "Built-in");
        // A set that failed is not written back; the built-in choice is saved in its place.
        EXPECT_EQ(writtenButtons(*model), "Buttons=Built-in");
    }
}

} // namespace
} // namespace fretscape
