// fretscape-render: the driver with the window's painting. Its PDF is read
// back through pdftoppm, as a user would look at the printed page.

#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>

namespace fretscape {
namespace {

struct Rgb {
    int r, g, b;
};

// A binary PPM picture as pdftoppm writes it.
class Ppm
{
public:
    static std::optional<Ppm> read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::string magic;
        Ppm p;
        int most = 0;
        in >> magic >> p.width >> p.height >> most;
        in.get();
        if (!in || magic != "P6" || most != 255)
            return std::nullopt;
        p.bytes.resize(static_cast<std::size_t>(p.width * p.height * 3));
        in.read(p.bytes.data(), static_cast<std::streamsize>(p.bytes.size()));
        return in ? std::optional<Ppm>(p) : std::nullopt;
    }
    Rgb at(int x, int y) const
    {
        const auto i = static_cast<std::size_t>((y * width + x) * 3);
        const auto c = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
        return {c(0), c(1), c(2)};
    }
    // The first row holding a pixel that passes the test, or -1.
    template<typename Test> int firstRow(Test test) const
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (test(at(x, y)))
                    return y;
        return -1;
    }

    int width = 0;
    int height = 0;
    std::string bytes;
};

TEST(Render, PrintingBothGivesOnePageWithTheTonicAboveTheKeyboard)
{
    test::TempFolder folder;
    const std::string pdf = folder.file("both.pdf");
    const auto r = test::RunCli("-c " + test::Quoted("press right C; print both " + pdf));
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string pages = folder.file("page");
    ASSERT_EQ(std::system(("pdftoppm -r 96 '" + pdf + "' '" + pages + "'").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(pages + "-2.ppm"));
    const auto page = Ppm::read(pages + "-1.ppm");
    ASSERT_TRUE(page.has_value());

    // The neck's dark wood, the tonic's green ball on it, and below them the
    // keyboard with the tonic's key in plain green.
    const int wood = page->firstRow([](Rgb c) { return c.r < 80 && c.g < 60 && c.b < 50; });
    const int ball = page->firstRow(
        [](Rgb c) { return c.g > c.r + 50 && c.g > c.b + 50 && c.g < 230 && c.r > 30; });
    const int key = page->firstRow([](Rgb c) { return c.r < 30 && c.g > 230 && c.b < 30; });
    ASSERT_GE(wood, 0);
    ASSERT_GT(ball, wood);
    ASSERT_GT(key, ball);
    // At the screen's size the keyboard starts about 150 pixels below the neck's top.
    EXPECT_NEAR(key - wood, 150, 12);
    // Nothing is printed below the keyboard's 78 rows.
    for (int y = key + 90; y < page->height; y += 7)
        for (int x = 0; x < page->width; x += 7)
            ASSERT_GT(page->at(x, y).r + page->at(x, y).g + page->at(x, y).b, 3 * 250)
                << x << "," << y;
}

// A printed neck is the neck as shown: turned round for a left-handed
// player, the tonic's ball on 1:8 (columns 338..356 of 795) with it.
TEST(Render, ALeftHandedNeckIsPrintedMirrored)
{
    for (const bool leftHanded : {false, true}) {
        SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
        test::TempFolder folder;
        const std::string pdf = folder.file("neck.pdf");
        const auto r
            = test::RunCli("-c "
                           + test::Quoted(std::string("lefthanded ") + (leftHanded ? "on" : "off")
                                          + "; press right C; print neck " + pdf));
        ASSERT_EQ(r.status, 0) << r.out;
        const std::string pages = folder.file("page");
        ASSERT_EQ(std::system(("pdftoppm -r 96 '" + pdf + "' '" + pages + "'").c_str()), 0);
        const auto page = Ppm::read(pages + "-1.ppm");
        ASSERT_TRUE(page.has_value());
        int woodLeft = page->width, woodRight = -1;
        double ballSum = 0;
        int ballPixels = 0;
        for (int y = 0; y < page->height; ++y)
            for (int x = 0; x < page->width; ++x) {
                const Rgb c = page->at(x, y);
                if (c.r < 80 && c.g < 60 && c.b < 50) {
                    woodLeft = std::min(woodLeft, x);
                    woodRight = std::max(woodRight, x);
                } else if (c.g > c.r + 50 && c.g > c.b + 50 && c.r > 30) {
                    ballSum += x;
                    ++ballPixels;
                }
            }
        ASSERT_GT(ballPixels, 20);
        ASSERT_GT(woodRight, woodLeft);
        const double at = (ballSum / ballPixels - woodLeft) / (woodRight - woodLeft);
        const double middle = 347.5 / 795;
        EXPECT_NEAR(at, leftHanded ? 1 - middle : middle, 0.02);
    }
}

// The width and height a PNG file's header gives.
std::pair<int, int> PngSize(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char *>(header), sizeof header);
    const auto word = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return in ? std::pair(word(16), word(20)) : std::pair(0, 0);
}

