#pragma once
// Note letters, interval letters and the small pure helpers over them.
// A note letter is one character naming a pitch class counted in semitones
// above E ("E" = 0 ... "e" = 11, lower case for flats); an interval letter
// names the distance above a tonic ("1" = 0 ... "7" = 11).

#include <array>
#include <cstdint>
#include <string_view>

namespace fretscape {

using NoteLetter = char;
using IntervalLetter = char;
using IntervalMask = std::int16_t;

// Pitch classes in semitone order from E.
inline constexpr std::array<NoteLetter, 12> NoteLetters
    = {'E', 'F', 'g', 'G', 'a', 'A', 'b', 'B', 'C', 'd', 'D', 'e'};
// Interval letters in semitone order from the tonic.
inline constexpr std::array<IntervalLetter, 12> IntervalLetters
    = {'1', 'p', '2', 'm', '3', '4', 'l', '5', 's', '6', 'x', '7'};

// Entry i is 2^i; entry 15 is the bit pattern of bit 15 in a signed 16-bit value.
inline constexpr std::array<std::int16_t, 16> BitValueTable
    = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, -32768};

// Twelve names from any pitch class k are entries k .. k + 11, without wrapping.
inline constexpr std::array<std::string_view, 23> NoteNameTable
    = {"E", "F", "Gb", "G", "Ab", "A", "Bb", "B", "C", "Db", "D", "Eb",
       "E", "F", "Gb", "G", "Ab", "A", "Bb", "B", "C", "Db", "D"};

// Semitones above E, 0..11; 0 for anything that is not a note letter.
int NoteSemitone(NoteLetter letter);
// 1..12 in semitone order; 0 for anything that is not a note letter.
int NoteRank(NoteLetter letter);
// "Gb", "Ab", "Bb", "Db", "Eb" for the flats; any other letter as itself.
std::string_view NoteDisplayName(NoteLetter letter);
// 1..12 in semitone order; 0 for anything that is not an interval letter.
int IntervalRank(IntervalLetter letter);
// "b2", "b3", "b5", "b6", "b7" for "p", "m", "l", "s", "x"; any other letter as itself.
std::string_view IntervalDisplayName(IntervalLetter letter);
// The interval letter of ((pitch of to) - (pitch of from)) reduced to 0..11.
IntervalLetter IntervalBetween(int fromPosition, int toPosition);

// A pitch or a count of semitones reduced to 0..11, negative ones too.
constexpr int PitchClassOf(int semitones)
{
    return ((semitones % 12) + 12) % 12;
}

// The letter of a pitch class (any integer, reduced modulo 12).
constexpr NoteLetter NoteLetterOf(int semitone)
{
    return NoteLetters[static_cast<std::size_t>(PitchClassOf(semitone))];
}
constexpr IntervalLetter IntervalLetterOf(int semitones)
{
    return IntervalLetters[static_cast<std::size_t>(PitchClassOf(semitones))];
}

} // namespace fretscape
