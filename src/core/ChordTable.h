#pragma once
// The active chord set: records of interval letters, a name and a flag that
// tells a chord ("Y") from a scale ("N"), with one interval mask per record
// so that the searches compare numbers, never strings.

#include "core/Notes.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace fretscape {

struct ChordRecord {
    std::string Intervals;
    int IntervalCount = 0;
    std::string Name;
    char ChordFlag = 'Y';
};

// Length minus one, except that a one-letter record counts 1.
int IntervalCountOf(std::string_view intervals);

// Bit n set when the interval letter of n semitones occurs in the string.
IntervalMask MaskOf(std::string_view intervals);

// The 61 chords and scales every copy of the program knows.
std::vector<ChordRecord> BuiltInChordSet();

// The whole table is replaced at once; records are numbered from 1.
class ChordTable
{
public:
    ChordTable() : ChordTable(std::vector<ChordRecord>{}) { }
    explicit ChordTable(std::vector<ChordRecord> records);

    int ChordCount() const { return static_cast<int>(records_.size()); }
    // Record i, 1-based.
    const ChordRecord &record(int i) const { return records_[static_cast<std::size_t>(i - 1)]; }
    IntervalMask mask(int i) const { return masks_[static_cast<std::size_t>(i - 1)]; }
    const std::vector<ChordRecord> &records() const { return records_; }

    // The numbers of the records whose mask is this 12-bit value, in table order.
    std::span<const int> RecordsWithMask(int mask) const
    {
        const auto m = static_cast<std::size_t>(mask);
        return {byMask_.data() + maskStart_[m], byMask_.data() + maskStart_[m + 1]};
    }

private:
    void BuildChordMasks();

    std::vector<ChordRecord> records_;
    std::vector<IntervalMask> masks_;
    // Record numbers grouped by mask: those of mask m are byMask_[maskStart_[m] .. maskStart_[m +
    // 1]).
    std::vector<int> byMask_;
    std::vector<std::size_t> maskStart_;
};

} // namespace fretscape
