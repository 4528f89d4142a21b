/*
 * Tests reading a note-button set: a text file with four sections naming a bitmap strip, the
 * button size, a mask colour and a place for each string and fret. The fixture writes a stand-by
 * strip and each test's text into a fresh folder, calls ReadNoteButtonConfig, and inspects the
 * variant it returns: a NoteButtonConfig or an error carrying a fault and a message. Sections
 * builds a good file whose parts tests replace one at a time. positionLines writes places from
 * expectedPlace, so every button can be checked. The last tests cover ParseNoteButtonConfig from
 * memory and the strip size checks.
 */
#include "assets/NoteButtonConfig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <variant>
#include <vector>

namespace fretscape {
namespace {

using test::TempFolder;
namespace fs = std::filesystem;

// Compared exactly with the reader's messages, so they are spelled as the reader writes them.
const std::string PathMessage = "Error! Something wrong with path to selected button ini file.";
const std::string NoSourceMessage = "Error! Could not find [Button source file] field in file";
const std::string NoSizeMessage = "Error! Could not find [Size] field in file";
const std::string ZeroSizeMessage = "Error! ButtonDimX or ButtonDimY found to be equal zero";
const std::string NoMaskMessage = "Error! Could not find [Mask Colour] field in file";
// A section cut short is told as a missing one: no other text is declared for it.
const std::string ShortMaskMessage = "Error! Could not find [Mask Colour] field in file";
const std::string NoPositionsMessage = "Error! Could not find [Positions] field in file";
const std::string ShortPositionsMessage
    = "Error! Could not read 276 positions in [Positions] field";

// The place each button gets in the files written here.
ButtonPlace expectedPlace(int string, int fret)
{
    // x is 10*fret + string and y is its negation, so each place differs: string 6 fret 0 gives
    // 6,-6 and string 1 fret 3 gives 31,-31.
    return {static_cast<std::int16_t>(10 * fret + string),
            static_cast<std::int16_t>(-(10 * fret + string))};
}

// Position value lines fret by fret, string 6 first, x before y.
std::string positionLines(int count = 2 * PositionCount, const std::string &between = "")
{
    std::string out;
    int n = 0;
    // Frets outermost and strings counted down, so the first value written is the x of string 6 at
    // fret 0.
    for (int fret = 0; fret < FretCount; ++fret) {
        for (int string = StringCount; string >= 1; --string) {
            const ButtonPlace p = expectedPlace(string, fret);
            const std::string key = "F" + std::to_string(fret) + "S" + std::to_string(string);
            for (const auto &[axis, value] : {std::pair{"X", p.x}, std::pair{"Y", p.y}}) {
                // n counts values written; reaching count stops early. With count 3, the output is
                // F0S6X, F0S6Y and F0S5X, cutting a string's pair in half.
                if (n++ == count)
                    return out;
                // The separator goes before every value but the first.
                if (n > 1)
                    out += between;
                // For example "F0S6X=6".
                out += key + axis + "=" + std::to_string(value) + "\n";
            }
        }
    }
    return out;
}

// The four sections of a good file, each with its header.
struct Sections {
    std::string source = "[Button source file]\nBitmap=buttons.bmp\n";
    std::string size = "[Size]\nButtonDimX=19\nButtonDimY=20\n";
    std::string mask = "[Mask Colour]\nRed=255\nGreen=0\nBlue=128\n";
    std::string positions = "[Positions]\n" + positionLines();

