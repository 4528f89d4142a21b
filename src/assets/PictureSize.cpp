#include "assets/PictureSize.h"

#include "core/Files.h"

#include <cstdint>
#include <fstream>
#include <limits>

namespace fretscape {

namespace {

// Reads bytes at any offset, from memory or from a file.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // Up to count bytes from offset; fewer at the end.
    virtual std::string read(std::uint64_t offset, std::size_t count) = 0;
};

class MemoryBytes final : public ByteSource
{
public:
    explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) { }
    std::string read(std::uint64_t offset, std::size_t count) override
    {
        if (offset >= bytes_.size())
            return {};
        return std::string(bytes_.substr(static_cast<std::size_t>(offset), count));
    }

private:
    std::string_view bytes_;
};

class FileBytes final : public ByteSource
{
public:
    explicit FileBytes(const std::string &path) : in_(path, std::ios::binary) { }
    bool good() const { return in_.is_open(); }
    std::string read(std::uint64_t offset, std::size_t count) override
    {
        in_.clear();
        if (offset > static_cast<std::uint64_t>(std::numeric_limits<std::streamoff>::max())
            || !in_.seekg(static_cast<std::streamoff>(offset)))
            return {};
        std::string out(count, '\0');
        in_.read(out.data(), static_cast<std::streamsize>(count));
        out.resize(static_cast<std::size_t>(in_.gcount()));
        return out;
    }

private:
    std::ifstream in_;
};

std::uint32_t byteAt(std::string_view s, std::size_t i)
{
    return static_cast<unsigned char>(s[i]);
}
std::uint32_t bigEndian16(std::string_view s, std::size_t i)
{
    return byteAt(s, i) << 8 | byteAt(s, i + 1);
}
std::uint32_t bigEndian32(std::string_view s, std::size_t i)
{
    return bigEndian16(s, i) << 16 | bigEndian16(s, i + 2);
}
std::uint32_t littleEndian16(std::string_view s, std::size_t i)
{
    return byteAt(s, i) | byteAt(s, i + 1) << 8;
}
std::uint32_t littleEndian32(std::string_view s, std::size_t i)
{
    return littleEndian16(s, i) | littleEndian16(s, i + 2) << 16;
}

std::optional<PictureSize> sizeOf(std::uint64_t width, std::uint64_t height)
{
    constexpr std::uint64_t most = std::numeric_limits<int>::max();
    if (width == 0 || height == 0 || width > most || height > most)
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> pngSize(std::string_view head)
{
    if (head.size() < 24 || head.substr(12, 4) != "IHDR")
        return std::nullopt;
    return sizeOf(bigEndian32(head, 16), bigEndian32(head, 20));
}

std::optional<PictureSize> gifSize(std::string_view head)
{
    if (head.size() < 10)
        return std::nullopt;
    return sizeOf(littleEndian16(head, 6), littleEndian16(head, 8));
}

std::optional<PictureSize> bmpSize(std::string_view head)
{
    if (head.size() < 26)
        return std::nullopt;
    const std::uint32_t headerSize = littleEndian32(head, 14);
    if (headerSize == 12)
        return sizeOf(littleEndian16(head, 18), littleEndian16(head, 20));
    if (headerSize < 40)
        return std::nullopt;
    const auto width = static_cast<std::int32_t>(littleEndian32(head, 18));
    // A negative height means the rows are stored top down.
    const auto height
        = static_cast<std::int64_t>(static_cast<std::int32_t>(littleEndian32(head, 22)));
    if (width <= 0)
        return std::nullopt;
    return sizeOf(static_cast<std::uint64_t>(width),
                  static_cast<std::uint64_t>(height < 0 ? -height : height));
}

bool isFrameHeader(std::uint32_t marker)
{
    // SOF0..SOF15, but not DHT, JPG and DAC, which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Real files hold a few dozen segments; junk must not keep the walk going.
constexpr int MostJpegSteps = 65536;

// Walks the segments up to the first frame header, which holds the size.
std::optional<PictureSize> jpegSize(ByteSource &source)
{
    std::uint64_t at = 2;
    for (int step = 0; step < MostJpegSteps; ++step) {
        const std::string marker = source.read(at, 2);
        if (marker.size() < 2 || byteAt(marker, 0) != 0xFF)
            return std::nullopt;
        const std::uint32_t code = byteAt(marker, 1);
        if (code == 0xFF) { // fill byte before a marker
            at += 1;
            continue;
        }
        at += 2;
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7))
            continue; // markers without a segment
        if (code == 0xD8 || code == 0xD9 || code == 0xDA)
            return std::nullopt; // a second start, the end, or the data before any frame
        const std::string segment = source.read(at, 7);
        if (segment.size() < 2)
            return std::nullopt;
        const std::uint32_t length = bigEndian16(segment, 0);
        if (length < 2)
            return std::nullopt;
        if (isFrameHeader(code)) {
            if (segment.size() < 7)
                return std::nullopt;
            return sizeOf(bigEndian16(segment, 5), bigEndian16(segment, 3));
        }
        at += length;
    }
    return std::nullopt;
}

std::optional<PictureSize> sizeFrom(ByteSource &source)
{
    const std::string head = source.read(0, 32);
    const std::string_view h = head;
    if (h.starts_with("\x89PNG\r\n\x1A\n"))
        return pngSize(h);
    if (h.starts_with("GIF87a") || h.starts_with("GIF89a"))
        return gifSize(h);
    if (h.starts_with("BM"))
        return bmpSize(h);
    if (h.starts_with("\xFF\xD8"))
        return jpegSize(source);
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> ReadPictureSize(const std::string &path)
{
    // Only a regular file: a FIFO or a device named by mistake must not hang the program.
    if (path.find('\0') != std::string::npos || !ReadableFileLength(path))
        return std::nullopt;
    FileBytes file(path);
    if (!file.good())
        return std::nullopt;
    return sizeFrom(file);
}

std::optional<PictureSize> PictureSizeOf(std::string_view bytes)
{
    MemoryBytes memory(bytes);
    return sizeFrom(memory);
}

} // namespace fretscape
