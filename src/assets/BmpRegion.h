#pragma once
// The top-left part of an uncompressed BMP picture, read without the rest:
// a picture of any size costs no more than the part shown.

#include <optional>
#include <string>

namespace fretscape {

// A BMP file holding only the top-left width x height pixels (or fewer, for
// a smaller picture) of the picture in the file; nothing when the file is
// not an uncompressed BMP this can cut (the caller then reads it whole).
std::optional<std::string> BmpRegion(const std::string &path, int width, int height);

} // namespace fretscape
