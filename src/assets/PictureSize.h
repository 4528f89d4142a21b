#pragma once
// The size a picture file declares in its header, read without decoding the
// picture: enough to judge a note-button strip before any pixel is loaded.

#include <optional>
#include <string>
#include <string_view>

namespace fretscape {

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize &) const = default;
};

// A BMP, PNG, GIF or JPEG file's width and height; nothing for any other
// file, a header that cannot be read, or a size of 0.
std::optional<PictureSize> ReadPictureSize(const std::string &path);

// The same, from the first bytes of a file (all of them where a JPEG keeps
// its size far in).
std::optional<PictureSize> PictureSizeOf(std::string_view bytes);

} // namespace fretscape
