// The four arrow buttons: moving every marked note along the neck or across the strings.

#include "app/Model.h"

#include <algorithm>
#include <functional>
#include <string>

namespace fretscape {

namespace {

constexpr int RightButton = 2;

// One fret along the first twelve, wrapping.
int Wrapped(int fret, bool up)
{
    return up ? (fret + 1) % 12 : (fret + 11) % 12;
}

} // namespace

void Model::Move(MoveDirection direction)
{
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    PreviewAllowed = false;
    const bool alongTheNeck = direction == MoveDirection::Left || direction == MoveDirection::Right;
    if (AllNotesMode)
        TransposeAllNotes(direction == MoveDirection::Right || direction == MoveDirection::Up);
    else if ((ChordMode && TonicKnown()) || (IntervalMode && TonicPlaced))
        MoveRoot(direction == MoveDirection::Right || direction == MoveDirection::Up);
    else if (alongTheNeck)
        SlideNotes(direction == MoveDirection::Right);
    else
        CarryNotes(direction == MoveDirection::Up);

    frontend_.refreshNeck();
    if (PianoShown)
        RedrawPiano();
    if (SwitchOn(SwitchId::AutoPlay)) {
        PlayListReady = false;
        PlayNeck();
    }
    if (SwitchOn(SwitchId::AutoSearch)) {
        static constexpr Control buttons[]
            = {Control::GoingLeft, Control::GoingRight, Control::GoingUp, Control::GoingDown};
        frontend_.setControlEnabled(buttons[static_cast<int>(direction)], false);
        ChordSearch();
    }
    PreviewAllowed = true;
}

// All-notes mode: every letter one semitone, by pressing string 1 again.
void Model::TransposeAllNotes(bool up)
{
    ClearResultList();
    const auto shift = [up](std::int16_t &fret) {
        fret = static_cast<std::int16_t>(up ? (fret == 22 ? 11 : fret + 1)
                                            : (fret == 0 ? 11 : fret - 1));
    };
    if (Board.TonicSet) {
        shift(Board.TonicFret);
        Board.TonicPosition
            = static_cast<std::int16_t>(PositionIndexOf(Board.TonicString, Board.TonicFret));
    }
    if (Board.BassSet) {
        shift(Board.BassFret);
        Board.BassPosition
            = static_cast<std::int16_t>(PositionIndexOf(Board.BassString, Board.BassFret));
    }
    std::vector<int> ordinary;
    for (int fret = 0; fret < 12; ++fret) {
        const NeckCell &c = Board.cell(1, fret);
        if (c.Active && !c.Tonic && !c.Bass)
            ordinary.push_back(fret);
    }
    if (ordinary.empty() && !Board.TonicSet && !Board.BassSet) {
        frontend_.beep();
        return;
    }
    frontend_.resetNeckView();
    for (NeckCell &c : Board)
        c.clearMarks();
    ClickUpdatesPiano = ClickRefreshesNeck = false;
    const auto rightPressAt = [this](int string, int fret) {
        const NeckCell &c = Board.cell(string, fret);
        NeckClick(RightButton, c.ButtonX, c.ButtonY);
    };
    if (Board.TonicSet || !Board.BassSet) {
        if (Board.TonicSet) {
            Board.TonicSet = false;
            rightPressAt(Board.TonicString, Board.TonicFret);
        }
        if (Board.BassSet) {
            Board.BassSet = false;
            rightPressAt(Board.BassString, Board.BassFret);
        }
    } else {
        // A right press with a tonic set makes the bass, so pretend one for it.
        Board.TonicSet = true;
        Board.BassSet = false;
        rightPressAt(Board.BassString, Board.BassFret);
        Board.TonicSet = false;
    }
    for (const int fret : ordinary)
        PressAt(PositionIndexOf(1, Wrapped(fret, up)));
    ClickUpdatesPiano = ClickRefreshesNeck = true;
}

// Chord mode and interval mode: the root a semitone up or down.
void Model::MoveRoot(bool up)
{
    ClearResultList();
    const NoteLetter letter = TonicLetter();
    int p = 0;
    while (p < 12 && Board.cell(1, p).NoteLetter != letter)
        ++p;
    ClickUpdatesPiano = false;
    PressAt(PositionIndexOf(1, Wrapped(p, up)));
    ClickUpdatesPiano = true;
}

// Left and Right: each note slides along its string to the next allowed letter.
void Model::SlideNotes(bool right)
{
    if (std::none_of(Board.begin(), Board.end(), [](const NeckCell &c) { return c.Active; })) {
        frontend_.beep();
        return;
    }
    MoveLetterSet.clear();
    for (const NeckCell &c : Board) {
        const bool counts = LogicalMoveMode
            ? StringOf(c.PositionIndex) == 1 && (c.Active || c.Candidate)
            : c.Active;
        if (counts && MoveLetterSet.find(c.NoteLetter) == std::string::npos)
            MoveLetterSet += c.NoteLetter;
    }
    const auto allowed = [this](const NeckCell &c) {
        return MoveLetterSet.find(c.NoteLetter) != std::string::npos;
    };
    const int step = right ? 1 : -1;
    // The first fret beyond `fret` in the direction whose letter is allowed; -1 for none.
    const auto nextFret = [&](int string, int fret) {
        for (int f = fret + step; f >= 0 && f < FretCount; f += step) {
            if (allowed(Board.cell(string, f)))
                return f;
        }
        return -1;
    };
    for (const NeckCell &c : Board) {
        if (c.Active && nextFret(StringOf(c.PositionIndex), FretOf(c.PositionIndex)) < 0)
            return;
    }
    if (LogicalMoveMode || (PencilMode && SwitchOn(SwitchId::MoveTonic) && Board.TonicSet)) {
        ClearResultList();
        if (ChordListMode)
            LeaveChordListMode();
    }
    PlayListReady = false;

    if (TonicPlaced && SwitchOn(SwitchId::MoveTonic)) {
        // From the lower octave going up, from the upper one going down, so that it has room.
        int from = Board.TonicFret;
        if (right && from > 11)
            from -= 12;
        if (!right && from < 11)
            from += 12;
        // Where no fret takes it, the reference stays where it was.
        const int to = nextFret(Board.TonicString, from);
        if (to >= 0) {
            Board.TonicFret = static_cast<std::int16_t>(to);
            Board.TonicPosition = static_cast<std::int16_t>(PositionIndexOf(Board.TonicString, to));
        }
        if (SwitchOn(SwitchId::Intervals)) {
            for (const NeckCell &c : Board) {
                if (c.Drone)
                    DrawNoteButton(FretOf(c.PositionIndex), StringOf(c.PositionIndex), 8);
                else if (c.Candidate)
                    DrawNoteButton(FretOf(c.PositionIndex), StringOf(c.PositionIndex), 16);
            }
        }
    }

    const NoteLetter tonicLetter = TonicLetter();
    const NoteLetter bassLetter = BassLetter();
    for (int string = 1; string <= StringCount; ++string) {
        // From the far end, so that a moved note is not picked up again.
        for (int i = 0; i < FretCount; ++i) {
            const int fret = right ? FretCount - 1 - i : i;
            NeckCell &s = Board.cell(string, fret);
            if (!s.Active)
                continue;
            NeckCell &t = Board.cell(string, nextFret(string, fret));
            s.Active = s.Tonic = s.Bass = s.Ordinary = false;
            LeaveBehind(s, s.Drone);
            t.Active = t.Shown = true;
            const Role role = TonicPlaced && t.NoteLetter == tonicLetter ? Role::Tonic
                : BassPlaced && t.NoteLetter == bassLetter               ? Role::Bass
                                                                         : Role::Ordinary;
            (role == Role::Tonic ? t.Tonic : role == Role::Bass ? t.Bass : t.Ordinary) = true;
            DrawCell(t, role);
        }
    }
}

// What a moved note leaves behind: in logical-move mode its candidate, or a
// drone where `droneThere`; otherwise a drone stays, anything else goes.
void Model::LeaveBehind(NeckCell &s, bool droneThere)
{
    if (LogicalMoveMode) {
        DrawCell(s, droneThere ? Role::Drone : Role::Candidate);
    } else if (s.Drone) {
        DrawCell(s, Role::Drone);
    } else {
        s.Drone = s.Shown = false;
        EraseCell(s);
    }
}

// Up and Down: every note to the neighbouring string, in unison where all
// fit, else an octave away.
void Model::CarryNotes(bool up)
{
    std::vector<const NeckCell *> active;
    for (const NeckCell &c : Board) {
        if (c.Active)
            active.push_back(&c);
    }
    if (active.empty()) {
        frontend_.beep();
        return;
    }
    int highest = 0;
    for (const NeckCell *c : active) {
        const int string = StringOf(c->PositionIndex);
        highest = std::max(highest, string);
        if ((up && string == 6) || (!up && string == 1))
            return;
    }
    // A loaded button set may leave the string above off the neck picture.
    if (up && Board.cell(highest + 1, 0).ButtonY >= 200)
        return;
    // Fret changes for a unison and an octave from string s to its neighbour.
    const auto unison = [up](int s) { return up ? (s == 4 ? -4 : -5) : (s == 5 ? 4 : 5); };
    const auto octave = [up](int s) { return up ? (s == 4 ? 8 : 7) : (s == 5 ? -8 : -7); };
    const auto fits = [&](auto offset) {
        return std::all_of(active.begin(), active.end(), [&](const NeckCell *c) {
            const int target = FretOf(c->PositionIndex) + offset(StringOf(c->PositionIndex));
            return target >= 0 && target < FretCount;
        });
    };
    std::function<int(int)> offset;
    if (fits(unison))
        offset = unison;
    else if (fits(octave))
        offset = octave;
    else
        return;
    PlayListReady = false;

    const int next = up ? 1 : -1;
    for (int i = 0; i < StringCount - 1; ++i) {
        const int string = up ? 5 - i : 2 + i;
        for (int fret = 0; fret < FretCount; ++fret) {
            NeckCell &s = Board.cell(string, fret);
            if (!s.Active)
                continue;
            NeckCell &t = Board.cell(string + next, fret + offset(string));
            s.Active = false;
            LeaveBehind(s, DroneMarks.atPosition(s.PositionIndex));
            std::optional<Role> role;
            if (s.Tonic) {
                s.Tonic = false;
                t.Tonic = true;
                role = Role::Tonic;
            } else if (s.Bass) {
                s.Bass = false;
                t.Bass = true;
                role = Role::Bass;
            } else if (s.Ordinary) {
                s.Ordinary = false;
                t.Ordinary = true;
                role = Role::Ordinary;
            }
            if (role) {
                t.Shown = t.Active = true;
                DrawCell(t, *role);
            }
        }
    }
}

} // namespace fretscape
