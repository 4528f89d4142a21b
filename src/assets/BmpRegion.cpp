/*
 * Builds an in-memory BMP file holding only the top-left corner of the picture in a file. It reads
 * the headers, masks and palette whole, then seeks to each kept row and reads only the bytes that
 * hold kept pixels. It then patches the size fields of the copied headers to match the cut. Any
 * header it does not understand, or any short read, gives nothing.
 */
#include "assets/BmpRegion.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>

namespace fretscape {

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
// Uncompressed: plain rows, or rows with channel masks.
constexpr std::uint32_t Rgb = 0, BitFields = 3, AlphaBitFields = 6;

// Reads a little-endian number of 2 or 4 bytes at offset at; the caller keeps at + bytes within b.
std::uint32_t get(const std::string &b, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return value;
}

void put(std::string &b, std::size_t at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// BMP rows are padded to whole 4-byte words. Example: 19 pixels at 24 bits are 456 bits, so (456 +
// 31) / 32 * 4 = 60 bytes, of which 57 hold pixels.
std::uint64_t rowBytes(std::uint64_t width, std::uint32_t bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

} // namespace

std::optional<std::string> BmpRegion(const std::string &path, int width, int height)
{
    std::ifstream in(path, std::ios::binary);
    // The 14-byte file header, plus the first 4 bytes of the info header, which give its size.
    std::string head(FileHeaderSize + 4, '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size())) || head[0] != 'B'
        || head[1] != 'M')
        return std::nullopt;
    const std::uint32_t pixelsAt = get(head, 10, 4);
    const std::uint32_t infoSize = get(head, 14, 4);
    // The pixel offset must lie past both headers and is capped at 1 MiB, which bounds the buffer
    // resized below.
    if (infoSize < CoreHeaderSize || pixelsAt < FileHeaderSize + infoSize || pixelsAt > (1u << 20))
        return std::nullopt;
    // The headers, the masks and the palette: everything before the pixels.
    head.resize(pixelsAt);
    if (!in.read(head.data() + FileHeaderSize + 4,
                 static_cast<std::streamsize>(pixelsAt - FileHeaderSize - 4)))
        return std::nullopt;

    // A 12-byte core header holds unsigned 16-bit width and height at 18 and 20 and the bit count
    // at 24. Larger headers hold signed 32-bit width and height at 18 and 22, the bit count at 28
    // and the compression at 30.
    const bool core = infoSize == CoreHeaderSize;
    const int sizeBytes = core ? 2 : 4;
    const std::int64_t w = core ? get(head, 18, 2) : static_cast<std::int32_t>(get(head, 18, 4));
    const std::int64_t h = core ? get(head, 20, 2) : static_cast<std::int32_t>(get(head, 22, 4));
    const std::uint32_t bits = get(head, core ? 24 : 28, 2);
    const std::uint32_t compression = core ? Rgb : get(head, 30, 4);
    const bool uncompressed
        = compression == Rgb || compression == BitFields || compression == AlphaBitFields;
    const bool knownDepth
        = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    // The most negative int32 height is refused because its negation has no int32 value.
    if (!uncompressed || !knownDepth || w <= 0 || h == 0
        || h == std::numeric_limits<std::int32_t>::min())
        return std::nullopt;

    // A positive height stores rows bottom-up; a negative one stores them top-down.
    const bool bottomUp = h > 0;
    const std::int64_t rows = bottomUp ? h : -h;
    const int keptWidth = static_cast<int>(std::min<std::int64_t>(w, width));
    const int keptRows = static_cast<int>(std::min<std::int64_t>(rows, height));
    const std::uint64_t stride = rowBytes(static_cast<std::uint64_t>(w), bits);
    const std::uint64_t keptStride = rowBytes(static_cast<std::uint64_t>(keptWidth), bits);
    // used is the byte count of the kept pixels, rounded up. Example: 19 pixels at 1 bit give (19
    // + 7) / 8 = 3 bytes in a 4-byte padded row; the padding stays zero.
    const std::uint64_t used = (static_cast<std::uint64_t>(keptWidth) * bits + 7) / 8;

    // The rows shown are the first of the picture: at the end of a bottom-up file.
    const std::uint64_t firstRow = bottomUp ? static_cast<std::uint64_t>(rows - keptRows) : 0;
    std::string pixels(keptStride * static_cast<std::uint64_t>(keptRows), '\0');
    for (int r = 0; r < keptRows; ++r) {
        in.seekg(static_cast<std::streamoff>(pixelsAt + (firstRow + r) * stride));
        if (!in.read(pixels.data() + r * keptStride, static_cast<std::streamsize>(used)))
            return std::nullopt;
    }

    // head is exactly pixelsAt bytes long, so the pixel offset stored at byte 10 stays right.
    std::string out = head + pixels;
    // The new file size goes at byte 2, the width in the header's own field size, and the height
    // with its original sign so the row order is kept. The image size at byte 34 exists only in
    // headers of 40 bytes or more.
    put(out, 2, static_cast<std::uint32_t>(out.size()), 4);
    put(out, 18, static_cast<std::uint32_t>(keptWidth), sizeBytes);
    const std::int32_t keptHeight = bottomUp ? keptRows : -keptRows;
    put(out, core ? 20 : 22, static_cast<std::uint32_t>(keptHeight), sizeBytes);
    if (!core && infoSize >= InfoHeaderSize)
        put(out, 34, static_cast<std::uint32_t>(pixels.size()), 4);
    return out;
}

} // namespace fretscape
