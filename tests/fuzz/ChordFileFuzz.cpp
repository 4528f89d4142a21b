// Any bytes read as a chord file: records, masks and the driver's listing
// must never crash, hang or read out of bounds.

#include "chordfiles/ChordFile.h"
#include "core/Text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    fretscape::ChordTable table(fretscape::ParseChordFile(bytes));
    std::size_t sum = 0;
    for (int i = 1; i <= table.ChordCount(); ++i) {
        const fretscape::ChordRecord &r = table.record(i);
        sum += static_cast<std::size_t>(table.mask(i)) + r.Name.size() + r.Intervals.size();
        // Every name read goes back into the file's code page unchanged.
        if (!fretscape::Utf8ToCp1252(r.Name))
            __builtin_trap();
        const fretscape::ChordFileRecord again
            = fretscape::EncodeChordRecord(r.Name, r.Intervals, r.ChordFlag);
        sum += static_cast<unsigned char>(again[0]);
    }
    return sum == 0xFFFFFFFF ? 1 : 0;
}
