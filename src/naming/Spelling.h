#pragma once
// Note names as guitarists write them in chord symbols. Pitch classes count
// semitones above C (C = 0 ... B = 11); interval sets are 12-bit masks with
// bit n for the tone n semitones above the root.

#include "core/Notes.h"

#include <optional>
#include <string>
#include <string_view>

namespace fretscape::naming {

using fretscape::PitchClassOf;

// The pitch classes an interval set sounds on a root.
inline constexpr int PitchClassesOf(int root, int mask)
{
    const int r = PitchClassOf(root);
    mask &= 0xfff;
    return ((mask << r) | (mask >> (12 - r))) & 0xfff;
}
// The other way: a set of pitch classes as intervals above a root (bit 0 = the root).
inline constexpr int IntervalsAbove(int pitchClasses, int root)
{
    const int r = PitchClassOf(root);
    pitchClasses &= 0xfff;
    return ((pitchClasses >> r) | (pitchClasses << (12 - r))) & 0xfff;
}

// True for a chord of a minor third and no major third (m, m7, dim, m7b5 ...).
bool IsMinorQuality(int mask);

// The root as written in its usual key: C Db D Eb E F F# G Ab A Bb B for
// major and dominant chords; C# Eb F# G# Bb (and the naturals) for minor ones.
std::string RootName(int rootPitchClass, int mask);
// A lone note, as a major root is written.
std::string NoteName(int pitchClass);
// The bass under a chord on rootName with this interval set, spelled in the
// chord's key: the letter its interval above the root takes (D/F#, not D/Gb).
std::string BassName(std::string_view rootName, int bassPitchClass, int rootPitchClass, int mask);

// The pitch class of a written note name ("C", "F#", "Bb", "Cb", "E#"), with
// the length read: the letter and at most one accidental ('#' or 'b').
struct ParsedNote {
    int pitchClass = 0;
    std::size_t length = 0;
};
std::optional<ParsedNote> ParseNoteName(std::string_view text);

} // namespace fretscape::naming
