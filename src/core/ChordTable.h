#pragma once
// The active chord set: records of interval letters, a name and a flag that
// tells a chord ("Y") from a scale ("N"), with one interval mask per record
// so that the searches compare numbers, never strings.

#include "core/Notes.h"

#include <array>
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
    ChordTable() = default;
    explicit ChordTable(std::vector<ChordRecord> records);

    int ChordCount() const { return static_cast<int>(records_.size()); }
    // Record i, 1-based.
    const ChordRecord &record(int i) const { return records_[static_cast<std::size_t>(i - 1)]; }
    IntervalMask mask(int i) const { return masks_[static_cast<std::size_t>(i - 1)]; }
    const std::vector<ChordRecord> &records() const { return records_; }

private:
    void BuildChordMasks();

    std::vector<ChordRecord> records_;
    std::vector<IntervalMask> masks_;
};

} // namespace fretscape
