#pragma once
// The entry mode and the references that presses make and searches keep:
// where the tonic, the bass and the root are and whether they were placed,
// and the drones left in logical-move mode.

#include "core/Fretboard.h"
#include "core/Frontend.h"

namespace fretscape {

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

class EntryState
{
public:
    explicit EntryState(Fretboard &board) : board_(board) { }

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

    // The tonic's place, without making it set.
    void PlaceTonic(const NeckCell &cell);
    // The cell becomes the tonic's (the bass's) reference.
    void MakeTonicReference(const NeckCell &cell);
    void MakeBassReference(const NeckCell &cell);
    // The tonic made by a press on the cell: where intervals are counted from.
    void MakeTonicReferenceByPress(const NeckCell &cell);
    void SetRoot(int string, int fret);
    // No tonic, no bass, nothing placed.
    void ForgetTonicAndBass();
    void ForgetTonic();
    void ForgetBass();
    // The first press in logical-move mode chose the root the chord lies around.
    void PlaceLogicalRoot(int string, int fret);
    // The logical-move root is chosen again by the next press.
    void ForgetLogicalRoot() { logicalRootPlaced_ = false; }
    void SetDroneMark(int positionIndex, bool mark)
    {
        droneMarks_.atPosition(positionIndex) = mark;
    }
    void ClearDroneMarks();

    NeckReferences references() const;
    // Every reference as kept.
    void Restore(const NeckReferences &kept);
    // Only where the tonic and the bass were, not whether they are set.
    void RestorePositions(const NeckReferences &kept);

private:
    Fretboard &board_;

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
