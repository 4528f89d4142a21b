#pragma once
// How the guitar is tuned: the MIDI pitch of each open string, string 1 (the
// low E of standard tuning) first, and the fret a capo holds down (0: none).
// The neck's letters and pitches and every part that names or lays out chords
// take it from here; nothing else knows the open strings.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fretscape {

inline constexpr int HighestCapoFret = 12;
// How far a string may be tuned from its standard pitch, in semitones.
inline constexpr int MostRetune = 7;

struct Tuning {
    static constexpr std::array<int, 6> StandardPitches
        = {40, 45, 50, 55, 59, 64}; // E2 A2 D3 G3 B3 E4

    std::array<int, 6> OpenPitches = StandardPitches;
    int Capo = 0;

    // The MIDI pitch of string 1..6 at an absolute fret.
    constexpr int Pitch(int string, int fret) const
    {
        return OpenPitches[static_cast<std::size_t>(string - 1)] + fret;
    }
    bool standardPitches() const { return OpenPitches == StandardPitches; }
    bool isStandard() const { return standardPitches() && Capo == 0; }
    bool operator==(const Tuning &) const = default;
};

inline constexpr Tuning StandardTuning{};

struct TuningPreset {
    std::string_view name; // as the menu shows it
    std::string_view key; // as the driver and the settings file write it
    std::array<int, 6> pitches;
};

std::span<const TuningPreset> TuningPresets();
// The preset by its key ("drop-d") or menu name ("Drop D"), either case.
const TuningPreset *FindTuningPreset(std::string_view name);
// The preset with exactly these open strings, if any.
const TuningPreset *PresetOf(const std::array<int, 6> &pitches);
// The menu name of the open strings: a preset's name or "Custom".
std::string TuningName(const std::array<int, 6> &pitches);
// The key of the open strings: a preset's key or "custom".
std::string TuningKey(const std::array<int, 6> &pitches);

// "E2", "Bb3": a MIDI pitch as a note name with its octave (C4 = 60).
std::string PitchName(int pitch);
// The open strings as six such names, low string first: "D2 A2 D3 G3 B3 E4".
std::string PitchesText(const std::array<int, 6> &pitches);
// What the window's title says of a tuning: "Open G (D2 G2 D3 G3 B3 D4),
// capo 2"; empty for standard tuning without a capo.
std::string TuningCaption(const Tuning &tuning);
// A note with its octave ("D2", "F#3", "bb3"); nothing when not understood.
std::optional<int> ParsePitchName(std::string_view text);

struct TuningParse {
    std::optional<std::array<int, 6>> pitches;
    std::string error; // the message when refused
};
// Six notes with octaves, low string first, separated by spaces; refused
// when a note is not understood or lies more than MostRetune semitones from
// its string's standard pitch.
TuningParse ParseTuningNotes(std::string_view text);

} // namespace fretscape