    std::string text() const { return source + size + mask + positions; }
    // Positions first and source last, to show that section order is free.
    std::string reversed() const { return positions + size + mask + source; }
};

void expectSameSet(const NoteButtonConfig &a, const NoteButtonConfig &b)
{
    EXPECT_EQ(a.BitmapPath, b.BitmapPath);
    EXPECT_EQ(a.ButtonWidth, b.ButtonWidth);
    EXPECT_EQ(a.ButtonHeight, b.ButtonHeight);
    EXPECT_EQ(a.MaskColour, b.MaskColour);
    for (int string = 1; string <= StringCount; ++string) {
        for (int fret = 0; fret < FretCount; ++fret) {
            EXPECT_EQ(a.Places.at(string, fret).x, b.Places.at(string, fret).x);
            EXPECT_EQ(a.Places.at(string, fret).y, b.Places.at(string, fret).y);
        }
    }
}

void expectWrittenPlaces(const NoteButtonConfig &config)
{
    for (int string = 1; string <= StringCount; ++string) {
        for (int fret = 0; fret < FretCount; ++fret) {
            SCOPED_TRACE("string " + std::to_string(string) + " fret " + std::to_string(fret));
            EXPECT_EQ(config.Places.at(string, fret).x, expectedPlace(string, fret).x);
            EXPECT_EQ(config.Places.at(string, fret).y, expectedPlace(string, fret).y);
        }
    }
}

// A configuration file and its strip in a fresh folder.
class NoteButtonConfigFiles : public ::testing::Test
{
protected:
    // The strip holds no real image, yet ReadsTheWholeSet loads with it, so reading only checks
    // that the file is there.
    NoteButtonConfigFiles() { folder.write("buttons.bmp", "BM strip bytes"); }

    NoteButtonConfigResult read(const std::string &text)
    {
        return ReadNoteButtonConfig(folder.write("set.ini", text));
    }
    // The set the text describes; a failure ends the test.
    NoteButtonConfig loaded(const std::string &text)
    {
        const auto result = read(text);
        if (const auto *error = std::get_if<NoteButtonConfigError>(&result)) {
            // ADD_FAILURE instead of ASSERT lets the helper still return a value; the default
            // config then also fails the caller's checks.
            ADD_FAILURE() << "refused: " << error->Message;
            return {};
        }
        return std::get<NoteButtonConfig>(result);
    }
    // The message of a refusal; empty when the file loads.
    std::string refusal(const std::string &text)
    {
        const auto result = read(text);
        const auto *error = std::get_if<NoteButtonConfigError>(&result);
        return error != nullptr ? error->Message : std::string();
    }

