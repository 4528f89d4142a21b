/*
 * Checks that PictureSizeOf reads the width and height from the header bytes of PNG, GIF, BMP and
 * JPEG data. It also checks that it gives no size for zero, oversized, cut-short or unknown input,
 * and that ReadPictureSize does the same for files on disk. Inputs are built from the byte helpers
 * below and from the support picture builders. One table of labelled cases runs through a single
 * loop.
 */
#include "assets/PictureSize.h"
#include "support/ButtonSetFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fretscape {
namespace {

// Turns each int into one char, so values from 0x80 to 0xFF land as single bytes whatever the sign
// of char.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int v : values)
        out += static_cast<char>(v);
    return out;
}

// A JPEG start, an APP0 segment, fill bytes and a baseline frame header of 300 x 200.
std::string jpeg(const std::string &frameMarker = "\xC0")
{
    return bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06}) + "JFIF" + bytes({0xFF, 0xFF, 0xFF})
        + frameMarker + bytes({0x00, 0x11, 0x08, 0x00, 0xC8, 0x01, 0x2C, 0x03});
}

TEST(PictureSize, IsReadFromTheHeaderOfEachKnownFormat)
{
    using Size = std::optional<PictureSize>;
    struct Case {
        const char *what;
        std::string bytes;
        Size size;
    };
    // The first 54 bytes of a BMP are its 14-byte file header and 40-byte info header. Only these
    // are passed, so the size must come from the header alone.
    const std::string bmpHeader = test::BmpPicture(228, 200).substr(0, 54);
    std::string topDown = bmpHeader;
    topDown.replace(22, 4, bytes({0x38, 0xFF, 0xFF, 0xFF})); // height -200
    std::string noWidth = bmpHeader;
    // Offset 18 holds the width; zeroing it must make the size unreadable.
    noWidth.replace(18, 4, bytes({0, 0, 0, 0}));
    // Two bytes "BM" and 12 zero bytes make the 14-byte file header, followed by a 12-byte header
    // whose width and height are 16-bit little-endian fields giving the same 228 x 200.
    const std::string coreHeader
        = "BM" + std::string(12, '\0') + bytes({12, 0, 0, 0, 0xE4, 0, 0xC8, 0, 1, 0, 24, 0});
    const Case cases[] = {
        {"PNG", test::PngHeader(228, 200), PictureSize{228, 200}},
        {"PNG of 20000 x 20000", test::PngHeader(20000, 20000), PictureSize{20000, 20000}},
        {"PNG beyond the int range", test::PngHeader(0x80000000u, 1), std::nullopt},
        {"PNG of width 0", test::PngHeader(0, 200), std::nullopt},
        {"PNG cut short", test::PngHeader(228, 200).substr(0, 20), std::nullopt},
        {"GIF", "GIF89a" + bytes({0xE4, 0, 0xC8, 0}), PictureSize{228, 200}},
        {"old GIF", "GIF87a" + bytes({1, 0, 1, 0}), PictureSize{1, 1}},
        {"BMP", bmpHeader, PictureSize{228, 200}},
        {"BMP stored top down", topDown, PictureSize{228, 200}},
        {"BMP of width 0", noWidth, std::nullopt},
        {"BMP with the oldest header", coreHeader, PictureSize{228, 200}},
        {"JPEG", jpeg(), PictureSize{300, 200}},
        {"progressive JPEG", jpeg("\xC2"), PictureSize{300, 200}},
        {"JPEG whose first frame marker is a table", jpeg("\xC4"), std::nullopt},
        {"JPEG cut in its frame header", jpeg().substr(0, jpeg().size() - 3), std::nullopt},
        {"JPEG of fill bytes only", bytes({0xFF, 0xD8}) + std::string(100000, '\xFF'),
         std::nullopt},
        {"text", "just some text", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PictureSizeOf(c.bytes), c.size);
    }
}

TEST(PictureSize, FilesAreReadOnlyWhenTheyAreRegularFiles)
{
    test::TempFolder folder;
    EXPECT_EQ(ReadPictureSize(folder.write("strip.bmp", test::BmpPicture(19, 20))),
              (PictureSize{19, 20}));
    // The size sits far into this JPEG, after a large segment.
    const std::string large
        = bytes({0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xFF}) + std::string(0xFFFD, 'x') + jpeg().substr(2);
    // A segment length of 0xFFFF counts its own two length bytes, so 0xFFFD bytes of body follow
    // before the JPEG resumes without its start marker; the size must still be found that far in.
    EXPECT_EQ(ReadPictureSize(folder.write("far.jpg", large)), (PictureSize{300, 200}));
    EXPECT_EQ(ReadPictureSize(folder.file("missing.png")), std::nullopt);
    EXPECT_EQ(ReadPictureSize(folder.path()), std::nullopt);
    // A device is not a regular file, so it gives no size instead of being read.
    EXPECT_EQ(ReadPictureSize("/dev/zero"), std::nullopt);
}

} // namespace
} // namespace fretscape
