// Any bytes read as the settings file: every value read as start-up reads
// it, then written back, must never crash, hang or read out of bounds.

#include "settings/SettingsFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    fretscape::ProfileFile file(text);
    const fretscape::SettingsValues values = fretscape::ReadSettingsValues(file, {});
    fretscape::WriteSettingsValues(file, values);
    const std::string written = file.Text();
    return written.empty() ? 1 : 0;
}
