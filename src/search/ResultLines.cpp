#include "search/ResultLines.h"

#include <algorithm>

namespace fretscape {

namespace {

// Fields of a line: the record in the low 15 bits, then a class in 4 bits
// and another (plus one, for the bass's -1) in 4 bits; the top bit tells a
// polychord line.
std::uint32_t field(int value, int bits)
{
    return static_cast<std::uint32_t>(value) & ((1u << bits) - 1);
}

} // namespace

void ResultLines::clear()
{
    bytes_.clear();
    runs_.clear();
}

void ResultLines::push_back(const ResultEntry &e)
{
    const auto line = static_cast<std::uint32_t>(size());
    std::uint32_t word = 0;
    if (e.SecondChordIndex != 0) {
        word = PolychordBit | field(e.SecondChordIndex, 15) | field(e.BassClass, 4) << 15;
        // The previous line's polychord bit is in its last byte: no need to decode it.
        const bool afterPolychord = !bytes_.empty() && (bytes_.back() & (PolychordBit >> 16)) != 0;
        const bool sameRun = afterPolychord && !runs_.empty() && runs_.back().lower == e.ChordIndex
            && runs_.back().root == e.TonicClass;
        if (!sameRun)
            runs_.push_back({line, e.ChordIndex, e.TonicClass});
    } else {
        word = field(e.ChordIndex, 15) | field(e.TonicClass, 4) << 15
            | field(e.BassClass + 1, 4) << 19;
    }
    bytes_.push_back(static_cast<std::uint8_t>(word));
    bytes_.push_back(static_cast<std::uint8_t>(word >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(word >> 16));
}

ResultEntry ResultLines::operator[](std::size_t line) const
{
    const std::uint8_t *b = bytes_.data() + line * LineBytes;
    const std::uint32_t word = b[0] | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16;
    ResultEntry e;
    if ((word & PolychordBit) == 0) {
        e.ChordIndex = static_cast<std::int16_t>(word & 0x7FFF);
        e.TonicClass = static_cast<std::int16_t>(word >> 15 & 0xF);
        e.BassClass = static_cast<std::int16_t>(static_cast<int>(word >> 19 & 0xF) - 1);
        return e;
    }
    // The last run that starts at or before the line.
    const auto run = std::upper_bound(runs_.begin(), runs_.end(), line,
                                      [](std::size_t l, const Run &r) { return l < r.first; });
    e.ChordIndex = std::prev(run)->lower;
    e.TonicClass = std::prev(run)->root;
    e.SecondChordIndex = static_cast<std::int16_t>(word & 0x7FFF);
    e.BassClass = static_cast<std::int16_t>(word >> 15 & 0xF);
    return e;
}

} // namespace fretscape