TEST(Render, SnapshotsSaveThePicturesAndFaultsAreTold)
{
    test::TempFolder folder;
    const auto r = test::RunCli(
        "-c "
        + test::Quoted("press right C; snapshot neck " + folder.file("neck.png")
                       + "; snapshot piano " + folder.file("piano.png") + "; snapshot both 2x "
                       + folder.file("both.png") + "; snapshot neck " + folder.file("neck.svg")
                       + "; snapshot window " + folder.file("window.png") + "; snapshot window 2x "
                       + folder.file("window2.png")
                       + "; snapshot neck /nonexistent-folder/x.png"
                         "; print neck /nonexistent-folder/x.pdf"));
    EXPECT_EQ(r.out.substr(r.out.find("message:")),
              "message: Could not save the picture /nonexistent-folder/x.png: No such file or "
              "directory\n"
              "message: Could not print.\\rThe printer did not take the page.\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(PngSize(folder.file("neck.png")), std::pair(795, 146));
    EXPECT_EQ(PngSize(folder.file("piano.png")), std::pair(677, 78));
    EXPECT_EQ(PngSize(folder.file("both.png")), std::pair(1590, 456));
    const auto [width, height] = PngSize(folder.file("window.png"));
    EXPECT_EQ(width, 795);
    EXPECT_EQ(PngSize(folder.file("window2.png")), std::pair(2 * width, 2 * height));
    const std::string svg = test::TempFolder::read(folder.file("neck.svg"));
    EXPECT_NE(svg.find("viewBox=\"0 0 795 146\""), std::string::npos) << svg.substr(0, 400);
}

// A wrong snapshot command, and a wrong call of the program, show how it goes.
TEST(Render, TheSnapshotSyntaxIsToldOnAMistake)
{
    const std::string syntax = "neck|piano|both|window|editor|settings|about|help [2x] "
                               "FILE.png|FILE.svg (the windows: PNG only)";
    for (const std::string &arguments :
         {"-c " + test::Quoted("snapshot keys x.png"), std::string("--no-such-option")}) {
        const auto r = test::RunCli(arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find(syntax), std::string::npos) << r.out;
    }
    const auto svg = test::RunCli("-c " + test::Quoted("snapshot window w.svg"));
    EXPECT_EQ(svg.status, 2);
    EXPECT_NE(svg.out.find("snapshot: the windows are saved as PNG only"), std::string::npos);
}

// The secondary windows, each as it opens over the main window, for the
// README's pictures; the main window stays usable after each.
TEST(Render, SnapshotsOfTheSecondaryWindowsAreTheirWholeWindows)
{
    test::TempFolder folder;
    std::string script;
    for (const char *window : {"editor", "settings", "about", "help"})
        script += std::string("snapshot ") + window + " " + folder.file(window) + ".png; ";
    const auto r = test::RunCli("-c " + test::Quoted(script + "press left E; dump"));
    ASSERT_EQ(r.status, 0) << r.out;
    // (Qt's offscreen platform may say what it cannot do before.)
    EXPECT_TRUE(r.out.ends_with("\n1:0 E active,ordinary\ntonic none\nbass none\n")) << r.out;
    for (const char *window : {"editor", "settings", "about", "help"}) {
        const auto [width, height] = PngSize(folder.file(window) + ".png");
        EXPECT_GT(width, 150) << window;
        EXPECT_GT(height, 100) << window;
    }
}

// The settings window pictured opens and closes as the user's would; one
// the script has open keeps what was chosen in it, so it must be closed first.
TEST(Render, TheSettingsWindowIsPicturedOnlyWhileTheScriptHasItClosed)
{
    test::TempFolder folder;
    const std::string shot = "snapshot settings " + folder.file("settings.png");
    const auto open
        = test::RunCli("-c " + test::Quoted("settings open; settings colour text 1 2 3; " + shot));
    EXPECT_EQ(open.status, 2);
    EXPECT_NE(
        open.out.find("snapshot: the main window is disabled while the settings window is open"),
        std::string::npos)
        << open.out;
    EXPECT_FALSE(std::filesystem::exists(folder.file("settings.png")));

    const auto closed
        = test::RunCli("-c "
                       + test::Quoted("settings open; settings close; " + shot
                                      + "; settings open; "
                                        "settings colour text 1 2 3; settings state"));
    ASSERT_EQ(closed.status, 0) << closed.out;
    EXPECT_NE(closed.out.find("pendingtext 1 2 3\n"), std::string::npos) << closed.out;
    EXPECT_GT(PngSize(folder.file("settings.png")).first, 150);
}

// A 2 x 2 picture of one colour as a 24-bit BMP.
void WriteBmp(const std::string &path, Rgb colour)
{
    std::string bytes = "BM";
    const auto put32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto put16 = [&bytes](std::uint16_t v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>(v >> 8);
    };
    put32(54 + 16), put32(0), put32(54);
    put32(40), put32(2), put32(2), put16(1), put16(24);
    put32(0), put32(16), put32(2835), put32(2835), put32(0), put32(0);
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 2; ++x)
            bytes += {static_cast<char>(colour.b), static_cast<char>(colour.g),
                      static_cast<char>(colour.r)};
        bytes += std::string(2, '\0');
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Render, AChosenBackgroundPictureShowsOnceTheSettingsWindowCloses)
{
    test::TempFolder folder;
    const Rgb red{200, 30, 40};
    WriteBmp(folder.file("red.bmp"), red);
    const auto r
        = test::RunCli("-c "
                       + test::Quoted("settings open; settings picture " + folder.file("red.bmp")
                                      + "; settings press 30 160; settings close; "
                                        "snapshot window "
                                      + folder.file("window.png")));
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string ppm = folder.file("window.ppm");
    ASSERT_EQ(std::system(("convert '" + folder.file("window.png") + "' '" + ppm + "'").c_str()),
              0);
    const auto window = Ppm::read(ppm);
    ASSERT_TRUE(window.has_value());
    // Open background between the controls, below the search switches.
    const Rgb shown = window->at(300, 440);
    EXPECT_EQ(std::tie(shown.r, shown.g, shown.b), std::tie(red.r, red.g, red.b));
}

