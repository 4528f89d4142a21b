// Any bytes read as the settings file: every key applied as start-up applies
// it, then written back, must never crash, hang or read out of bounds.

#include "app/Model.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    fretscape::SilentFrontend frontend;
    fretscape::Model model(frontend);
    const fretscape::ProfileFile file(text);
    model.ReadSettings(file);
    const std::string written = model.SettingsFile(file).Text();
    return written.empty() ? 1 : 0;
}
