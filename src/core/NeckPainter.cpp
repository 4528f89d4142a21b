/*
 * Turns a note's role and the display switch into note-button drawing calls on the neck. Each
 * drawing path ends in DrawNoteButton, which looks up the cell, refreshes its interval label when
 * the style needs one, and asks the frontend for the picture. The two redraw methods walk every
 * cell of the board: RedrawShownNotes draws each shown cell once, and RedrawPlacedNotes clears the
 * view, stacks each marked cell's roles and then refreshes the neck. When no display switch is on,
 * role-based drawing does nothing.
 */
#include "core/NeckPainter.h"

#include "core/Frontend.h"

namespace fretscape {

std::optional<DisplayMode> NeckPainter::display() const
{
    return switches_.Display();
}

void NeckPainter::DrawNoteButton(int fret, int string, NoteStyle style)
{
    // cell takes the string first and the fret second.
    NeckCell &cell = board_.cell(string, fret);
    // Erasing comes before the playable check, so a button can be erased even on a position that
    // cannot be played.
    if (style == NoteStyle::Erase) {
        frontend_.eraseNoteButton(cell.ButtonX, cell.ButtonY);
        return;
    }
    if (!board_.playable(cell.PositionIndex))
        return;
    // The label is written into the cell before PictureFor reads it to choose the interval
    // picture.
    if (StyleShowsIntervalLabel(style))
        cell.IntervalLabel = board_.IntervalBetween(board_.TonicPosition, cell.PositionIndex);
    if (const auto picture = PictureFor(style, cell))
        frontend_.drawNotePicture(cell.ButtonX, cell.ButtonY, *picture);
}

void NeckPainter::Draw(const NeckCell &cell, NoteStyle style)
{
    DrawNoteButton(FretOf(cell.PositionIndex), StringOf(cell.PositionIndex), style);
}

void NeckPainter::DrawAsRole(const NeckCell &cell, Role role)
{
    if (const auto mode = display())
        Draw(cell, StyleFor(role, *mode));
}

void NeckPainter::DrawNewOrdinary(const NeckCell &cell, bool tonicKnown)
{
    // With intervals shown but no tonic yet, an interval label has no reference, so the note is
    // drawn by name instead.
    if (display() == DisplayMode::Intervals && !tonicKnown)
        Draw(cell, StyleFor(Role::Ordinary, DisplayMode::NoteNames));
    else
        DrawAsRole(cell, Role::Ordinary);
}

void NeckPainter::RedrawShownNotes()
{
    const auto mode = display();
    if (!mode)
        return;
    for (const NeckCell &cell : board_) {
        if (!cell.Shown)
            continue;
        // A shown cell with none of the five roles is skipped.
        if (const auto role = RedrawRoleOf(cell))
            Draw(cell, StyleFor(*role, *mode));
    }
}

void NeckPainter::RedrawPlacedNotes()
{
    frontend_.resetNeckView();
    const bool intervals = display() == DisplayMode::Intervals;
    for (NeckCell &c : board_) {
        if (!c.Active && !c.Candidate && !c.Drone)
            continue;
        // Later roles are drawn over earlier ones, so tonic comes last and wins over bass,
        // ordinary, drone and candidate on the same cell.
        for (const Role role :
             {Role::Candidate, Role::Drone, Role::Ordinary, Role::Bass, Role::Tonic}) {
            if (!c.hasRole(role))
                continue;
            // The label is refreshed only in interval display, once per role drawn.
            if (intervals)
                c.IntervalLabel = board_.IntervalBetween(board_.TonicPosition, c.PositionIndex);
            DrawAsRole(c, role);
        }
    }
    // One refresh after all the drawing, rather than one per button.
    frontend_.refreshNeck();
}

} // namespace fretscape
