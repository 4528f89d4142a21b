#pragma once
// The five entry modes and what a press on the neck does in each: marking
// single notes, every note of a letter, a chord around the pressed note,
// candidates of a chord, or intervals above a root. Also the references to
// the tonic, the bass and the root that presses make.

#include "core/Fretboard.h"
#include "core/Frontend.h"

#include <optional>
#include <vector>

namespace fretscape {

class ChordSets;
class NeckHost;
class NeckPainter;
class Playback;

// Where the tonic, the bass and the root are, and whether they were placed:
// what a search keeps and "Your chord" brings back.
struct NeckReferences {
    int TonicFret = 0, TonicString = 1, TonicPosition = 0;
    bool TonicSet = false;
    int BassFret = 0, BassString = 1, BassPosition = 0;
    bool BassSet = false;
    bool TonicPlaced = false, BassPlaced = false;
    int RootFret = 0, RootString = 1;
};

class EntryModes
{
public:
    EntryModes(Fretboard &board, Switchboard &switches, NeckPainter &painter, Frontend &frontend,
               const ChordSets &chordSets, Playback &playback, NeckHost &host);

    EntryMode mode() const { return mode_; }
    bool Is(EntryMode mode) const { return mode_ == mode; }
    // The mode alone; the caller shows it and clears what it must.
    void SetMode(EntryMode mode) { mode_ = mode; }

    // A tonic has a position: false also while the " 1" interval switch was
    // ticked before any root was chosen.
    bool TonicKnown() const { return board_.TonicSet && tonicPlaced_; }
    bool tonicPlaced() const { return tonicPlaced_; }
    bool bassPlaced() const { return bassPlaced_; }
    bool logicalRootPlaced() const { return logicalRootPlaced_; }
    int tonicClickPosition() const { return tonicClickPosition_; }
    int rootString() const { return rootString_; }
    int rootFret() const { return rootFret_; }
    const NeckGrid<bool> &droneMarks() const { return droneMarks_; }

    // A press on the button of a cell in the present mode.
    void Press(MouseButton button, NeckCell &cell);
    // After the user ticked or unticked interval switch k.
    void IntervalSwitchChanged(int k);

    // The cell becomes the tonic's (the bass's) reference.
    void MakeTonicReference(const NeckCell &cell);
    void MakeBassReference(const NeckCell &cell);
    void SetRoot(int string, int fret);
    // No tonic, no bass, nothing placed.
    void ForgetTonicAndBass();
    void ForgetBass();
    // The logical-move root is chosen again by the next press.
    void ForgetLogicalRoot() { logicalRootPlaced_ = false; }
    void ClearDroneMarks();

    NeckReferences references() const;
    // Every reference as kept.
    void Restore(const NeckReferences &kept);
    // Only where the tonic and the bass were, not whether they are set.
    void RestorePositions(const NeckReferences &kept);

    // "Display intervals" offered once a tonic exists, taken away when it
    // goes (the notes then shown with names), or taken away leaving the
    // notes as drawn.
    void EnableIntervalDisplay();
    void DisableIntervalDisplay();
    void TakeAwayIntervalDisplay();

private:
    // No cell but this one has the role (&NeckCell::Tonic, &NeckCell::Bass).
    bool NoOther(bool NeckCell::*role, const NeckCell &cell) const;
    // The tonic's place, without making it set.
    void PlaceTonic(const NeckCell &cell);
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
    void ChordModePress(NeckCell &cell);
    void LogicalMovePress(MouseButton button, NeckCell &cell);
    void IntervalModePress(NeckCell &cell);
    // Offers the chosen chord's notes around a cell, as the chord or candidates.
    void ShowChordAround(int positionIndex);
    void ShowChordNote(NeckCell &cell, IntervalLetter letter);

    Fretboard &board_;
    Switchboard &switches_;
    NeckPainter &painter_;
    Frontend &frontend_;
    const ChordSets &chordSets_;
    Playback &playback_;
    NeckHost &host_;

    EntryMode mode_ = EntryMode::Pencil;
    bool tonicPlaced_ = false;
    bool bassPlaced_ = false;
    int tonicClickPosition_ = 0;
    bool logicalRootPlaced_ = false;
    int rootString_ = 1;
    int rootFret_ = 0;
    // Drones made in logical-move mode, which moves leave in place.
    NeckGrid<bool> droneMarks_;
};

} // namespace fretscape
