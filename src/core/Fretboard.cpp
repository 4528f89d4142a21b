/*
 * Builds and keeps the neck model: the table of built-in button places, the per-cell mark helpers,
 * and the Fretboard methods that give each cell its pitch, MIDI note and pixel place and copy its
 * changeable marks to and from a saved grid. Initialise must run first, because it stamps each
 * cell's PositionIndex, and setPitches, SetBuiltInButtonPlaces, SaveTo and RestoreFrom all find
 * the string and fret from that index. setPitches always ends with SetOctave, so a tuning change
 * also refreshes the MIDI notes at the current octave shift.
 */
#include "core/Fretboard.h"

namespace fretscape {

// [fret][string 1..6]
const std::array<std::array<ButtonPlace, StringCount>, FretCount> BuiltInButtonPlaces = {{
    {{{9, 123}, {7, 99}, {6, 77}, {6, 56}, {3, 32}, {2, 8}}},
    {{{43, 122}, {42, 98}, {40, 76}, {37, 54}, {36, 33}, {35, 8}}},
    {{{92, 123}, {89, 99}, {86, 78}, {85, 56}, {85, 31}, {83, 10}}},
    {{{139, 122}, {136, 100}, {135, 79}, {132, 54}, {132, 31}, {130, 9}}},
    {{{184, 122}, {183, 99}, {180, 77}, {178, 54}, {176, 29}, {177, 7}}},
    {{{225, 122}, {225, 100}, {224, 78}, {223, 56}, {221, 32}, {220, 8}}},
    {{{264, 122}, {263, 98}, {261, 74}, {261, 53}, {261, 30}, {262, 7}}},
    {{{302, 122}, {299, 100}, {298, 77}, {297, 50}, {296, 27}, {295, 7}}},
    {{{338, 123}, {338, 99}, {339, 78}, {338, 54}, {338, 28}, {336, 6}}},
    {{{375, 123}, {375, 100}, {375, 75}, {375, 52}, {374, 28}, {374, 5}}},
    {{{411, 123}, {411, 98}, {412, 76}, {411, 52}, {410, 26}, {410, 5}}},
    {{{444, 123}, {444, 99}, {442, 75}, {444, 53}, {444, 26}, {444, 4}}},
    {{{476, 125}, {476, 103}, {476, 77}, {476, 51}, {476, 28}, {475, 5}}},
    {{{505, 125}, {506, 103}, {505, 78}, {509, 53}, {509, 28}, {509, 6}}},
    {{{535, 126}, {535, 103}, {536, 79}, {536, 52}, {538, 28}, {538, 3}}},
    {{{564, 126}, {566, 100}, {565, 77}, {566, 53}, {568, 26}, {569, 2}}},
    {{{595, 126}, {596, 102}, {598, 78}, {598, 53}, {600, 27}, {600, 2}}},
    {{{625, 125}, {626, 102}, {627, 78}, {629, 53}, {630, 28}, {629, 3}}},
    {{{652, 125}, {652, 102}, {655, 77}, {655, 53}, {659, 27}, {658, 0}}},
    {{{680, 126}, {682, 99}, {683, 75}, {685, 51}, {687, 26}, {689, 0}}},
    {{{703, 127}, {703, 102}, {706, 77}, {708, 52}, {710, 24}, {713, 0}}},
    {{{728, 126}, {729, 101}, {729, 77}, {735, 51}, {737, 26}, {738, 0}}},
    {{{752, 125}, {755, 100}, {756, 76}, {759, 52}, {761, 25}, {763, 0}}},
}};

void NeckCell::clearMarks()
{
    // Only the marks are cleared: IntervalLabel, the pitches and the button places stay as they
    // are.
    Active = Shown = Tonic = Bass = Drone = Ordinary = Candidate = false;
}

bool NeckCell::hasRole(Role role) const
{
    switch (role) {
    case Role::Ordinary: return Ordinary;
    case Role::Tonic: return Tonic;
    case Role::Bass: return Bass;
    case Role::Drone: return Drone;
    case Role::Candidate: return Candidate;
    }
    // Reached only for a value outside the five enumerators.
    return false;
}

std::string RoleList(const NeckCell &cell)
{
    std::string out;
    const auto add = [&out](bool present, const char *name) {
        if (!present)
            return;
        // The comma goes before every name but the first, so one role gives just its name, e.g.
        // "tonic".
        if (!out.empty())
            out += ',';
        out += name;
    };
    add(cell.Active, "active");
    add(cell.Tonic, "tonic");
    add(cell.Bass, "bass");
    add(cell.Ordinary, "ordinary");
    add(cell.Drone, "drone");
    add(cell.Candidate, "candidate");
    return out;
}

void Fretboard::Initialise()
{
    TonicSet = false;
    BassSet = false;
    for (int string = 1; string <= StringCount; ++string) {
        for (int fret = 0; fret < FretCount; ++fret) {
            NeckCell &c = cell(string, fret);
            c = NeckCell{};
            // For example, string 2 fret 3 gives (2 - 1) * 23 + 3 = 26; the methods below recover
            // string and fret from this index, so it must be set before setPitches and
            // SetBuiltInButtonPlaces run.
            c.PositionIndex = static_cast<std::int16_t>(PositionIndexOf(string, fret));
        }
    }
    // Reset before setPitches, which ends with SetOctave(octave_).
    octave_ = 0;
    setPitches();
    SetBuiltInButtonPlaces();
}

void Fretboard::ClearAllMarks()
{
    for (NeckCell &c : cells_)
        c.clearMarks();
    TonicSet = false;
    BassSet = false;
}

void Fretboard::SetBuiltInButtonPlaces()
{
    for (NeckCell &c : cells_) {
        // Position 26 gives fret 3 and string 2, so row 3, column 1 of the table: (136, 100).
        const ButtonPlace place
            = BuiltInButtonPlaces[static_cast<std::size_t>(FretOf(c.PositionIndex))]
                                 [static_cast<std::size_t>(StringOf(c.PositionIndex) - 1)];
        c.ButtonX = place.x;
        c.ButtonY = place.y;
    }
}

void Fretboard::SetOctave(int k)
{
    octave_ = k;
    for (NeckCell &c : cells_)
        c.MidiNote = static_cast<std::int16_t>(c.Pitch + LowestMidiNote + 12 * k);
}

void Fretboard::SetTuning(const Tuning &tuning)
{
    tuning_ = tuning;
    // The marks are untouched; only pitch, letter and MIDI note follow the new tuning.
    setPitches();
}

void Fretboard::DropMarksBelowCapo()
{
    for (NeckCell &c : cells_) {
        // With Capo 0 every fret is at least 0, so nothing is cleared.
        if (!playable(c.PositionIndex))
            c.clearMarks();
    }
}

void Fretboard::setPitches()
{
    for (NeckCell &c : cells_) {
        // Measured from LowestMidiNote, so a string tuned below standard gives negative pitches.
        c.Pitch = static_cast<std::int16_t>(
            tuning_.Pitch(StringOf(c.PositionIndex), FretOf(c.PositionIndex)) - LowestMidiNote);
        c.NoteLetter = NoteLetterOf(c.Pitch);
    }
    SetOctave(octave_);
}

void Fretboard::SaveTo(NeckGrid<SavedCell> &saved) const
{
    for (const NeckCell &c : cells_) {
        saved.atPosition(c.PositionIndex) = {c.Active, c.Shown,    c.Tonic,     c.Bass,
                                             c.Drone,  c.Ordinary, c.Candidate, c.IntervalLabel};
    }
}

void Fretboard::RestoreFrom(const NeckGrid<SavedCell> &saved)
{
    for (NeckCell &c : cells_) {
        const SavedCell &s = saved.atPosition(c.PositionIndex);
        c.Active = s.Active;
        c.Shown = s.Shown;
        c.Tonic = s.Tonic;
        c.Bass = s.Bass;
        c.Drone = s.Drone;
        c.Ordinary = s.Ordinary;
        c.Candidate = s.Candidate;
        c.IntervalLabel = s.IntervalLabel;
    }
}

int CapoShadeRight(const Fretboard &board, int buttonWidth)
{
    const int capo = board.tuning().Capo;
    // Besides meaning no capo, this keeps capo - 1 below from naming fret -1.
    if (capo <= 0)
        return 0;
    // Capo 3 with buttonWidth 30 and the built-in places: (92 + 139 + 30) / 2 = 130, with integer
    // division.
    return (board.cell(1, capo - 1).ButtonX + board.cell(1, capo).ButtonX + buttonWidth) / 2;
}

} // namespace fretscape
