#pragma once
// The model of the guitar neck: one cell per string (1 = low E .. 6 = high E)
// and fret (0 = open string .. 22), with what never changes about a position
// and the roles the user and the program give it.

#include "core/Notes.h"
#include "core/Tuning.h"

#include <array>
#include <cstdint>
#include <string>

namespace fretscape {

inline constexpr int StringCount = 6;
inline constexpr int FretCount = 23; // frets 0..22
inline constexpr int PositionCount = StringCount * FretCount;

// A cell's Pitch counts semitones above the standard open low E (E2), so the
// neck's numbers stay as they were in standard tuning; lower tunings go below 0.
inline constexpr int LowestMidiNote = Tuning::StandardPitches[0]; // E2 at octave 0

// The Pitch of a place in standard tuning.
constexpr int PitchOf(int string, int fret)
{
    return StandardTuning.Pitch(string, fret) - LowestMidiNote;
}
constexpr int PositionIndexOf(int string, int fret)
{
    return (string - 1) * FretCount + fret;
}
constexpr int StringOf(int positionIndex)
{
    return positionIndex >= 115 ? 6 : positionIndex / FretCount + 1;
}
constexpr int FretOf(int positionIndex)
{
    return positionIndex - (StringOf(positionIndex) - 1) * FretCount;
}

struct ButtonPlace {
    std::int16_t x;
    std::int16_t y;
};

// Top-left pixels of the note buttons on the built-in neck picture,
// [fret][string - 1]. They follow the drawn frets, so they are data.
extern const std::array<std::array<ButtonPlace, StringCount>, FretCount> BuiltInButtonPlaces;

// The five roles a shown position can have.
enum class Role { Ordinary, Tonic, Bass, Drone, Candidate };

struct NeckCell {
    std::int16_t Pitch = 0;
    bool Active = false;
    std::int16_t PositionIndex = 0;
    fretscape::NoteLetter NoteLetter = 'E';
    std::int16_t MidiNote = 0;
    bool Shown = false;
    std::int16_t ButtonX = 0;
    std::int16_t ButtonY = 0;
    bool Tonic = false;
    bool Bass = false;
    bool Drone = false;
    bool Ordinary = false;
    bool Candidate = false;
    // Interval from the tonic as last drawn; '\0' while empty.
    IntervalLetter IntervalLabel = '\0';

    // Active, Shown and every role false.
    void clearMarks();
    bool hasRole(Role role) const;
};

// The roles a cell has, comma-joined in the order
// active,tonic,bass,ordinary,drone,candidate; empty for none.
std::string RoleList(const NeckCell &cell);

// The changeable part of a cell, as kept by the saved copy of the neck.
struct SavedCell {
    bool Active = false;
    bool Shown = false;
    bool Tonic = false;
    bool Bass = false;
    bool Drone = false;
    bool Ordinary = false;
    bool Candidate = false;
    IntervalLetter IntervalLabel = '\0';
};

template<typename T> class NeckGrid
{
public:
    T &at(int string, int fret) { return cells_[index(string, fret)]; }
    const T &at(int string, int fret) const { return cells_[index(string, fret)]; }
    T &atPosition(int positionIndex) { return at(StringOf(positionIndex), FretOf(positionIndex)); }
    const T &atPosition(int positionIndex) const
    {
        return at(StringOf(positionIndex), FretOf(positionIndex));
    }
    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    static std::size_t index(int string, int fret)
    {
        return static_cast<std::size_t>(PositionIndexOf(string, fret));
    }
    std::array<T, PositionCount> cells_{};
};

class Fretboard
{
public:
    Fretboard() { Initialise(); }

    NeckCell &cell(int string, int fret) { return cells_.at(string, fret); }
    const NeckCell &cell(int string, int fret) const { return cells_.at(string, fret); }
    NeckCell &cellAt(int positionIndex) { return cells_.atPosition(positionIndex); }
    const NeckCell &cellAt(int positionIndex) const { return cells_.atPosition(positionIndex); }
    // The cells the tonic and bass descriptors name, set or not.
    NeckCell &tonicCell() { return cell(TonicString, TonicFret); }
    const NeckCell &tonicCell() const { return cell(TonicString, TonicFret); }
    const NeckCell &bassCell() const { return cell(BassString, BassFret); }
    // Cells in position order: string 1 frets 0..22, then string 2, ...
    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

    // Fills every cell as start-up does; descriptors cleared.
    void Initialise();
    // Active, Shown and every role false; TonicSet and BassSet false.
    void ClearAllMarks();
    void SetBuiltInButtonPlaces();
    // MIDI notes for octave shift k (+2 .. -2).
    void SetOctave(int k);
    // Retunes every cell (pitch, letter, MIDI note), keeping the marks.
    void SetTuning(const Tuning &tuning);
    const Tuning &tuning() const { return tuning_; }
    // Frets below a capo cannot be played.
    bool playable(int positionIndex) const { return FretOf(positionIndex) >= tuning_.Capo; }
    // Marks a rule laid on frets below the capo (every note of a letter, a
    // chord's notes across the neck) are dropped: those frets cannot sound.
    void DropMarksBelowCapo();
    // The interval letter from one place's note to another's, reduced to 0..11.
    IntervalLetter IntervalBetween(int fromPosition, int toPosition) const
    {
        return IntervalLetterOf(cellAt(toPosition).Pitch - cellAt(fromPosition).Pitch);
    }

    void SaveTo(NeckGrid<SavedCell> &saved) const;
    void RestoreFrom(const NeckGrid<SavedCell> &saved);

    // The tonic and bass descriptors kept beside the grid.
    bool TonicSet = false;
    std::int16_t TonicString = 1;
    std::int16_t TonicFret = 0;
    std::int16_t TonicPosition = 0;
    bool BassSet = false;
    std::int16_t BassString = 1;
    std::int16_t BassFret = 0;
    std::int16_t BassPosition = 0;

private:
    void setPitches();

    NeckGrid<NeckCell> cells_;
    Tuning tuning_;
    int octave_ = 0;
};

// The x of the neck picture up to which the frets below the capo are greyed:
// the fret wire before the capo fret, halfway between the buttons of the two
// frets; 0 without a capo.
int CapoShadeRight(const Fretboard &board, int buttonWidth);

} // namespace fretscape
