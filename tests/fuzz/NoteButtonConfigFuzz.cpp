// Any bytes read as a note-button configuration file must never crash, hang
// or read out of bounds, and a file that is taken must describe a whole set.

#include "assets/NoteButtonConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string folder = "/sets/";
    // The strip exists whenever it is named, so that the later sections are reached.
    const auto result = fretscape::ParseNoteButtonConfig(
        text, folder, [&](const std::string &path) { return path.size() > folder.size(); });
    if (const auto *error = std::get_if<fretscape::NoteButtonConfigError>(&result)) {
        if (error->Message.empty())
            std::abort();
        return 0;
    }
    const auto &config = std::get<fretscape::NoteButtonConfig>(result);
    if (config.ButtonWidth < 1 || config.ButtonWidth > 255 || config.ButtonHeight < 1
        || config.ButtonHeight > 255 || config.BitmapPath.size() <= folder.size())
        std::abort();
    const auto messages = fretscape::StripSizeMessages(config.BitmapPath, config.ButtonWidth,
                                                       config.ButtonHeight, 228, 200);
    if (messages.size()
        != (fretscape::StripFits(config.ButtonWidth, config.ButtonHeight, 228, 200) ? 0u : 2u))
        std::abort();
    // The same bytes as the strip's header: no picture, any size.
    for (const std::string &m :
         fretscape::StripMessages(config.BitmapPath, config.ButtonWidth, config.ButtonHeight,
                                  fretscape::PictureSizeOf(text))) {
        if (m.empty())
            std::abort();
    }
    return 0;
}
