// Any bytes read as the header of a note-button strip must never crash,
// hang or read out of bounds, and a size that is found is never 0.

#include "assets/PictureSize.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto found
        = fretscape::PictureSizeOf(std::string_view(reinterpret_cast<const char *>(data), size));
    if (found && (found->width <= 0 || found->height <= 0))
        std::abort();
    return 0;
}