    TempFolder folder;
};

TEST_F(NoteButtonConfigFiles, ReadsTheWholeSet)
{
    const NoteButtonConfig config = loaded(Sections().text());
    // The strip name is taken relative to the folder of the set file.
    EXPECT_EQ(config.BitmapPath, folder.file("buttons.bmp"));
    EXPECT_EQ(config.ButtonWidth, 19);
    EXPECT_EQ(config.ButtonHeight, 20);
    EXPECT_EQ(config.MaskColour, (RgbColour{255, 0, 128}));
    expectWrittenPlaces(config);
}

TEST_F(NoteButtonConfigFiles, SectionOrderLineEndsAndAByteOrderMarkDoNotMatter)
{
    const NoteButtonConfig usual = loaded(Sections().text());
    std::string crlf;
    // Every LF becomes CRLF; the next variant uses bare CR line ends.
    for (const char c : Sections().text())
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string cr = Sections().text();
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    const std::string variants[] = {
        Sections().reversed(),
        crlf,
        cr,
        "\xEF\xBB\xBF" + Sections().text(),
        // Other sections and text around them are passed over.
        "; made by hand\n[Other]\nx=1\n" + Sections().reversed() + "\n[Trailer]\n",
    };
    for (const std::string &text : variants) {
        SCOPED_TRACE(text.substr(0, 40));
        expectSameSet(loaded(text), usual);
    }
}

TEST_F(NoteButtonConfigFiles, TheFirstOfTwoEqualHeadersCounts)
{
    Sections s;
    // The later section, with plain values and no keys, is ignored in favour of the first.
    s.size += "[Size]\n30\n40\n";
    const NoteButtonConfig config = loaded(s.text());
    EXPECT_EQ(config.ButtonWidth, 19);
    EXPECT_EQ(config.ButtonHeight, 20);
}

TEST_F(NoteButtonConfigFiles, TheStripIsNamedByTheTextAfterTheFirstEqualsSign)
{
    fs::create_directories(folder.file("sub"));
    folder.write("sub/strip=2.bmp", "BM");
    struct Case {
        const char *line;
        const char *strip;
    };
    // The key is optional, blanks around the name are trimmed, and everything after the first '='
    // is the name, so a later '=' stays in it.
    const Case cases[] = {
        {"Bitmap=buttons.bmp", "buttons.bmp"},
        {"buttons.bmp", "buttons.bmp"},
        {"  Bitmap =   buttons.bmp   ", "buttons.bmp"},
        {"Bitmap=sub/strip=2.bmp", "sub/strip=2.bmp"},
        {"=sub/strip=2.bmp", "sub/strip=2.bmp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        Sections s;
        s.source = "[Button source file]\n" + std::string(c.line) + "\n";
        EXPECT_EQ(loaded(s.text()).BitmapPath, folder.file(c.strip));
    }
}

TEST_F(NoteButtonConfigFiles, SizesAreWholeNumbersFromOneTo255)
{
    struct Case {
        const char *width;
        int expected; // 0: refused
    };
    // Digits are read with inner blanks dropped and trailing text ignored. Halves round to even
    // (18.5 gives 18, 19.5 gives 20), and 255.6 rounds past 255. An empty, negative, zero,
    // non-numeric or overflowing width, or an empty value line, is refused with the zero-size
    // message.
    const Case cases[] = {
        {"ButtonDimX=19", 19},
        {"19", 19},
        {"ButtonDimX=  2 5", 25},
        {"ButtonDimX=19px", 19},
        {"ButtonDimX=18.5", 18},
        {"ButtonDimX=19.5", 20},
        {"ButtonDimX=255", 255},
        {"ButtonDimX=255.4", 255},
        {"ButtonDimX=255.6", 0},
        {"ButtonDimX=256", 0},
        {"ButtonDimX=300", 0},
        {"ButtonDimX=-19", 0},
        {"ButtonDimX=0", 0},
        {"ButtonDimX=", 0},
        {"ButtonDimX=nineteen", 0},
        {"ButtonDimX=99999999999999999999999999999", 0},
        {"", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        Sections s;
        s.size = "[Size]\n" + std::string(c.width) + "\nButtonDimY=20\n";
        // expected 0 marks a case that must be refused.
        if (c.expected == 0)
            EXPECT_EQ(refusal(s.text()), ZeroSizeMessage);
        else
            EXPECT_EQ(loaded(s.text()).ButtonWidth, c.expected);
    }
}

TEST_F(NoteButtonConfigFiles, MaskColourComponentsAreKeptWithin0To255)
{
    struct Case {
        const char *red;
        std::uint8_t expected;
    };
    // Unlike sizes, colour parts are clamped, not refused: 300 becomes 255 and -4 becomes 0. 127.5
    // rounds to even at 128, and an empty or non-numeric value reads as 0.
    const Case cases[] = {
        {"Red=255", 255},  {"Red=0", 0},       {"Red=300", 255}, {"Red=70000", 255}, {"Red=-4", 0},
        {"Red=-70000", 0}, {"Red=127.5", 128}, {"Red=", 0},      {"Red=red", 0},     {"64", 64},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.red);
        Sections s;
        s.mask = "[Mask Colour]\n" + std::string(c.red) + "\nGreen=1\nBlue=2\n";
        EXPECT_EQ(loaded(s.text()).MaskColour, (RgbColour{c.expected, 1, 2}));
    }
}

TEST_F(NoteButtonConfigFiles, PositionsAreSixteenBitWholeNumbers)
{
    struct Case {
        const char *line;
        std::int16_t expected;
    };
    // Values are clamped to the int16 range, halves round to even, and a line without '=' or with
    // no digits reads as 0.
    const Case cases[] = {
        {"X=-40", -40},
        {"X=12.5", 12},
        {"X=13.5", 14},
        {"X=40000", 32767},
        {"X=-40000", -32768},
        {"X=99999999999999999999", 32767},
        {"X=", 0},
        {"x", 0},
        {"X=  7 up", 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        Sections s;
        // The first value is the x of string 6 at fret 0.
        s.positions = "[Positions]\n" + std::string(c.line) + "\n"
            + positionLines().substr(positionLines().find('\n') + 1);
        EXPECT_EQ(loaded(s.text()).Places.at(6, 0).x, c.expected);
    }
}

TEST_F(NoteButtonConfigFiles, OneEmptyLineBeforeAPositionIsSkipped)
{
    {
        SCOPED_TRACE("an empty line before every value, the first included");
        Sections s;
        // Every value gets one empty line before it, including the first; each of them is skipped.
        s.positions = "[Positions]\n\n" + positionLines(2 * PositionCount, "\n");
        expectWrittenPlaces(loaded(s.text()));
    }
    {
        SCOPED_TRACE("an empty line between two values, in a CRLF file");
        Sections s;
        const std::string lines = positionLines();
        // third is the offset just after the second newline, so the CRLF empty line falls between
        // the second and third values.
        const std::size_t third = lines.find('\n', lines.find('\n') + 1) + 1;
        s.positions = "[Positions]\r\n" + lines.substr(0, third) + "\r\n" + lines.substr(third);
        expectWrittenPlaces(loaded(s.text()));
    }
    {
        SCOPED_TRACE("a second empty line is the value itself and shifts the rest");
        Sections s;
        // The second empty line is read as x = 0, each value then lands one place later, and
        // "last" supplies the value pushed past the end.
        s.positions = "[Positions]\n\n\n" + positionLines() + "last\n";
        const NoteButtonConfig config = loaded(s.text());
        EXPECT_EQ(config.Places.at(6, 0).x, 0);
        EXPECT_EQ(config.Places.at(6, 0).y, expectedPlace(6, 0).x);
    }
    {
        SCOPED_TRACE("a line of blanks is not empty");
        Sections s;
        // The blank line is read as the value 0, shifting everything as above.
        s.positions = "[Positions]\n   \n" + positionLines();
        const NoteButtonConfig config = loaded(s.text());
        EXPECT_EQ(config.Places.at(6, 0).x, 0);
        EXPECT_EQ(config.Places.at(6, 0).y, expectedPlace(6, 0).x);
    }
}

TEST_F(NoteButtonConfigFiles, FaultsAreRefusedWithTheirMessage)
{
    using enum NoteButtonConfigFault;
    struct Case {
        const char *what;
        std::function<std::string(Sections)> text;
        NoteButtonConfigFault fault;
        const std::string &message;
    };
    // A good file with one section's text replaced.
    const auto with = [](std::string Sections::*section, std::string text) {
        return [section, text](Sections s) {
            s.*section = text;
            return s.text();
        };
    };
    // Headers must match whole lines and case exactly. An empty line before the width is read as
    // the width itself. A size cut short reads as zero size, but a mask cut short has its own
    // fault. Positions fail when fewer than all values remain, even with an empty last line.
    const Case cases[] = {
        {"no source section", with(&Sections::source, ""), NoSourceSection, NoSourceMessage},
        {"source header in other case",
         with(&Sections::source, "[button source file]\nbuttons.bmp\n"), NoSourceSection,
         NoSourceMessage},
        {"no size section", with(&Sections::size, ""), NoSizeSection, NoSizeMessage},
        {"size header in lower case", with(&Sections::size, "[size]\n19\n20\n"), NoSizeSection,
         NoSizeMessage},
        {"size header with a blank after it", with(&Sections::size, "[Size] \n19\n20\n"),
         NoSizeSection, NoSizeMessage},
        {"size header after other text on its line", with(&Sections::size, "ini[Size]\n19\n20\n"),
         NoSizeSection, NoSizeMessage},
        {"width 300", with(&Sections::size, "[Size]\nButtonDimX=300\nButtonDimY=20\n"), ZeroSize,
         ZeroSizeMessage},
        {"height 0", with(&Sections::size, "[Size]\nButtonDimX=19\nButtonDimY=0\n"), ZeroSize,
         ZeroSizeMessage},
        {"empty line before the width", with(&Sections::size, "[Size]\n\n19\n20\n"), ZeroSize,
         ZeroSizeMessage},
        {"height cut off by the end of the file",
         [](Sections s) { return s.source + s.mask + s.positions + "[Size]\n19"; }, ZeroSize,
         ZeroSizeMessage},
        {"no mask section", with(&Sections::mask, ""), NoMaskSection, NoMaskMessage},
        {"blue cut off by the end of the file",
         [](Sections s) { return s.source + s.size + s.positions + "[Mask Colour]\n255\n255"; },
         ShortMask, ShortMaskMessage},
        {"no positions section", with(&Sections::positions, ""), NoPositionsSection,
         NoPositionsMessage},
        {"275 positions",
         [](Sections s) {
             return s.source + s.size + s.mask + "[Positions]\n" + positionLines(275);
         },
         ShortPositions, ShortPositionsMessage},
        {"275 positions and an empty last line",
         [](Sections s) {
             return s.source + s.size + s.mask + "[Positions]\n" + positionLines(275) + "\n";
         },
         ShortPositions, ShortPositionsMessage},
        {"no positions after the header",
         [](Sections s) { return s.source + s.size + s.mask + "[Positions]"; }, ShortPositions,
         ShortPositionsMessage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = read(c.text(Sections()));
        const auto *error = std::get_if<NoteButtonConfigError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->Fault, c.fault);
        EXPECT_EQ(error->Message, c.message);
    }
}

TEST_F(NoteButtonConfigFiles, TheFirstFaultInReadingOrderIsReported)
{
    // Every fault at once, then mended one by one in the order they are checked.
    Sections s;
    // Four faults at once: a missing strip, a zero width, no mask section and only 100 position
    // values; the strip is checked first.
    s.source = "[Button source file]\nnone.bmp\n";
    s.size = "[Size]\n0\n20\n";
    s.mask.clear();
    s.positions = "[Positions]\n" + positionLines(100);
    EXPECT_EQ(std::get<NoteButtonConfigError>(read(s.text())).Fault,
              NoteButtonConfigFault::BitmapMissing);
    s.source = Sections().source;
    EXPECT_EQ(refusal(s.text()), ZeroSizeMessage);
    s.size = Sections().size;
    EXPECT_EQ(refusal(s.text()), NoMaskMessage);
    s.mask = Sections().mask;
    EXPECT_EQ(refusal(s.text()), ShortPositionsMessage);
    s.positions = Sections().positions;
    EXPECT_EQ(refusal(s.text()), "");
}

TEST_F(NoteButtonConfigFiles, AMissingOrEmptyStripNamesItselfAndTheFolder)
{
    // An empty file and a folder both count as a missing strip, as does a name differing from the
    // written strip only in case.
    folder.write("empty.bmp", "");
    fs::create_directories(folder.file("folder.bmp"));
    struct Case {
        const char *line; // the value line of the source section; none when null
        const char *name;
    };
    const Case cases[] = {
        {"Bitmap=none.bmp", "none.bmp"},
        {"Bitmap=empty.bmp", "empty.bmp"},
        {"Bitmap=folder.bmp", "folder.bmp"},
        {"Bitmap=BUTTONS.BMP", "BUTTONS.BMP"},
        {"Bitmap=   ", ""},
        {nullptr, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line ? c.line : "(no line)");
        Sections s;
        // A null line leaves the header with no value line at all; both it and a blanks-only name
        // are reported with an empty name.
        s.source = "[Button source file]\n" + (c.line ? std::string(c.line) + "\n" : "");
        // The source section last, so that a missing line is the end of the file.
        EXPECT_EQ(refusal(s.size + s.mask + s.positions + s.source),
                  "Could not find button bitmap file:\r" + std::string(c.name)
                      + "\rin the folder:\r" + folder.path() + "/");
    }
}

TEST_F(NoteButtonConfigFiles, TheFileMustBeThereAndNamedByAPathWithAFolder)
{
    const std::string good = Sections().text();
    folder.write("empty.ini", "");
    fs::create_directories(folder.file("folder.ini"));
    const std::string tooLarge = folder.write("large.ini", good);
    // One byte over the limit is enough to be refused as a bad path.
    fs::resize_file(tooLarge, MaxNoteButtonConfigBytes + 1);
    for (const std::string &path :
         {folder.file("none.ini"), folder.file("empty.ini"), folder.file("folder.ini"), tooLarge}) {
        SCOPED_TRACE(path);
        const auto result = ReadNoteButtonConfig(path);
        const auto *error = std::get_if<NoteButtonConfigError>(&result);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->Fault, NoteButtonConfigFault::BadPath);
        EXPECT_EQ(error->Message, PathMessage);
    }

    // A bare file name is refused even where it names a good file.
    folder.write("set.ini", good);
    const fs::path before = fs::current_path();
    // The working directory is restored before any assertion, so a failing check cannot leave it
    // changed for later tests.
    fs::current_path(folder.path());
    const auto bare = ReadNoteButtonConfig("set.ini");
    const auto relative = ReadNoteButtonConfig("./set.ini");
    fs::current_path(before);
    ASSERT_TRUE(std::holds_alternative<NoteButtonConfigError>(bare));
    EXPECT_EQ(std::get<NoteButtonConfigError>(bare).Message, PathMessage);
    ASSERT_TRUE(std::holds_alternative<NoteButtonConfig>(relative));
    // The strip path keeps the "./" folder part of the set's path.
    EXPECT_EQ(std::get<NoteButtonConfig>(relative).BitmapPath, "./buttons.bmp");
}

TEST_F(NoteButtonConfigFiles, HugeLinesAndJunkNeitherBreakTheReadingNorFlood)
{
    const std::string huge(10 * 1024 * 1024, 'k');
    {
        SCOPED_TRACE("a 10 MB line before the sections and as the key of a value");
        Sections s;
        s.size = "[Size]\n" + huge + "=19\nButtonDimY=20\n";
        // The huge line is passed over before the sections, and as the key of the width only the
        // text after '=' counts.
        const NoteButtonConfig config = loaded(huge + "\n" + s.text());
        EXPECT_EQ(config.ButtonWidth, 19);
        expectWrittenPlaces(config);
    }
    {
        SCOPED_TRACE("a 10 MB strip name is cut in the message");
        Sections s;
        s.source = "[Button source file]\n" + huge + "\n";
        const std::string message = refusal(s.text());
        // rfind with position 0 tests that the message starts with this text.
        EXPECT_EQ(message.rfind("Could not find button bitmap file:\rkkkk", 0), 0u);
        EXPECT_LT(message.size(), 10000u);
        // The name is cut and ends with "..." so the message stays under 10000 bytes.
        EXPECT_NE(message.find("...\rin the folder:\r"), std::string::npos);
    }
    {
        SCOPED_TRACE("binary bytes around and inside the sections");
        // The length is given because the text holds NUL bytes, which would otherwise end it.
        const std::string junk("\0\xff\x01[Size\0]\r\r\n\x80\xfe\n", 16);
        Sections s;
        // The first value line has junk keys, so red is 1. The bytes-only line reads as green 0,
        // and the trailing byte after 9 is ignored.
        s.mask = "[Mask Colour]\n" + std::string("\0\xff\x01=1\0junk\n", 11) + "\x80\xfe\n"
            + "B=9\xff\n";
        const NoteButtonConfig config = loaded(junk + s.reversed() + junk);
        EXPECT_EQ(config.MaskColour, (RgbColour{1, 0, 9}));
        expectWrittenPlaces(config);
    }
    {
        SCOPED_TRACE("a strip name holding a NUL byte names no file");
        Sections s;
        // The NUL byte stays in the name, so no file matches it.
        s.source = "[Button source file]\n" + std::string("buttons.bmp\0x", 13) + "\n";
        EXPECT_EQ(std::get<NoteButtonConfigError>(read(s.text())).Fault,
                  NoteButtonConfigFault::BitmapMissing);
    }
}

TEST(NoteButtonConfigText, IsReadFromMemoryWithTheStripCheckedByTheCaller)
{
    std::vector<std::string> asked;
    const auto exists = [&](const std::string &path) {
        asked.push_back(path);
        return true;
    };
    // The folder text is joined straight to the strip name, and the callback is asked once with
    // that full path.
    const auto result = ParseNoteButtonConfig(Sections().text(), "/sets/mine/", exists);
    ASSERT_TRUE(std::holds_alternative<NoteButtonConfig>(result));
    EXPECT_EQ(std::get<NoteButtonConfig>(result).BitmapPath, "/sets/mine/buttons.bmp");
    EXPECT_EQ(asked, std::vector<std::string>{"/sets/mine/buttons.bmp"});
}

TEST(NoteButtonStrip, MustHoldTwelveButtonsAcrossAndTenRowsDown)
{
    const std::string path = "/home/me/buttons.bmp";
    const std::string tooSmall = "Error! The bitmapfile:  /home/me/buttons.bmp  is not large "
                                 "enought.\rMinimum size:  228 *  200\rActually size: ";
    const std::string fallback = "Error! Could not load all graphics, built-in buttons choosen.";
    struct Case {
        int buttonWidth, buttonHeight, stripWidth, stripHeight;
        std::vector<std::string> messages;
    };
    // 12 buttons of width 19 need 228 pixels across, and 10 rows of height 20 need 200 down; one
    // pixel less fails. With 255 by 255 buttons, 3060 by 2550 fits exactly. StripFits is true
    // exactly when no messages are given.
    const Case cases[] = {
        {19, 20, 228, 200, {}},
        {19, 20, 800, 600, {}},
        {19, 20, 227, 200, {tooSmall + " 227 *  200", fallback}},
        {19, 20, 228, 199, {tooSmall + " 228 *  199", fallback}},
        {19, 20, 0, 0, {tooSmall + " 0 *  0", fallback}},
        {255, 255, 3060, 2550, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.stripWidth) + " x " + std::to_string(c.stripHeight));
        EXPECT_EQ(StripFits(c.buttonWidth, c.buttonHeight, c.stripWidth, c.stripHeight),
                  c.messages.empty());
        EXPECT_EQ(
            StripSizeMessages(path, c.buttonWidth, c.buttonHeight, c.stripWidth, c.stripHeight),
            c.messages);
    }
}

// A strip too large to read is refused by its size, not with the bare fallback.
TEST(NoteButtonStrip, TooLargeToReadIsToldBySize)
{
    const std::string fallback = "Error! Could not load all graphics, built-in buttons choosen.";
    const std::string path = "/home/me/buttons.bmp";
    // Past the 4096 maximum on either side, the strip gets a size message before the fallback;
    // 4096 by 4096 is still accepted, and a strip with no known size gets only the fallback.
    EXPECT_EQ(StripMessages(path, 255, 255, PictureSize{5000, 5000}),
              (std::vector<std::string>{
                  "Error! The bitmapfile:  /home/me/buttons.bmp  is too large.\rMaximum size:  "
                  "4096 *  4096\rActually size:  5000 *  5000",
                  fallback}));
    EXPECT_EQ(StripMessages(path, 255, 255, PictureSize{4096, 4096}), std::vector<std::string>{});
    EXPECT_EQ(StripMessages(path, 19, 20, std::nullopt), std::vector<std::string>{fallback});
}

} // namespace
} // namespace fretscape
