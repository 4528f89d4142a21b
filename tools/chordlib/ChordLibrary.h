#pragma once
// The chord library's table: one record a line, "name | intervals | chord"
// or "name | intervals | scale", with "//" starting a comment. A chord line
// may go on with "| symbol | common" (or "| rare"): how guitarists write it
// after the root, and whether it is played often. The table is read and
// checked here; the two chord files are built from what passes.

#include <string>
#include <string_view>
#include <vector>

namespace fretscape::chordlib {

inline constexpr const char *ChordFileName = "Chords.cho";
inline constexpr const char *ScaleFileName = "Scales.cho";
// The width of a chord file's name field.
inline constexpr std::size_t MaxNameLength = 20;

struct Entry {
    std::string Name;
    std::string Intervals;
    bool Chord = true;
    int Line = 0;
    // A chord line without the two optional columns is written by its name and is rare.
    std::string Symbol;
    bool Common = false;
};

struct Problem {
    int Line = 0;
    std::string Text;
};

struct Table {
    std::vector<Entry> Entries;
    std::vector<Problem> Problems;
};

// Every entry that passes, and a problem for every line that does not: a
// line not of three fields, a name empty, longer than the name field or not
// printable ASCII, a kind other than "chord" or "scale", intervals with a
// letter that is not an interval letter, out of rising order or repeated, or
// without the root "1", and a set of intervals or a name that an earlier
// line of the same file holds already; in the optional columns, a symbol
// that is not printable ASCII without blanks or that an earlier chord has,
// and a mark other than "common" or "rare".
Table ReadTable(std::string_view text);

// The chord file of the chords (or of the scales) of the entries, in their order.
std::string FileBytes(const std::vector<Entry> &entries, bool chords);

} // namespace fretscape::chordlib