// Every pixel of the window's background comes from the picture: its right
// edge, and the rows below the keyboard once it is shown.
TEST(Render, TheChosenPictureCoversTheWholeWindow)
{
    test::TempFolder folder;
    const Rgb red{200, 30, 40};
    WriteBmp(folder.file("red.bmp"), red);
    for (const bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "keyboard shown" : "keyboard hidden");
        const auto r = test::RunCli(
            "-c "
            + test::Quoted(std::string(keyboard ? "piano; " : "")
                           + "settings open; settings picture " + folder.file("red.bmp")
                           + "; settings press 30 160; settings close; snapshot window "
                           + folder.file("window.png")));
        ASSERT_EQ(r.status, 0) << r.out;
        const std::string ppm = folder.file("window.ppm");
        ASSERT_EQ(
            std::system(("convert '" + folder.file("window.png") + "' '" + ppm + "'").c_str()), 0);
        const auto window = Ppm::read(ppm);
        ASSERT_TRUE(window.has_value());
        // The right edge beside the sliders, and the last rows at the left and right.
        for (const auto &[x, y] :
             {std::pair{window->width - 3, 440}, std::pair{window->width - 1, 300},
              std::pair{10, window->height - 2},
              std::pair{window->width - 3, window->height - 2}}) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            const Rgb shown = window->at(x, y);
            EXPECT_EQ(std::tie(shown.r, shown.g, shown.b), std::tie(red.r, red.g, red.b));
        }
    }
}

// The capo chosen through the driver greys the neck below it in the
// picture, as choosing it from the window's menu does, and no more than that.
TEST(Render, TheCapoGreysTheNeckBelowItInThePictures)
{
    test::TempFolder folder;
    const auto r
        = test::RunCli("-c "
                       + test::Quoted("capo 3; snapshot neck " + folder.file("capo.png")
                                      + "; capo 0; snapshot neck " + folder.file("open.png")));
    ASSERT_EQ(r.status, 0) << r.out;
    std::optional<Ppm> necks[2];
    for (const int i : {0, 1}) {
        const std::string png = folder.file(i == 0 ? "capo.png" : "open.png");
        ASSERT_EQ(std::system(("convert '" + png + "' '" + png + ".ppm'").c_str()), 0);
        necks[i] = Ppm::read(png + ".ppm");
        ASSERT_TRUE(necks[i].has_value());
    }
    const auto brightness = [](Rgb c) { return c.r + c.g + c.b; };
    // Between the nut and the second fret, on the wood between two strings:
    // a grey veil over the dark wood.
    for (const int x : {40, 90}) {
        SCOPED_TRACE(x);
        EXPECT_GT(std::abs(brightness(necks[0]->at(x, 60)) - brightness(necks[1]->at(x, 60))), 60);
    }
    // Above the capo fret the neck is as it was.
    const Rgb above = necks[0]->at(600, 60), open = necks[1]->at(600, 60);
    EXPECT_EQ(std::tie(above.r, above.g, above.b), std::tie(open.r, open.g, open.b));
}

} // namespace
} // namespace fretscape
