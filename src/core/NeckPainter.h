#pragma once
// Drawing the note buttons on the neck: one button in a style, a cell as a
// role under the display chosen with the switches, and all of them again.

#include "core/Fretboard.h"
#include "core/NoteStyles.h"

#include <optional>

namespace fretscape {

class NeckDisplay;
class Switchboard;

class NeckPainter
{
public:
    NeckPainter(Fretboard &board, const Switchboard &switches, NeckDisplay &frontend)
        : board_(board), switches_(switches), frontend_(frontend)
    {
    }

    // Draws (or, with the erase style, erases) the button of one cell; an
    // interval style first labels the cell with its interval to the tonic.
    void DrawNoteButton(int fret, int string, NoteStyle style);
    void Draw(const NeckCell &cell, NoteStyle style);
    void Erase(const NeckCell &cell) { Draw(cell, NoteStyle::Erase); }
    // Draws a cell as the role under the display switch that is on.
    void DrawAsRole(const NeckCell &cell, Role role);
    // Draws an ordinary note as a press makes it: with its interval only
    // while a tonic is known, else by its name.
    void DrawNewOrdinary(const NeckCell &cell, bool tonicKnown);

    // Every shown note again, each by its first role, in the display chosen.
    void RedrawShownNotes();
    // The neck cleared and every marked note drawn, each role over the one
    // before, so that a tonic that is also ordinary shows as the tonic.
    void RedrawPlacedNotes();

private:
    std::optional<DisplayMode> display() const;

    Fretboard &board_;
    const Switchboard &switches_;
    NeckDisplay &frontend_;
};

} // namespace fretscape
