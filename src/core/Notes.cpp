/*
 * Implements the note and interval letter helpers: ranks and semitones are found by scanning the
 * twelve-letter alphabets, and display names spell out the flats. Other letters come back as
 * one-character views into a static table of all 256 byte values, so the result stays valid after
 * the call. IntervalBetween turns two board positions into pitches and names their difference.
 */
#include "core/Notes.h"

#include "core/Fretboard.h"

namespace fretscape {

namespace {

// Index of the letter in a 12-letter alphabet, or -1.
int indexIn(const std::array<char, 12> &alphabet, char letter)
{
    // A linear scan over twelve letters, returning the first match.
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        if (alphabet[i] == letter)
            return static_cast<int>(i);
    }
    return -1;
}

// Every byte value once, so that a letter can be returned as a one-character view.
constexpr std::array<char, 256> makeAllBytes()
{
    // AllBytes[i] holds byte i, so a pointer into it gives a stable one-character string for any
    // letter.
    std::array<char, 256> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i);
    return bytes;
}
constexpr std::array<char, 256> AllBytes = makeAllBytes();

std::string_view asText(char letter)
{
    // The unsigned char cast maps negative char values to 128..255 instead of a negative index.
    return {&AllBytes[static_cast<unsigned char>(letter)], 1};
}

} // namespace

int NoteSemitone(NoteLetter letter)
{
    const int i = indexIn(NoteLetters, letter);
    // An unknown letter counts as E, semitone 0.
    return i < 0 ? 0 : i;
}

int NoteRank(NoteLetter letter)
{
    // The -1 for an unknown letter becomes rank 0; 'E' becomes 1.
    return indexIn(NoteLetters, letter) + 1;
}

std::string_view NoteDisplayName(NoteLetter letter)
{
    switch (letter) {
    // The five lower-case letters are the flats; every other letter, including the naturals, is
    // returned as itself through asText.
    case 'g': return "Gb";
    case 'a': return "Ab";
    case 'b': return "Bb";
    case 'd': return "Db";
    case 'e': return "Eb";
    default: return asText(letter);
    }
}

int IntervalRank(IntervalLetter letter)
{
    return indexIn(IntervalLetters, letter) + 1;
}

std::string_view IntervalDisplayName(IntervalLetter letter)
{
    switch (letter) {
    // The five lower-case interval letters are the flattened ones.
    case 'p': return "b2";
    case 'm': return "b3";
    case 'l': return "b5";
    case 's': return "b6";
    case 'x': return "b7";
    default: return asText(letter);
    }
}

IntervalLetter IntervalBetween(int fromPosition, int toPosition)
{
    const int from = PitchOf(StringOf(fromPosition), FretOf(fromPosition));
    const int to = PitchOf(StringOf(toPosition), FretOf(toPosition));
    // IntervalLetterOf reduces the difference modulo 12, so order matters: from pitch 5 to pitch 2
    // gives -3, which becomes 9, the letter '6'.
    return IntervalLetterOf(to - from);
}

} // namespace fretscape
