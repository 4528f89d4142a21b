#pragma once
// The lines of a search's result list, kept small: a search may list
// millions of them, and the window holds them all while it shows a few.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fretscape {

// One line of search results: the record(s) and the roots it matched with.
struct ResultEntry {
    std::int16_t ChordIndex = 0;
    // 0 for a chord search line; the upper chord of a polychord.
    std::int16_t SecondChordIndex = 0;
    std::int16_t TonicClass = 0;
    // The bass of a slash chord (-1 for none); a polychord's upper root.
    std::int16_t BassClass = -1;
    bool operator==(const ResultEntry &) const = default;
};

// The entries in three bytes each. A chord line holds its record, root and
// bass; a polychord line its upper record and root, while the lower record
// and root, the same for long runs of lines, are kept once per run. Record
// numbers run from 0 to 32767 and classes from -1 (a bass) or 0 to 11, as
// the searches make them.
class ResultLines
{
public:
    std::size_t size() const { return bytes_.size() / LineBytes; }
    bool empty() const { return bytes_.empty(); }
    // Room for so many lines, taken now and used as they come.
    void reserve(std::size_t lines) { bytes_.reserve(lines * LineBytes); }
    std::size_t capacity() const { return bytes_.capacity() / LineBytes; }
    void clear();

    void push_back(const ResultEntry &entry);
    ResultEntry operator[](std::size_t line) const;

private:
    static constexpr std::size_t LineBytes = 3;
    static constexpr std::uint32_t PolychordBit = 1u << 23;

    struct Run {
        // The first line of the run.
        std::uint32_t first = 0;
        std::int16_t lower = 0;
        std::int16_t root = 0;
    };

    std::vector<std::uint8_t> bytes_;
    // Lower chords of polychord lines, in line order.
    std::vector<Run> runs_;
};

} // namespace fretscape
