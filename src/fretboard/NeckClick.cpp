// Presses on the neck and the five entry modes.

#include "app/Model.h"

namespace fretscape {

namespace {

// Button codes as NeckClick receives them. Outside the chord list's first press, any other code
// goes to PencilPress, which ignores it.
constexpr int LeftButton = 1;
constexpr int RightButton = 2;

// Whether a chord's interval string holds this interval letter.
bool Contains(std::string_view intervals, IntervalLetter letter)
{
    return intervals.find(letter) != std::string_view::npos;
}

// Gives a cell one role, as a press makes it: active and shown, the other roles gone.
void Become(NeckCell &c, Role role)
{
    // Exactly one of the three role flags ends up set. Candidate is left as it is, so a candidate
    // keeps that flag under its new role.
    c.Tonic = role == Role::Tonic;
    c.Bass = role == Role::Bass;
    c.Ordinary = role == Role::Ordinary;
    c.Drone = false;
    c.Active = true;
    c.Shown = true;
}

} // namespace

// ---------------------------------------------------------------------------
// Helpers

NeckCell *Model::HitCell(int x, int y)
{
    // Scans the cells in board order and returns the first whose button rectangle holds the point,
    // or null. The bounds are half-open, so a point on the shared edge of two buttons belongs only
    // to the right or lower one.
    for (NeckCell &c : Board) {
        if (c.ButtonX <= x && x < c.ButtonX + ButtonWidth && c.ButtonY <= y
            && y < c.ButtonY + ButtonHeight)
            return &c;
    }
    return nullptr;
}

// Records where the tonic is and sets both Board.TonicSet and TonicPlaced. It does not set the
// cell's Tonic flag or draw anything; the caller gives the role.
void Model::MakeTonicReference(const NeckCell &c)
{
    Board.TonicString = static_cast<std::int16_t>(StringOf(c.PositionIndex));
    Board.TonicFret = static_cast<std::int16_t>(FretOf(c.PositionIndex));
    Board.TonicPosition = c.PositionIndex;
    Board.TonicSet = true;
    TonicPlaced = true;
}

// Bass counterpart of MakeTonicReference: position stored, Board.BassSet and BassPlaced set, the
// cell's flags left to the caller.
void Model::MakeBassReference(const NeckCell &c)
{
    Board.BassString = static_cast<std::int16_t>(StringOf(c.PositionIndex));
    Board.BassFret = static_cast<std::int16_t>(FretOf(c.PositionIndex));
    Board.BassPosition = c.PositionIndex;
    Board.BassSet = true;
    BassPlaced = true;
}

// Reads the cell at the stored tonic coordinates. It means something only after a tonic reference
// was made, because the coordinates are not reset when the tonic goes.
NoteLetter Model::TonicLetter() const
{
    return Board.cell(Board.TonicString, Board.TonicFret).NoteLetter;
}

NoteLetter Model::BassLetter() const
{
    return Board.cell(Board.BassString, Board.BassFret).NoteLetter;
}

// Combo entry k names record k + 1, so entry 0 gives record 1.
const ChordRecord &Model::ChosenChord() const
{
    return Chords.record(ChordComboIndex + 1);
}

void Model::DrawCell(const NeckCell &c, Role role)
{
    // DrawAsRole takes string then fret, while DrawNoteButton below takes fret then string.
    DrawAsRole(StringOf(c.PositionIndex), FretOf(c.PositionIndex), role);
}

void Model::EraseCell(const NeckCell &c)
{
    DrawNoteButton(FretOf(c.PositionIndex), StringOf(c.PositionIndex), EraseStyle);
}

void Model::DrawNewOrdinary(const NeckCell &c)
{
    // With interval labels on but no tonic to measure from, a new note is drawn in the ordinary
    // style for note names instead.
    if (CurrentDisplay() == DisplayMode::Intervals && !TonicKnown())
        DrawNoteButton(FretOf(c.PositionIndex), StringOf(c.PositionIndex),
                       StyleFor(Role::Ordinary, DisplayMode::NoteNames));
    else
        DrawCell(c, Role::Ordinary);
}

void Model::PressAt(int positionIndex)
{
    // Replays a full left press at the button's top-left corner. HitCell's bounds include that
    // corner, so the same cell is hit, and the press goes through NeckClick's checks and
    // refreshes.
    const NeckCell &c = Board.cellAt(positionIndex);
    NeckClick(LeftButton, c.ButtonX, c.ButtonY);
}

bool Model::NoOtherTonic(int string, int fret) const
{
    // The cell at (string, fret) is skipped, so the caller may test before or after clearing that
    // cell's own flag.
    for (const NeckCell &c : Board) {
        if (c.Tonic && c.PositionIndex != PositionIndexOf(string, fret))
            return false;
    }
    return true;
}

bool Model::NoOtherBass(int string, int fret) const
{
    for (const NeckCell &c : Board) {
        if (c.Bass && c.PositionIndex != PositionIndexOf(string, fret))
            return false;
    }
    return true;
}

void Model::EnableIntervalDisplay()
{
    // Only makes the switch available; whether it is ticked is not changed.
    Switches[SwitchId::Intervals].Enabled = true;
    DrawOptionSwitch(SwitchId::Intervals, SwitchDrawMode::Draw);
}

void Model::DisableIntervalDisplay()
{
    // Only when the switch is ticked: note names are ticked instead, and every shown cell is
    // redrawn in the note-name style of its first role among Bass, Drone, Ordinary and Candidate.
    // A cell whose only role is Tonic is not redrawn here.
    if (Switches[SwitchId::Intervals].Value) {
        Switches[SwitchId::Intervals].Value = false;
        Switches[SwitchId::NoteNames].Value = true;
        DrawOptionSwitch(SwitchId::Intervals, SwitchDrawMode::Draw);
        DrawOptionSwitch(SwitchId::NoteNames, SwitchDrawMode::Draw);
        for (const NeckCell &c : Board) {
            if (!c.Shown)
                continue;
            for (const Role role : {Role::Bass, Role::Drone, Role::Ordinary, Role::Candidate}) {
                if (c.hasRole(role)) {
                    DrawNoteButton(FretOf(c.PositionIndex), StringOf(c.PositionIndex),
                                   StyleFor(role, DisplayMode::NoteNames));
                    break;
                }
            }
        }
    }
    // Either way the switch ends up unavailable and is redrawn.
    Switches[SwitchId::Intervals].Enabled = false;
    DrawOptionSwitch(SwitchId::Intervals, SwitchDrawMode::Draw);
}

void Model::ShowChordNote(int positionIndex, IntervalLetter letter)
{
    // Nothing is marked while CurrentDisplay() gives zero.
    if (!CurrentDisplay())
        return;
    NeckCell &c = Board.cellAt(positionIndex);
    // Chord mode turns interval '1' into a tonic and any other interval into an ordinary note.
    // Logical-move mode only offers the cell as a candidate: shown but not active. In the other
    // modes nothing changes.
    if (ChordMode) {
        c.Active = c.Shown = true;
        const Role role = letter == '1' ? Role::Tonic : Role::Ordinary;
        (role == Role::Tonic ? c.Tonic : c.Ordinary) = true;
        DrawCell(c, role);
    } else if (LogicalMoveMode) {
        c.Candidate = c.Shown = true;
        DrawCell(c, Role::Candidate);
    }
}

// ---------------------------------------------------------------------------
// The press

void Model::NeckClick(int button, int x, int y)
{
    // Presses at y of 200 or more are dropped before any hit test.
    if (y >= 200)
        return;
    // A press during a search only beeps; no marks change.
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    NeckCell *hit = HitCell(x, y);
    if (hit == nullptr)
        return;
    NeckCell &c = *hit;

    // The pressed note sounds before any handler runs. The play list is marked stale because any
    // handler may change the marks.
    if (PreviewWanted(c))
        PreviewNoteOn(c.MidiNote);
    PlayListReady = false;

    // Order of the rules: while the chord list's mode is on and no tonic is set, that first press
    // wins over every mode and button. Otherwise a mode's own rules apply only outside pencil mode
    // and only for buttons 1 and 2, and everything else goes to the pencil rules.
    const bool roleButton = button == LeftButton || button == RightButton;
    if (ChordListMode && !Board.TonicSet) {
        ChordListFirstPress(c);
    } else if (!PencilMode && roleButton && IntervalMode) {
        IntervalModePress(c);
    } else if (!PencilMode && roleButton && AllNotesMode) {
        AllNotesPress(button, c);
    } else if (!PencilMode && roleButton && ChordMode) {
        ChordModePress(c);
    } else if (!PencilMode && roleButton && LogicalMoveMode) {
        LogicalMovePress(button, c);
    } else {
        PencilPress(button, c);
    }

    // Both flags are read after the handler has finished. When either is off, the caller must
    // bring the neck or the piano up to date itself.
    if (ClickRefreshesNeck)
        frontend_.refreshNeck();
    if (PianoShown && ClickUpdatesPiano)
        RedrawPiano();
}

// ---------------------------------------------------------------------------
// Pencil mode

void Model::RemoveRoles(NeckCell &c)
{
    // Example: a sole tonic is unmarked, so TonicSet and TonicPlaced fall and interval display is
    // taken away. A second tonic of the same letter would keep the reference. Shown and Candidate
    // are kept, and the caller decides whether to erase or redraw the cell.
    const int string = StringOf(c.PositionIndex);
    const int fret = FretOf(c.PositionIndex);
    if (c.Tonic) {
        c.Tonic = false;
        if (NoOtherTonic(string, fret)) {
            Board.TonicSet = TonicPlaced = false;
            DisableIntervalDisplay();
        }
    } else if (c.Bass) {
        c.Bass = false;
        if (NoOtherBass(string, fret))
            Board.BassSet = BassPlaced = false;
    }
    c.Ordinary = c.Drone = c.Active = false;
}

void Model::PencilPress(int button, NeckCell &c)
{
    // A left press toggles: an unshown cell becomes an ordinary note, and a shown one loses every
    // role and is erased.
    if (button == LeftButton) {
        if (!c.Shown) {
            c.Ordinary = c.Active = c.Shown = true;
            DrawNewOrdinary(c);
            return;
        }
        RemoveRoles(c);
        c.Shown = false;
        EraseCell(c);
        return;
    }
    if (button != RightButton)
        return;
    if (c.Shown) {
        PencilRightCycle(c);
        return;
    }

    // Role for a new right-pressed note, from the references. With none, it becomes the tonic.
    // With only a tonic, it becomes the bass unless it has the tonic's letter; for example, with
    // tonic C, an E becomes the bass and another C a second tonic. With only a bass, the same
    // holds the other way round. With both, it becomes a drone.
    const bool tonic = Board.TonicSet;
    const bool bass = Board.BassSet;
    Role role = Role::Drone;
    if (!tonic && !bass) {
        role = Role::Tonic;
        MakeTonicReference(c);
        // Remembered so that a later chord choice can press here again.
        TonicClickPosition = c.PositionIndex;
        EnableIntervalDisplay();
    } else if (tonic && !bass) {
        role = c.NoteLetter != TonicLetter() ? Role::Bass : Role::Tonic;
        if (role == Role::Bass)
            MakeBassReference(c);
    } else if (!tonic && bass) {
        role = c.NoteLetter != BassLetter() ? Role::Tonic : Role::Bass;
        if (role == Role::Tonic) {
            MakeTonicReference(c);
            TonicClickPosition = c.PositionIndex;
            EnableIntervalDisplay();
        }
    }
    if (role == Role::Drone) {
        // A drone is shown but not active.
        c.Drone = c.Shown = true;
    } else {
        (role == Role::Tonic ? c.Tonic : c.Bass) = true;
        c.Active = c.Shown = true;
    }
    DrawCell(c, role);
}

// A right press on a shown note cycles its role; the first matching rule applies.
void Model::PencilRightCycle(NeckCell &c)
{
    const int string = StringOf(c.PositionIndex);
    const int fret = FretOf(c.PositionIndex);
    const bool tonic = Board.TonicSet;
    const bool bass = Board.BassSet;
    const auto toTonicReference = [&] {
        MakeTonicReference(c);
        TonicClickPosition = c.PositionIndex;
        EnableIntervalDisplay();
    };
    const auto tonicToDrone = [&] {
        c.Tonic = c.Active = false;
        c.Drone = true;
        if (NoOtherTonic(string, fret)) {
            Board.TonicSet = TonicPlaced = false;
            DisableIntervalDisplay();
        }
    };
    const auto bassToDrone = [&] {
        c.Bass = c.Active = false;
        c.Drone = true;
        if (NoOtherBass(string, fret))
            Board.BassSet = BassPlaced = false;
    };

    // The first matching rule applies. A drone always becomes ordinary. With both references, a
    // cell of the tonic's or bass's letter takes that role, and a tonic, bass or ordinary note
    // becomes a drone, releasing a reference that no other cell holds. With only a bass, the bass
    // becomes a drone, an ordinary note of another letter becomes the tonic, and one of the bass
    // letter becomes a bass. With only a tonic, the rules mirror those with the bass. With no
    // reference, the cell becomes the tonic.
    std::optional<Role> now;
    if (c.Drone) {
        c.Drone = false;
        c.Ordinary = c.Active = true;
        now = Role::Ordinary;
    } else if (tonic && bass) {
        if (!c.Tonic && c.NoteLetter == TonicLetter()) {
            c.Ordinary = c.Drone = false;
            c.Tonic = c.Active = true;
            now = Role::Tonic;
        } else if (!c.Bass && c.NoteLetter == BassLetter()) {
            c.Ordinary = c.Drone = false;
            c.Bass = c.Active = true;
            now = Role::Bass;
        } else if (c.Tonic) {
            tonicToDrone();
            now = Role::Drone;
        } else if (c.Bass) {
            bassToDrone();
            now = Role::Drone;
        } else if (c.Ordinary) {
            c.Ordinary = c.Active = false;
            c.Drone = true;
            now = Role::Drone;
        }
    } else if (bass) {
        if (c.Bass) {
            bassToDrone();
            now = Role::Drone;
        } else if (c.Ordinary && c.NoteLetter != BassLetter()) {
            c.Ordinary = false;
            c.Tonic = true;
            toTonicReference();
            now = Role::Tonic;
        } else if (c.Ordinary) {
            c.Ordinary = false;
            c.Bass = true;
            now = Role::Bass;
        }
    } else if (tonic) {
        // The last tonic turns into the bass. TonicSet falls before the bass reference is made,
        // and interval display goes because nothing is left to measure from.
        if (c.Tonic && NoOtherTonic(string, fret)) {
            c.Tonic = false;
            c.Bass = true;
            Board.TonicSet = TonicPlaced = false;
            MakeBassReference(c);
            DisableIntervalDisplay();
            now = Role::Bass;
        } else if (c.Tonic) {
            c.Tonic = c.Active = false;
            c.Drone = true;
            now = Role::Drone;
        } else if (c.Ordinary && c.NoteLetter != TonicLetter()) {
            c.Ordinary = false;
            c.Bass = true;
            MakeBassReference(c);
            now = Role::Bass;
        } else if (c.Ordinary) {
            c.Ordinary = false;
            c.Tonic = true;
            now = Role::Tonic;
        }
    } else {
        c.Ordinary = c.Drone = false;
        c.Tonic = c.Active = c.Shown = true;
        toTonicReference();
        now = Role::Tonic;
    }
    // A cell that no rule matched, such as a shown candidate without a role, is left untouched.
    if (!now)
        return;
    // In logical-move mode the drone's position is also kept in DroneMarks, which presses in that
    // mode and ResetNeck clear again.
    if (*now == Role::Drone && LogicalMoveMode)
        DroneMarks.atPosition(c.PositionIndex) = true;
    DrawCell(c, *now);
}

// ---------------------------------------------------------------------------
// All-notes mode: a press acts on every position of the pressed letter.

void Model::AllNotesPress(int button, NeckCell &c)
{
    // Every press in this mode drops the result list, whichever branch follows.
    ClearResultList();
    const NoteLetter letter = c.NoteLetter;
    const auto ofLetter = [&](auto &&action) {
        for (NeckCell &cell : Board) {
            if (cell.NoteLetter == letter)
                action(cell);
        }
    };
    // Only inactive cells of the letter change, so cells of the letter that already have a role
    // keep it.
    const auto notActiveBecome = [&](Role role) {
        ofLetter([&](NeckCell &cell) {
            if (!cell.Active) {
                Become(cell, role);
                DrawCell(cell, role);
            }
        });
    };
    const auto eraseLetter = [&] {
        ofLetter([&](NeckCell &cell) {
            cell.Active = cell.Shown = cell.Ordinary = cell.Bass = false;
            EraseCell(cell);
        });
    };
    // Turns every cell that has one role into another role.
    const auto retag = [&](bool NeckCell::*from, Role to, bool letterOnly) {
        std::vector<NeckCell *> changed;
        for (NeckCell &cell : Board) {
            if (cell.*from && cell.Shown && (!letterOnly || cell.NoteLetter == letter)) {
                Become(cell, to);
                changed.push_back(&cell);
            }
        }
        return changed;
    };
    const auto drawAll = [&](const std::vector<NeckCell *> &cells, Role role) {
        for (const NeckCell *cell : cells)
            DrawCell(*cell, role);
    };
    const auto takeTonic = [&] {
        Board.TonicSet = true;
        MakeTonicReference(c);
        EnableIntervalDisplay();
    };

    const bool tonic = Board.TonicSet;
    const bool bass = Board.BassSet;
    // Left button: an unmarked letter is marked ordinary everywhere. Pressing a tonic erases every
    // shown tonic and releases the reference. Pressing any other marked note erases its whole
    // letter, releasing the bass if the pressed note was the bass.
    if (button == LeftButton) {
        if (!c.Active) {
            notActiveBecome(Role::Ordinary);
        } else if (c.Tonic) {
            Board.TonicSet = TonicPlaced = false;
            for (NeckCell &cell : Board) {
                if (cell.Tonic && cell.Shown) {
                    cell.Tonic = cell.Shown = cell.Active = false;
                    EraseCell(cell);
                }
            }
            DisableIntervalDisplay();
        } else {
            if (c.Bass)
                Board.BassSet = BassPlaced = false;
            eraseLetter();
        }
        return;
    }
    if (button != RightButton)
        return;

    // Right button on an unmarked letter gives every cell of that letter the first free role:
    // tonic, then bass, then ordinary. For example, with a tonic but no bass, a right press on an
    // unmarked E makes every E a bass, and the pressed E becomes the reference.
    if (!c.Active) {
        if (!tonic) {
            takeTonic();
            notActiveBecome(Role::Tonic);
        } else if (!bass) {
            MakeBassReference(c);
            notActiveBecome(Role::Bass);
        } else {
            notActiveBecome(Role::Ordinary);
        }
    } else if (c.Tonic) {
        const Role to = bass ? Role::Ordinary : Role::Bass;
        if (!bass)
            MakeBassReference(c);
        Board.TonicSet = TonicPlaced = false;
        // The cells are retagged before interval display is taken away and drawn after it, so they
        // come out in the style of the display that is left.
        const auto changed = retag(&NeckCell::Tonic, to, false);
        DisableIntervalDisplay();
        drawAll(changed, to);
    } else if (c.Bass) {
        Board.BassSet = BassPlaced = false;
        drawAll(retag(&NeckCell::Bass, Role::Ordinary, false), Role::Ordinary);
    } else if (c.Ordinary) {
        // An ordinary letter moves up to the first free reference role, or is erased when both are
        // taken.
        if (!tonic) {
            takeTonic();
            drawAll(retag(&NeckCell::Ordinary, Role::Tonic, true), Role::Tonic);
        } else if (!bass) {
            MakeBassReference(c);
            drawAll(retag(&NeckCell::Ordinary, Role::Bass, true), Role::Bass);
        } else {
            eraseLetter();
        }
    }
}

// ---------------------------------------------------------------------------
// Chord mode: the chosen chord or scale around the pressed note.

void Model::ChordModePress(NeckCell &c)
{
    ClearResultList();
    // The pressed note becomes the tonic reference and any bass reference is dropped. Only active
    // cells are cleared, so drones and candidates stay.
    MakeTonicReference(c);
    TonicClickPosition = c.PositionIndex;
    Board.BassSet = false;
    EnableIntervalDisplay();
    for (NeckCell &cell : Board) {
        if (cell.Active)
            cell.Active = cell.Tonic = cell.Shown = cell.Ordinary = false;
    }
    frontend_.resetNeckView();
    // Every cell whose interval from the tonic is in the chosen record's string is marked.
    // Interval '1' gives tonics, so the tonic letter is marked all over the neck.
    const std::string &intervals = ChosenChord().Intervals;
    for (const NeckCell &cell : Board) {
        const IntervalLetter l = IntervalBetween(Board.TonicPosition, cell.PositionIndex);
        if (Contains(intervals, l))
            ShowChordNote(cell.PositionIndex, l);
    }
    // Once a chord is laid out, the chord list control becomes usable.
    frontend_.setControlEnabled(Control::AkkordListe, true);
}

// ---------------------------------------------------------------------------
// Logical-move mode: the first press offers the chosen chord's notes as
// candidates; later presses pick among them.

void Model::LogicalMovePress(int button, NeckCell &c)
{
    // First press: the root is stored and the chosen chord's notes around it are offered as
    // candidates. Interval labels are switched to note names because no tonic reference is made
    // here.
    if (!LogicalRootPlaced) {
        ClearResultList();
        LogicalRootPlaced = true;
        RootString = StringOf(c.PositionIndex);
        RootFret = FretOf(c.PositionIndex);
        if (Switches[SwitchId::Intervals].Value) {
            Switches[SwitchId::Intervals].Value = false;
            Switches[SwitchId::Intervals].Enabled = false;
            Switches[SwitchId::NoteNames].Value = true;
            DrawOptionSwitch(SwitchId::Intervals, SwitchDrawMode::Draw);
            DrawOptionSwitch(SwitchId::NoteNames, SwitchDrawMode::Draw);
        }
        const std::string &intervals = ChosenChord().Intervals;
        for (const NeckCell &cell : Board) {
            const IntervalLetter l = IntervalBetween(c.PositionIndex, cell.PositionIndex);
            if (Contains(intervals, l))
                ShowChordNote(cell.PositionIndex, l);
        }
        return;
    }

    // A free candidate is one offered but not yet taken as a note or drone.
    const bool freeCandidate = c.Candidate && !c.Active && !c.Drone;
    // Left button: a free candidate becomes an ordinary note. A note or drone loses its roles and
    // its drone mark, then falls back to the candidate look, or is erased when it was never a
    // candidate.
    if (button == LeftButton) {
        if (freeCandidate) {
            c.Ordinary = c.Active = c.Shown = true;
            DrawNewOrdinary(c);
        } else if (c.Active || c.Drone) {
            RemoveRoles(c);
            DroneMarks.atPosition(c.PositionIndex) = false;
            if (c.Candidate) {
                DrawCell(c, Role::Candidate);
            } else {
                c.Shown = false;
                EraseCell(c);
            }
        }
        return;
    }
    // Right button acts only on candidates: free becomes drone, drone becomes ordinary, and a note
    // cycles by the pencil rules.
    if (freeCandidate) {
        c.Drone = c.Shown = true;
        DroneMarks.atPosition(c.PositionIndex) = true;
        DrawCell(c, Role::Drone);
    } else if (c.Candidate && c.Drone) {
        c.Drone = false;
        DroneMarks.atPosition(c.PositionIndex) = false;
        c.Ordinary = c.Active = true;
        DrawCell(c, Role::Ordinary);
    } else if (c.Candidate && c.Active) {
        PencilRightCycle(c);
    }
}

// ---------------------------------------------------------------------------
// Interval mode: the pressed note is the root of the ticked intervals.

void Model::IntervalModePress(NeckCell &c)
{
    ClearResultList();
    // The root is placed, but TonicSet is left alone here; only a ticked first switch sets it
    // below, so with that switch off, the references record no tonic.
    TonicPlaced = true;
    Board.TonicString = static_cast<std::int16_t>(StringOf(c.PositionIndex));
    Board.TonicFret = static_cast<std::int16_t>(FretOf(c.PositionIndex));
    Board.TonicPosition = c.PositionIndex;
    EnableIntervalDisplay();
    for (NeckCell &cell : Board) {
        if (cell.Active)
            cell.Active = cell.Tonic = cell.Shown = cell.Ordinary = false;
    }
    frontend_.resetNeckView();
    // For each ticked switch k, every cell at interval IntervalLetters[k] from the root is marked.
    // Switch 0's cells become tonics and the rest become ordinary notes.
    for (int k = 0; k < IntervalSwitchCount; ++k) {
        if (!Switches[IntervalShowSwitch(k)].Value)
            continue;
        const IntervalLetter letter = IntervalLetters[static_cast<std::size_t>(k)];
        for (NeckCell &cell : Board) {
            if (IntervalBetween(Board.TonicPosition, cell.PositionIndex) != letter)
                continue;
            const Role role = k == 0 ? Role::Tonic : Role::Ordinary;
            if (k == 0)
                Board.TonicSet = true;
            cell.Active = cell.Shown = true;
            (role == Role::Tonic ? cell.Tonic : cell.Ordinary) = true;
            DrawCell(cell, role);
        }
    }
}

void Model::IntervalSwitchChanged(int k)
{
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    // TonicSet follows the first switch, whether or not a root is placed.
    Board.TonicSet = Switches[IntervalShowSwitch(0)].Value;
    PlayListReady = false;
    if (TonicPlaced) {
        const IntervalLetter letter = IntervalLetters[static_cast<std::size_t>(k)];
        const bool on = Switches[IntervalShowSwitch(k)].Value;
        const NoteLetter rootLetter = TonicLetter();
        bool previewed = false;
        for (NeckCell &cell : Board) {
            if (IntervalBetween(Board.TonicPosition, cell.PositionIndex) != letter)
                continue;
            // The role is chosen by letter, not by k, so a cell of the root's letter becomes a
            // tonic under any switch.
            if (on) {
                // The lowest such note sounds, whatever its role.
                if (!previewed && MidiDeviceId != NoMidiDevice && MidiAvailable && PreviewAllowed
                    && SwitchOn(SwitchId::Dong))
                    PreviewNoteOn(cell.MidiNote);
                previewed = true;
                const Role role = cell.NoteLetter == rootLetter ? Role::Tonic : Role::Ordinary;
                cell.Active = cell.Shown = true;
                (role == Role::Tonic ? cell.Tonic : cell.Ordinary) = true;
                DrawCell(cell, role);
            } else {
                // Unticking clears every cell at that interval, including any that another switch
                // also covers.
                cell.Active = cell.Shown = cell.Tonic = cell.Ordinary = false;
                EraseCell(cell);
            }
        }
    }
    // The neck is refreshed even when no root is placed.
    frontend_.refreshNeck();
    if (PianoShown)
        RedrawPiano();
}

// ---------------------------------------------------------------------------
// Clear and the mode buttons

void Model::LeaveChordListMode()
{
    // Swaps which of the two command controls is visible.
    ChordListMode = false;
    frontend_.setControlVisible(Control::SSCommand5, true);
    frontend_.setControlVisible(Control::SSCommand4, false);
}

void Model::ClearNeck()
{
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    // Reached only when no search is running; a running search only beeps.
    ResetNeck();
}

void Model::ResetNeck()
{
    // The steps run in order: leave the chord list's mode, drop every reference, drop the results,
    // reset the view, let pending events run, then clear every cell's marks.
    if (ChordListMode)
        LeaveChordListMode();
    LogicalRootPlaced = Board.TonicSet = Board.BassSet = TonicPlaced = BassPlaced = false;
    PlayListReady = false;
    ClearResultList();
    frontend_.resetNeckView();
    frontend_.processEvents();
    for (NeckCell &c : Board)
        c.clearMarks();
    // The interval switches are unticked only in interval mode, which is the mode still in force
    // when SelectEntryMode calls this.
    if (IntervalMode) {
        for (int k = 0; k < IntervalSwitchCount; ++k) {
            Switches[IntervalShowSwitch(k)].Value = false;
            DrawCheckSwitch(IntervalShowSwitch(k), SwitchDrawMode::Draw);
        }
    }
    for (bool &mark : DroneMarks)
        mark = false;
    // Unlike DisableIntervalDisplay, no cells are redrawn, because all marks are already gone.
    TakeAwayIntervalDisplay();
    if (PianoShown)
        RedrawPiano();
}

// Makes note names ticked if interval display was on, then always disables and redraws the
// intervals switch.
void Model::TakeAwayIntervalDisplay()
{
    if (Switches[SwitchId::Intervals].Value) {
        Switches[SwitchId::Intervals].Value = false;
        Switches[SwitchId::NoteNames].Value = true;
        DrawOptionSwitch(SwitchId::NoteNames, SwitchDrawMode::Draw);
    }
    Switches[SwitchId::Intervals].Enabled = false;
    DrawOptionSwitch(SwitchId::Intervals, SwitchDrawMode::Draw);
}

void Model::SetIntervalSwitchesVisible(bool visible)
{
    for (int k = 0; k < IntervalSwitchCount; ++k) {
        FormSwitch &sw = Switches[IntervalShowSwitch(k)];
        // Showing always draws the box, while hiding paints over only boxes that are still
        // visible.
        if (visible) {
            sw.Visible = true;
            DrawCheckSwitch(IntervalShowSwitch(k), SwitchDrawMode::Draw);
        } else if (sw.Visible) {
            // Gone from the window: its box and caption are painted over.
            sw.Visible = false;
            frontend_.repaintBackground(sw.X, sw.Y, sw.Size + 50, sw.Height + 2);
        }
    }
}

void Model::SelectEntryMode(EntryMode mode)
{
    // The pencil button also ends the chord list's mode while it is its own.
    const bool modeOn[] = {PencilMode, LogicalMoveMode, AllNotesMode, IntervalMode, ChordMode};
    // modeOn is indexed by mode minus one, so the enum runs 1 to 5 in the array's order. Choosing
    // the present mode does nothing, except pencil while the chord list's mode is on.
    if (modeOn[static_cast<int>(mode) - 1] && !(mode == EntryMode::Pencil && ChordListMode))
        return;
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    frontend_.showModeButtons(mode);
    // The neck is cleared before the mode flags change, so ResetNeck acts under the old mode.
    ClearNeck();
    PencilMode = mode == EntryMode::Pencil;
    LogicalMoveMode = mode == EntryMode::LogicalMove;
    AllNotesMode = mode == EntryMode::AllNotes;
    IntervalMode = mode == EntryMode::Intervals;
    ChordMode = mode == EntryMode::Chord;
    ModeNumber = static_cast<int>(mode);
    if (ChordListMode) {
        if (mode == EntryMode::Pencil)
            ChordListMode = false;
        else
            LeaveChordListMode();
    }
    // The interval switches appear only in interval mode.
    SetIntervalSwitchesVisible(IntervalMode);
    if (AllNotesMode) {
        ClearNeck();
    } else if (LogicalMoveMode) {
        // Logical-move mode starts with no references and no root. Replaying the combo choice then
        // makes the chord list control usable.
        Board.TonicSet = Board.BassSet = TonicPlaced = BassPlaced = LogicalRootPlaced = false;
        ClearNeck();
        ChordComboChosen(ChordComboIndex);
    }
}

// ---------------------------------------------------------------------------
// The chord combo box

void Model::ChordComboChosen(int index)
{
    // The combo box shows the choice whatever happens next; it names the record.
    ChordComboIndex = index;
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    // The skip flag is used up once: the next choice is only stored.
    if (IgnoreChordListClick) {
        IgnoreChordListClick = false;
        return;
    }
    // In chord mode with a known tonic, the remembered tonic press is replayed, so ChordModePress
    // lays out the newly chosen record around it.
    if (TonicKnown() && ChordMode) {
        PressAt(TonicClickPosition);
        ClearResultList();
    } else if (LogicalMoveMode) {
        // In logical-move mode everything is cleared. If a root was placed, its flag is reset
        // first, so the replayed press counts as a first press and offers the new chord's
        // candidates around the same root.
        for (NeckCell &c : Board)
            c.clearMarks();
        frontend_.resetNeckView();
        Board.TonicSet = TonicPlaced = Board.BassSet = BassPlaced = false;
        if (LogicalRootPlaced) {
            LogicalRootPlaced = false;
            PressAt(PositionIndexOf(RootString, RootFret));
        } else {
            frontend_.setControlEnabled(Control::AkkordListe, true);
        }
        ClearResultList();
    }
}

} // namespace fretscape
