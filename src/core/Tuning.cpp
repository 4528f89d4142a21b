/*
 * Holds the table of named open-string tunings and turns tunings to and from text: menu names and
 * keys, note names with octaves, the window caption and the parsing of six typed notes. Lookups
 * scan the table in order and return pointers into it; open strings that match no row are called
 * "Custom" or "custom".
 */
#include "core/Tuning.h"

#include "core/Notes.h"
#include "core/Text.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace fretscape {

namespace {

constexpr std::array<TuningPreset, 12> Presets = {{
    {"Standard", "standard", {40, 45, 50, 55, 59, 64}},
    {"Drop D", "drop-d", {38, 45, 50, 55, 59, 64}},
    {"Double drop D", "double-drop-d", {38, 45, 50, 55, 59, 62}},
    {"Drop C", "drop-c", {36, 43, 48, 53, 57, 62}},
    {"DADGAD", "dadgad", {38, 45, 50, 55, 57, 62}},
    {"Open D", "open-d", {38, 45, 50, 54, 57, 62}},
    {"Open E", "open-e", {40, 47, 52, 56, 59, 64}},
    {"Open G", "open-g", {38, 43, 50, 55, 59, 62}},
    {"Open A", "open-a", {40, 45, 52, 57, 61, 64}},
    {"Open C", "open-c", {36, 43, 48, 55, 60, 64}},
    {"Half step down", "half-step-down", {39, 44, 49, 54, 58, 63}},
    {"Whole step down", "whole-step-down", {38, 43, 48, 53, 57, 62}},
}};

} // namespace

std::span<const TuningPreset> TuningPresets()
{
    return Presets;
}

const TuningPreset *FindTuningPreset(std::string_view name)
{
    for (const TuningPreset &p : Presets) {
        // Either field matches regardless of ASCII case, so "DROP-D" and "drop d" both find the
        // Drop D row.
        if (EqualIgnoringCase(name, p.key) || EqualIgnoringCase(name, p.name))
            return &p;
    }
    return nullptr;
}

const TuningPreset *PresetOf(const std::array<int, 6> &pitches)
{
    for (const TuningPreset &p : Presets) {
        if (p.pitches == pitches)
            return &p;
    }
    return nullptr;
}

std::string TuningName(const std::array<int, 6> &pitches)
{
    const TuningPreset *p = PresetOf(pitches);
    return p ? std::string(p->name) : std::string("Custom");
}

std::string TuningKey(const std::array<int, 6> &pitches)
{
    const TuningPreset *p = PresetOf(pitches);
    return p ? std::string(p->key) : std::string("custom");
}

std::string PitchName(int pitch)
{
    // Floor division keeps octaves right below pitch 0: 40 gives 40 / 12 - 1 = 2, 60 gives 4, and
    // -1 gives (-12) / 12 - 1 = -2.
    const int octave = (pitch >= 0 ? pitch / 12 : (pitch - 11) / 12) - 1;
    // MIDI 40 is the low E, where note letters count from.
    return std::string(NoteDisplayName(NoteLetterOf(pitch - 40))) + std::to_string(octave);
}

std::string PitchesText(const std::array<int, 6> &pitches)
{
    std::string text;
    for (const int p : pitches) {
        if (!text.empty())
            text += ' ';
        text += PitchName(p);
    }
    return text;
}

std::string TuningCaption(const Tuning &tuning)
{
    std::string caption;
    // Standard open strings with a capo give only "capo 3"; other strings give name and notes,
    // then ", capo 3".
    if (!tuning.standardPitches())
        caption = TuningName(tuning.OpenPitches) + " (" + PitchesText(tuning.OpenPitches) + ")";
    if (tuning.Capo > 0)
        caption += (caption.empty() ? "capo " : ", capo ") + std::to_string(tuning.Capo);
    return caption;
}

std::optional<int> ParsePitchName(std::string_view text)
{
    static constexpr std::array<int, 7> classOf = {9, 11, 0, 2, 4, 5, 7}; // A..G
    if (text.size() < 2)
        return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G')
        return std::nullopt;
    int pitch = classOf[static_cast<std::size_t>(letter - 'A')];
    std::size_t i = 1;
    // Only '#' and a lowercase 'b' alter the note, so "bb3" is B flat while "BB3" is refused.
    if (text[i] == '#') {
        ++pitch;
        ++i;
    } else if (text[i] == 'b') {
        --pitch;
        ++i;
    }
    // Exactly one octave digit must end the text. Example: "F#3" gives 5 + 1 = 6, then 6 + 12 * 4
    // = 54; "Cb4" gives -1 + 60 = 59.
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    return pitch + 12 * (text[i] - '0' + 1);
}

TuningParse ParseTuningNotes(std::string_view text)
{
    const std::vector<std::string_view> words = Words(text);
    if (words.size() != 6)
        return {std::nullopt,
                "A tuning is six notes with octaves, low string first, such as "
                "D2 A2 D3 G3 B3 E4."};
    std::array<int, 6> pitches{};
    for (std::size_t s = 0; s < 6; ++s) {
        const auto pitch = ParsePitchName(words[s]);
        if (!pitch)
            return {std::nullopt,
                    "\"" + std::string(words[s])
                        + "\" is not a note with an octave, such as D2 or F#3."};
        // Each note is measured against its own string: "D2" on string 1 is 38 against 40 and
        // accepted; "E3" there is 52, twelve away, and refused.
        if (std::abs(*pitch - Tuning::StandardPitches[s]) > MostRetune)
            return {std::nullopt,
                    "String " + std::to_string(s + 1) + " cannot be tuned to "
                        + std::string(words[s]) + ": it is more than " + std::to_string(MostRetune)
                        + " semitones from " + PitchName(Tuning::StandardPitches[s]) + "."};
        pitches[s] = *pitch;
    }
    return {pitches, {}};
}

} // namespace fretscape
