#include "naming/Spelling.h"

#include <array>

namespace fretscape::naming {

namespace {

constexpr std::array<std::string_view, 12> MajorRoots
    = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
constexpr std::array<std::string_view, 12> MinorRoots
    = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};
constexpr std::string_view Letters = "CDEFGAB";
constexpr std::array<int, 7> NaturalPitch = {0, 2, 4, 5, 7, 9, 11};

constexpr bool Has(int mask, int semitones)
{
    return (mask & (1 << semitones)) != 0;
}

// How many letters above the root the tone of these semitones is written,
// as the chord's own tones read: a tritone is a b5 unless there is a perfect
// fifth (then #11), eight semitones a #5 unless there is a perfect fifth
// (then b13), three a #9 beside a major third.
int LetterSteps(int semitones, int mask)
{
    switch (semitones) {
    case 0: return 0;
    case 1:
    case 2: return 1;
    case 3: return Has(mask, 4) ? 1 : 2;
    case 4: return 2;
    case 5: return 3;
    case 6: return Has(mask, 7) ? 3 : 4;
    case 7: return 4;
    case 8: return Has(mask, 7) ? 5 : 4;
    case 9: return 5;
    default: return 6;
    }
}

} // namespace

bool IsMinorQuality(int mask)
{
    return Has(mask, 3) && !Has(mask, 4);
}

std::string RootName(int rootPitchClass, int mask)
{
    const auto k = static_cast<std::size_t>(PitchClassOf(rootPitchClass));
    return std::string(IsMinorQuality(mask) ? MinorRoots[k] : MajorRoots[k]);
}

std::string NoteName(int pitchClass)
{
    return std::string(MajorRoots[static_cast<std::size_t>(PitchClassOf(pitchClass))]);
}

std::string BassName(std::string_view rootName, int bassPitchClass, int rootPitchClass, int mask)
{
    const int semitones = PitchClassOf(bassPitchClass - rootPitchClass);
    const auto rootLetter = rootName.empty() ? std::string_view::npos : Letters.find(rootName[0]);
    if (rootLetter != std::string_view::npos) {
        const auto letter
            = (rootLetter + static_cast<std::size_t>(LetterSteps(semitones, mask))) % 7;
        const int shift = PitchClassOf(bassPitchClass - NaturalPitch[letter]);
        std::string name(1, Letters[letter]);
        if (shift == 1)
            name += '#';
        else if (shift == 11)
            name += 'b';
        if ((shift == 0 || shift == 1 || shift == 11) && name != "Cb" && name != "Fb"
            && name != "B#" && name != "E#")
            return name;
    }
    // A double sharp or flat, or Cb, Fb, B#, E#, would be right but hard to
    // read: the key's accidentals instead.
    const bool flats = rootName.find('b') != std::string_view::npos || rootName == "F";
    static constexpr std::array<std::string_view, 12> Sharps
        = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const auto k = static_cast<std::size_t>(PitchClassOf(bassPitchClass));
    return std::string(flats ? MajorRoots[k] : Sharps[k]);
}

std::optional<ParsedNote> ParseNoteName(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto letter = Letters.find(text[0]);
    if (letter == std::string_view::npos)
        return std::nullopt;
    ParsedNote note{NaturalPitch[letter], 1};
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        note.pitchClass = PitchClassOf(note.pitchClass + (text[1] == '#' ? 1 : -1));
        note.length = 2;
    }
    return note;
}

} // namespace fretscape::naming
