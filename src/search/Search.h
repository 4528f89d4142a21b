#pragma once
// The chord search and the polychord search: which records of the chord
// table contain the marked notes, in the order the lines are listed.

#include "core/ChordTable.h"
#include "search/ResultLines.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fretscape {

// Called after every few thousand steps of work while a search runs, so
// that a caller watching the clock can serve its window; false stops the
// search, keeping the lines found so far.
using KeepGoing = std::function<bool()>;

// The most lines a search lists: 128 MiB of entries, about 16.8 million
// lines. Far beyond what anyone reads, and the list's last growth (a copy
// of half of it) stays short enough to keep the window alive.
inline constexpr std::size_t SearchLineLimit = (std::size_t{128} << 20) / sizeof(ResultEntry);

enum class SearchEnd {
    Completed,
    // keepGoing returned false.
    Stopped,
    // The list held the limit and another line was found.
    LineLimit,
};

// Shown once when a search ends at the line limit; n is the number of lines listed.
std::string LineLimitMessage(long long n);

struct ChordSearchInput {
    // Pitch classes (0 = E) of the counted notes other than the tonic's and the bass's.
    int marked = 0;
    int tonicClass = -1;
    int bassClass = -1;
    // +N: N more notes, 0: exact intervals, -N: N fewer.
    int deviation = 0;
    bool exact = true;
    bool tonicAmongActive = true;
    bool allowBassChords = true;
    bool allowChords = true;
    bool allowScales = true;
};

// Appends the matches in discovery order: pass, bass, candidate value,
// root, table order. Ends early when keepGoing says so, or when `out` holds
// lineLimit lines and another is found.
SearchEnd ChordSearch(const ChordTable &table, const ChordSearchInput &input,
                      std::vector<ResultEntry> &out, const KeepGoing &keepGoing,
                      std::size_t lineLimit = SearchLineLimit);
SearchEnd ChordSearch(const ChordTable &table, const ChordSearchInput &input, ResultLines &out,
                      const KeepGoing &keepGoing, std::size_t lineLimit = SearchLineLimit);

struct PolychordInput {
    // Intervals above the tonic of every distinct marked letter; holds class 0.
    int mask = 1;
    int tonicClass = 0;
    // The two chords may not share a class.
    bool exact = true;
    bool allowChords = true;
    bool allowScales = true;
};

// Appends the pairs in discovery order: lower mask, lower record, upper
// mask, upper root, upper record. When the chords may share notes, a pair
// whose mirrored line ("upper / lower") occurs anywhere in the text listed
// so far is left out. Ends early as ChordSearch does.
SearchEnd PolychordSearch(const ChordTable &table, const PolychordInput &input,
                          std::vector<ResultEntry> &out, const KeepGoing &keepGoing,
                          std::size_t lineLimit = SearchLineLimit);
SearchEnd PolychordSearch(const ChordTable &table, const PolychordInput &input, ResultLines &out,
                          const KeepGoing &keepGoing, std::size_t lineLimit = SearchLineLimit);

// The text of a result line: "Cmaj7", "Cmaj7 / E", or "Cmajor / Dmajor".
std::string ResultLineText(const ChordTable &table, const ResultEntry &entry);

// Class c of the mask becomes class (c - t) mod 12.
constexpr int RotateDown(int mask, int t)
{
    t %= 12;
    return t == 0 ? mask & 0xFFF : ((mask >> t) | (mask << (12 - t))) & 0xFFF;
}

// Whether a record may be found with the switches "Allow chords" and "Allow scales".
constexpr bool Admitted(char flag, bool allowChords, bool allowScales)
{
    return (flag == 'Y' && allowChords) || (flag == 'N' && allowScales);
}

} // namespace fretscape
