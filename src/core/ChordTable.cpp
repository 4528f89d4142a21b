/*
 * Builds interval masks for chord records and indexes the records by mask. MaskOf turns a string
 * of interval letters into a bit set through IntervalLetters and BitValueTable. The constructor
 * stores the records and calls BuildChordMasks, which computes each record's mask and a
 * counting-sort index. RecordsWithMask can then hand out every record of one mask without a
 * search.
 */
#include "core/ChordTable.h"

namespace fretscape {

int IntervalCountOf(std::string_view intervals)
{
    // For example, "135" counts 2 and "1" counts 1.
    return intervals.size() == 1 ? 1 : static_cast<int>(intervals.size()) - 1;
}

IntervalMask MaskOf(std::string_view intervals)
{
    IntervalMask mask = 0;
    // Letters not in IntervalLetters are ignored, and a letter that occurs twice sets its bit only
    // once.
    for (std::size_t n = 0; n < IntervalLetters.size(); ++n) {
        if (intervals.find(IntervalLetters[n]) != std::string_view::npos)
            mask = static_cast<IntervalMask>(mask | BitValueTable[n]);
    }
    return mask;
}

std::vector<ChordRecord> BuiltInChordSet()
{
    struct Row {
        const char *intervals;
        const char *name;
        char flag;
    };
    // Several rows share an interval string, such as maj13 and major-scale with "1234567", so one
    // mask can name both a chord and a scale.
    static constexpr Row rows[] = {
        {"135", "major", 'Y'},
        {"1m5", "minor", 'Y'},
        {"135x", "7", 'Y'},
        {"1357", "maj7", 'Y'},
        {"1m56", "m6", 'Y'},
        {"1m5x", "m7", 'Y'},
        {"12m5x", "m9", 'Y'},
        {"1356", "maj6", 'Y'},
        {"1235x", "9", 'Y'},
        {"12345x", "11", 'Y'},
        {"123456x", "13", 'Y'},
        {"12356", "maj6/9", 'Y'},
        {"1m57", "m(maj7)", 'Y'},
        {"1ml", "dim", 'Y'},
        {"1mlx", "m7b5", 'Y'},
        {"1ml6", "dim7", 'Y'},
        {"1p35x", "7b9", 'Y'},
        {"1m35x", "7#9", 'Y'},
        {"13s", "aug", 'Y'},
        {"145", "sus4", 'Y'},
        {"15", "5", 'Y'},
        {"1235", "add9", 'Y'},
        {"1l", "(b5)", 'Y'},
        {"13l7", "maj7#4", 'Y'},
        {"145x", "7sus4", 'Y'},
        {"12m56", "m6/9", 'Y'},
        {"1m5sx", "m7b6", 'Y'},
        {"1345", "add4", 'Y'},
        {"12m5", "madd9", 'Y'},
        {"12357", "maj9", 'Y'},
        {"1pm5x", "m7b9", 'Y'},
        {"1pmlx", "m7b5b9", 'Y'},
        {"123457", "maj11", 'Y'},
        {"12m45x", "m11", 'Y'},
        {"123l57", "maj9#11", 'Y'},
        {"1234567", "maj13", 'Y'},
        {"12m456x", "m13", 'Y'},
        {"13567", "maj7/6", 'Y'},
        {"13sx", "7#5", 'Y'},
        {"13s7", "maj7#5", 'Y'},
        {"12m57", "m(maj9)", 'Y'},
        {"1p3sx", "7b9#5", 'Y'},
        {"1msx", "m7#5", 'Y'},
        {"13lx", "7#4", 'Y'},
        {"13l", "majb5", 'Y'},
        {"125", "sus2", 'Y'},
        {"1234567", "major-scale", 'N'},
        {"12m456x", "dorian-mode", 'N'},
        {"1pm45sx", "phrygian", 'N'},
        {"123l567", "lydian", 'N'},
        {"123456x", "mixolydian", 'N'},
        {"12m45sx", "aeolian", 'N'},
        {"1pm4lsx", "locrian", 'N'},
        {"1m45x", "minor-pentatonic", 'N'},
        {"12356", "major-pentatonic", 'N'},
        {"1m4l5x", "blues-scale", 'N'},
        {"12m4567", "melodic-minor", 'N'},
        {"12m45s7", "harmonic-minor", 'N'},
        {"123lsx", "whole-scale", 'N'},
        {"12m4ls67", "whole/half-scale", 'N'},
        {"1pm3l56x", "half/whole-scale", 'N'},
    };
    std::vector<ChordRecord> records;
    records.reserve(std::size(rows));
    for (const Row &row : rows) {
        const std::string intervals = row.intervals;
        // Every row has at least two letters, so length minus one agrees with IntervalCountOf.
        records.push_back({intervals, static_cast<int>(intervals.size()) - 1, row.name, row.flag});
    }
    return records;
}

ChordTable::ChordTable(std::vector<ChordRecord> records) : records_(std::move(records))
{
    BuildChordMasks();
}

void ChordTable::BuildChordMasks()
{
    // Masks are taken as 12-bit values below 4096. count[m + 1] holds how many records have mask
    // m, so the prefix sums make maskStart_[m] the first slot of mask m and maskStart_[4096] the
    // record count.
    constexpr std::size_t maskValues = 4096;
    masks_.assign(records_.size(), 0);
    std::vector<std::size_t> count(maskValues + 1, 0);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        masks_[i] = MaskOf(records_[i].Intervals);
        ++count[static_cast<std::size_t>(masks_[i]) + 1];
    }
    maskStart_.assign(maskValues + 1, 0);
    for (std::size_t m = 1; m <= maskValues; ++m)
        maskStart_[m] = maskStart_[m - 1] + count[m];
    byMask_.assign(records_.size(), 0);
    // Filling the slots in table order keeps the records of one mask in table order. For example,
    // in the built-in set records 36 (maj13) and 47 (major-scale) share a mask, and 36 comes first
    // among that mask's numbers.
    std::vector<std::size_t> next(maskStart_.begin(), maskStart_.end() - 1);
    for (std::size_t i = 0; i < records_.size(); ++i)
        byMask_[next[static_cast<std::size_t>(masks_[i])]++] = static_cast<int>(i) + 1;
}

} // namespace fretscape
