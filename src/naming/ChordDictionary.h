#pragma once
// The chords the namer knows: the chords of the chord library that ships with
// the program, each with its symbol and whether guitarists play it often,
// and the chords of the active chord set that the library lacks.

#include "core/ChordTable.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fretscape::naming {

struct ChordType {
    // The record's name, and the symbol written after the root ("" for major).
    std::string Name;
    std::string Symbol;
    // Bit n: the tone n semitones above the root.
    int Mask = 0;
    bool Common = false;
    // From the shipped library; others are written by their own name.
    bool Library = true;
};

// The chord library's table as the program carries it (built into it).
std::string_view LibraryTableText();
// The chord lines of a library table: "name | intervals | chord" with the
// optional "| symbol | common" (or "| rare"). The table is checked when the
// program is built; here lines that are not chords are passed over.
std::vector<ChordType> ReadLibraryChords(std::string_view table);

class ChordDictionary
{
public:
    ChordDictionary() = default;
    explicit ChordDictionary(std::vector<ChordType> types);
    // The shipped library's chords.
    static ChordDictionary Library();
    // The library with the chords (not scales) of an active chord set whose
    // interval sets it lacks, each set once.
    static ChordDictionary LibraryWith(const ChordTable &chordSet);

    const std::vector<ChordType> &types() const { return types_; }
    const ChordType &type(int i) const { return types_[static_cast<std::size_t>(i)]; }
    // The types of one interval set, in dictionary order.
    std::span<const int> TypesWithMask(int mask) const;
    // The type written with this symbol after the root, or -1.
    int TypeWithSymbol(std::string_view symbol) const;

private:
    void Index();

    std::vector<ChordType> types_;
    // Type numbers grouped by mask, as the chord table groups its records.
    std::vector<int> byMask_;
    std::array<int, 4097> maskStart_{};
};

} // namespace fretscape::naming
