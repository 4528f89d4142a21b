#pragma once
// The four arrow buttons: every marked note moved at once, along the neck or
// across the strings, as a transposition or to the next notes of a chord.

#include "core/Fretboard.h"

#include <functional>

namespace fretscape {

class EntryModes;
class Frontend;
class NeckHost;
class NeckPainter;
class Playback;
class Switchboard;

enum class MoveDirection { Left, Right, Up, Down };

class Moves
{
public:
    Moves(Fretboard &board, EntryModes &entry, NeckPainter &painter, const Switchboard &switches,
          Frontend &frontend, Playback &playback, NeckHost &host);

    // Moves the notes as the entry mode says; the caller refreshes the views.
    void Move(MoveDirection direction);

private:
    // A fret of the first twelve, an octave up when a capo stands above it.
    int AboveCapo(int fret) const { return fret < board_.tuning().Capo ? fret + 12 : fret; }
    void TransposeAllNotes(bool up);
    void MoveRoot(bool up);
    void SlideNotes(bool right);
    void CarryNotes(bool up);
    void LeaveBehind(NeckCell &source, bool droneThere);
    void MoveTonicAlong(bool right, const std::function<int(int, int)> &nextFret);

    Fretboard &board_;
    EntryModes &entry_;
    NeckPainter &painter_;
    const Switchboard &switches_;
    Frontend &frontend_;
    Playback &playback_;
    NeckHost &host_;
};

} // namespace fretscape
