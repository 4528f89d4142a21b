#pragma once
// The five entry modes and what a press on the neck does in each: marking
// single notes, every note of a letter, a chord around the pressed note,
// candidates of a chord, or intervals above a root. The references the
// presses make are kept in the EntryState.

#include "core/ChordTable.h"
#include "core/EntryState.h"
#include "core/Fretboard.h"
#include "core/Frontend.h"

#include <optional>
#include <vector>

namespace fretscape {

class NeckPainter;
class NeckSound;

class EntryModes
{
public:
    // chords: the chord set whose chosen record the chord modes lay out.
    EntryModes(Fretboard &board, Switchboard &switches, EntryState &state, NeckPainter &painter,
               NeckDisplay &neck, ControlDisplay &controls, const ChordTable &chords,
               NeckSound &sound);

    // Whether a press with this button clears the result list first; the
    // owner of the list clears it before the press.
    bool PressClearsResults(MouseButton button) const;
    // A press on the button of a cell in the present mode. chosenEntry: the
    // chord list's choice (entry k names record k + 1), which the chord and
    // logical-move modes lay out around the pressed note.
    void Press(MouseButton button, NeckCell &cell, int chosenEntry);
    // After the user ticked or unticked interval switch k.
    void IntervalSwitchChanged(int k);

private:
    // "Display intervals" taken away when the last tonic goes, the notes
    // then shown with names.
    void DisableIntervalDisplay();
    // No cell but this one has the role (&NeckCell::Tonic, &NeckCell::Bass).
    bool NoOther(bool NeckCell::*role, const NeckCell &cell) const;
    NoteLetter TonicLetter() const;
    NoteLetter BassLetter() const;
    void TonicFromPress(const NeckCell &cell);
    void RemoveRoles(NeckCell &cell);
    void PencilPress(MouseButton button, NeckCell &cell);
    void PencilRightCycle(NeckCell &cell);
    void TonicToDrone(NeckCell &cell);
    void BassToDrone(NeckCell &cell);
    std::optional<Role> CycleWithTonicAndBass(NeckCell &cell);
    std::optional<Role> CycleWithBass(NeckCell &cell);
    std::optional<Role> CycleWithTonic(NeckCell &cell);
    void AllNotesPress(MouseButton button, NeckCell &cell);
    void AllNotesLeftPress(NeckCell &cell);
    void AllNotesRightPress(NeckCell &cell);
    void BecomeWhereInactive(NoteLetter letter, Role role);
    void EraseLetter(NoteLetter letter);
    std::vector<NeckCell *> Retag(bool NeckCell::*from, Role to, std::optional<NoteLetter> letter);
    void DrawAll(const std::vector<NeckCell *> &cells, Role role);
    void Mark(NeckCell &cell, Role role);
    void ClearActiveNotes();
    void ChordModePress(NeckCell &cell, int chosenEntry);
    void LogicalMovePress(MouseButton button, NeckCell &cell, int chosenEntry);
    void IntervalModePress(NeckCell &cell);
    // Offers the chosen chord's notes around a cell, as the chord or candidates.
    void ShowChordAround(int positionIndex, int chosenEntry);
    void ShowChordNote(NeckCell &cell, IntervalLetter letter);

    Fretboard &board_;
    Switchboard &switches_;
    EntryState &state_;
    NeckPainter &painter_;
    NeckDisplay &neck_;
    ControlDisplay &controls_;
    const ChordTable &chords_;
    NeckSound &sound_;
};

} // namespace fretscape
