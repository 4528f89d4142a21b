#pragma once
// Note-button configuration files and their strips, written for a test.

#include "core/Fretboard.h"

#include <cstdint>
#include <string>
#include <utility>

namespace fretscape::test {

namespace detail {
inline void putLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
} // namespace detail

// A 24-bit BMP file of the size, all white.
inline std::string BmpPicture(int width, int height)
{
    const auto rowBytes = static_cast<std::uint32_t>((3 * width + 3) / 4 * 4);
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::string out = "BM";
    detail::putLittleEndian(out, 54 + pixelBytes, 4);
    detail::putLittleEndian(out, 0, 4);
    detail::putLittleEndian(out, 54, 4); // where the pixels start
    detail::putLittleEndian(out, 40, 4); // the header's size
    detail::putLittleEndian(out, static_cast<std::uint32_t>(width), 4);
    detail::putLittleEndian(out, static_cast<std::uint32_t>(height), 4);
    detail::putLittleEndian(out, 1, 2); // planes
    detail::putLittleEndian(out, 24, 2); // bits per pixel
    for (int i = 0; i < 6; ++i)
        detail::putLittleEndian(out, 0, 4);
    out.append(pixelBytes, '\xFF');
    return out;
}

// The start of a PNG file declaring the size; no pixels follow.
inline std::string PngHeader(std::uint32_t width, std::uint32_t height)
{
    std::string out = "\x89PNG\r\n\x1A\n";
    out += std::string("\0\0\0\x0D", 4) + "IHDR";
    for (const std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>((v >> shift) & 0xFF);
    out += std::string("\x08\x02\0\0\0", 5);
    return out;
}

// The built-in places moved by (dx, dy).
inline NeckGrid<ButtonPlace> ShiftedPlaces(int dx, int dy)
{
    NeckGrid<ButtonPlace> places;
    for (int string = 1; string <= StringCount; ++string) {
        for (int fret = 0; fret < FretCount; ++fret) {
            const ButtonPlace p = BuiltInButtonPlaces[static_cast<std::size_t>(fret)]
                                                     [static_cast<std::size_t>(string - 1)];
            places.at(string, fret)
                = {static_cast<std::int16_t>(p.x + dx), static_cast<std::int16_t>(p.y + dy)};
        }
    }
    return places;
}

// Position value lines fret by fret, string 6 first, x before y, with the
// text between every two lines.
inline std::string PositionLines(const NeckGrid<ButtonPlace> &places,
                                 const std::string &between = "")
{
    std::string out;
    for (int fret = 0; fret < FretCount; ++fret) {
        for (int string = StringCount; string >= 1; --string) {
            const ButtonPlace p = places.at(string, fret);
            const std::string key = "F" + std::to_string(fret) + "S" + std::to_string(string);
            for (const auto &[axis, value] : {std::pair{"X=", p.x}, std::pair{"Y=", p.y}}) {
                if (!out.empty())
                    out += between;
                out += key + axis + std::to_string(value) + "\n";
            }
        }
    }
    return out;
}

// The four sections of a configuration file, each with its header.
struct ButtonSetSections {
    explicit ButtonSetSections(const NeckGrid<ButtonPlace> &places)
        : positions("[Positions]\n" + PositionLines(places))
    {
    }

    std::string source = "[Button source file]\nBitmap=strip.bmp\n";
    std::string size = "[Size]\nButtonDimX=19\nButtonDimY=20\n";
    std::string mask = "[Mask Colour]\nRed=255\nGreen=0\nBlue=255\n";
    std::string positions;

    std::string text() const { return source + size + mask + positions; }
    std::string reversed() const { return positions + size + mask + source; }
};

} // namespace fretscape::test
