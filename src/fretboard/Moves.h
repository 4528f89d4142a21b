#pragma once
// The four arrow buttons: every marked note moved at once, along the neck or
// across the strings, as a transposition or to the next notes of a chord.

#include "core/Fretboard.h"
#include "core/Frontend.h"

#include <optional>
#include <string>
#include <vector>

namespace fretscape {

class EntryState;
class NeckPainter;
class NeckSound;
class Switchboard;

enum class MoveDirection { Left, Right, Up, Down };

// What a press made on the user's behalf updates when it is done.
struct PressUpdates {
    bool refreshNeck = true;
    bool redrawPiano = true;
};

// The tonic's and the bass's "set" flags as a press must find them or leave
// them; an empty one stays as it is.
struct ReferenceFlags {
    std::optional<bool> tonicSet, bassSet;
    void ApplyTo(Fretboard &board) const
    {
        if (tonicSet)
            board.TonicSet = *tonicSet;
        if (bassSet)
            board.BassSet = *bassSet;
    }
};

// A press a move has made for the user, with the whole press of the window,
// once the move itself is done. A move re-makes the references by pressing
// where they are, with the flags set so that the press rules give each its
// role again.
struct MovePress {
    MouseButton button = MouseButton::Left;
    int positionIndex = 0;
    PressUpdates updates;
    ReferenceFlags before, after;
};

// What a move asks of the search before it changes anything.
struct MoveStart {
    bool clearResults = false;
    // Only while the chord list's mode is on.
    bool leaveChordListMode = false;
};

class Moves
{
public:
    Moves(Fretboard &board, const EntryState &entry, NeckPainter &painter,
          const Switchboard &switches, NeckDisplay &neck, Messages &messages, NeckSound &sound);

    // Nothing changes yet: what the owner of the result list does first.
    MoveStart Start(MoveDirection direction) const;
    // Moves the notes as the entry mode says, and gives the presses to make
    // for the user afterwards, in order; the caller refreshes the views.
    std::vector<MovePress> Move(MoveDirection direction);

private:
    enum class Kind { Transpose, MoveRoot, Slide, Carry };
    Kind KindOf(MoveDirection direction) const;
    // A fret of the first twelve, an octave up when a capo stands above it.
    int AboveCapo(int fret) const { return fret < board_.tuning().Capo ? fret + 12 : fret; }
    std::vector<MovePress> TransposeAllNotes(bool up);
    std::vector<MovePress> MoveRoot(bool up);
    // The letters a sliding note may land on.
    std::string SlideLetters() const;
    // The first fret beyond `fret` in the direction whose letter is allowed; -1 for none.
    int NextFret(const std::string &letters, bool right, int string, int fret) const;
    // Some note is marked and every marked note has somewhere to go.
    bool CanSlide(const std::string &letters, bool right) const;
    void SlideNotes(bool right);
    void CarryNotes(bool up);
    void LeaveBehind(NeckCell &source, bool droneThere);
    void MoveTonicAlong(bool right, const std::string &letters);

    Fretboard &board_;
    const EntryState &entry_;
    NeckPainter &painter_;
    const Switchboard &switches_;
    NeckDisplay &neck_;
    Messages &messages_;
    NeckSound &sound_;
};

} // namespace fretscape
