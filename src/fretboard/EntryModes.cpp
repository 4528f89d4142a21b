// Presses on the neck and the five entry modes.

#include "fretboard/EntryModes.h"

#include "core/NeckPainter.h"
#include "core/NeckSound.h"
#include "core/Switches.h"

namespace fretscape {

namespace {

bool Contains(std::string_view intervals, IntervalLetter letter)
{
    return intervals.find(letter) != std::string_view::npos;
}

// Gives a cell one role, as a press makes it: active and shown, the other roles gone.
void Become(NeckCell &c, Role role)
{
    // Candidate is left untouched, so a candidate that takes a role stays a candidate too.
    c.Tonic = role == Role::Tonic;
    c.Bass = role == Role::Bass;
    c.Ordinary = role == Role::Ordinary;
    c.Drone = false;
    c.Active = true;
    c.Shown = true;
}

} // namespace

EntryModes::EntryModes(Fretboard &board, Switchboard &switches, EntryState &state,
                       NeckPainter &painter, NeckDisplay &neck, ControlDisplay &controls,
                       const ChordTable &chords, NeckSound &sound)
    : board_(board), switches_(switches), state_(state), painter_(painter), neck_(neck),
      controls_(controls), chords_(chords), sound_(sound)
{
}

// ---------------------------------------------------------------------------
// References

NoteLetter EntryModes::TonicLetter() const
{
    return board_.tonicCell().NoteLetter;
}

NoteLetter EntryModes::BassLetter() const
{
    return board_.bassCell().NoteLetter;
}

bool EntryModes::NoOther(bool NeckCell::*role, const NeckCell &cell) const
{
    // Cells are told apart by PositionIndex, so the answer is the same whether or not the caller
    // has already cleared the flag on cell itself.
    for (const NeckCell &c : board_) {
        if (c.*role && c.PositionIndex != cell.PositionIndex)
            return false;
    }
    return true;
}

// A press that made the tonic: the root of what intervals show.
void EntryModes::TonicFromPress(const NeckCell &c)
{
    state_.MakeTonicReferenceByPress(c);
    switches_.OfferIntervals(true);
}

// ---------------------------------------------------------------------------
// The display of intervals

void EntryModes::DisableIntervalDisplay()
{
    // FallBackToNoteNames reports whether intervals were shown; only then are shown cells
    // repainted in note-name style by the first of bass, drone, ordinary and candidate they have,
    // and tonic cells are not repainted. The switch is disabled either way.
    if (switches_.FallBackToNoteNames()) {
        for (const NeckCell &c : board_) {
            if (!c.Shown)
                continue;
            for (const Role role : {Role::Bass, Role::Drone, Role::Ordinary, Role::Candidate}) {
                if (c.hasRole(role)) {
                    painter_.Draw(c, StyleFor(role, DisplayMode::NoteNames));
                    break;
                }
            }
        }
    }
    switches_.OfferIntervals(false);
}

// ---------------------------------------------------------------------------
// The press

bool EntryModes::PressClearsResults(MouseButton button) const
{
    // The other button never clears results: Press sends it to PencilPress, which ignores it.
    if (button == MouseButton::Other)
        return false;
    switch (state_.mode()) {
    case EntryMode::AllNotes:
    case EntryMode::Chord:
    case EntryMode::Intervals: return true;
    // Logical-move presses clear results only until the root is placed.
    case EntryMode::LogicalMove: return !state_.logicalRootPlaced();
    case EntryMode::Pencil: return false;
    }
    return false;
}

void EntryModes::Press(MouseButton button, NeckCell &c, int chosenEntry)
{
    const bool roleButton = button != MouseButton::Other;
    // Left and right presses go to the current mode's routine; any other button reaches
    // PencilPress in every mode and does nothing there.
    if (roleButton && state_.mode() == EntryMode::Intervals)
        IntervalModePress(c);
    else if (roleButton && state_.mode() == EntryMode::AllNotes)
        AllNotesPress(button, c);
    else if (roleButton && state_.mode() == EntryMode::Chord)
        ChordModePress(c, chosenEntry);
    else if (roleButton && state_.mode() == EntryMode::LogicalMove)
        LogicalMovePress(button, c, chosenEntry);
    else
        PencilPress(button, c);
}

// ---------------------------------------------------------------------------
// Pencil mode

void EntryModes::RemoveRoles(NeckCell &c)
{
    // Only one of the two branches runs. The last tonic on the board takes the tonic reference and
    // the interval display with it; the last bass takes the bass reference.
    if (c.Tonic) {
        c.Tonic = false;
        if (NoOther(&NeckCell::Tonic, c)) {
            state_.ForgetTonic();
            DisableIntervalDisplay();
        }
    } else if (c.Bass) {
        c.Bass = false;
        if (NoOther(&NeckCell::Bass, c))
            state_.ForgetBass();
    }
    // Shown and Candidate are left to the caller, which hides the cell or repaints it as a
    // candidate.
    c.Ordinary = c.Drone = c.Active = false;
}

void EntryModes::PencilPress(MouseButton button, NeckCell &c)
{
    if (button == MouseButton::Left) {
        if (!c.Shown) {
            c.Ordinary = c.Active = c.Shown = true;
            painter_.DrawNewOrdinary(c, state_.TonicKnown());
            return;
        }
        RemoveRoles(c);
        c.Shown = false;
        painter_.Erase(c);
        return;
    }
    if (button != MouseButton::Right)
        return;
    if (c.Shown) {
        PencilRightCycle(c);
        return;
    }

    // A right press on a hidden cell picks its role from the references present. Example: with a
    // tonic C and no bass, a pressed E becomes the bass and a pressed C another tonic; with both
    // set, the cell becomes a drone, shown but not active.
    const bool tonic = board_.TonicSet;
    const bool bass = board_.BassSet;
    Role role = Role::Drone;
    if (!tonic && !bass) {
        role = Role::Tonic;
        TonicFromPress(c);
    } else if (tonic && !bass) {
        role = c.NoteLetter != TonicLetter() ? Role::Bass : Role::Tonic;
        if (role == Role::Bass)
            state_.MakeBassReference(c);
    } else if (!tonic && bass) {
        role = c.NoteLetter != BassLetter() ? Role::Tonic : Role::Bass;
        if (role == Role::Tonic)
            TonicFromPress(c);
    }
    if (role == Role::Drone) {
        c.Drone = c.Shown = true;
    } else {
        (role == Role::Tonic ? c.Tonic : c.Bass) = true;
        c.Active = c.Shown = true;
    }
    painter_.DrawAsRole(c, role);
}

// A right press on a shown note cycles its role; the first matching rule applies.
void EntryModes::PencilRightCycle(NeckCell &c)
{
    std::optional<Role> now;
    // A drone always returns to an ordinary note first; with no tonic and no bass, any other shown
    // cell becomes the tonic.
    if (c.Drone) {
        c.Drone = false;
        c.Ordinary = c.Active = true;
        now = Role::Ordinary;
    } else if (board_.TonicSet && board_.BassSet) {
        now = CycleWithTonicAndBass(c);
    } else if (board_.BassSet) {
        now = CycleWithBass(c);
    } else if (board_.TonicSet) {
        now = CycleWithTonic(c);
    } else {
        c.Ordinary = c.Drone = false;
        c.Tonic = c.Active = c.Shown = true;
        TonicFromPress(c);
        now = Role::Tonic;
    }
    if (!now)
        return;
    // In logical-move mode a new drone is also recorded in the state's drone marks.
    if (*now == Role::Drone && state_.mode() == EntryMode::LogicalMove)
        state_.SetDroneMark(c.PositionIndex, true);
    painter_.DrawAsRole(c, *now);
}

// The tonic becomes a drone; the last tonic takes the tonic reference with it.
void EntryModes::TonicToDrone(NeckCell &c)
{
    c.Tonic = c.Active = false;
    c.Drone = true;
    if (NoOther(&NeckCell::Tonic, c)) {
        state_.ForgetTonic();
        DisableIntervalDisplay();
    }
}

void EntryModes::BassToDrone(NeckCell &c)
{
    c.Bass = c.Active = false;
    c.Drone = true;
    if (NoOther(&NeckCell::Bass, c))
        state_.ForgetBass();
}

std::optional<Role> EntryModes::CycleWithTonicAndBass(NeckCell &c)
{
    // Reference letters are promoted before anything is demoted. A cell of the tonic's letter goes
    // tonic, drone, ordinary (through PencilRightCycle), tonic again; a cell of another letter
    // alternates between ordinary and drone.
    if (!c.Tonic && c.NoteLetter == TonicLetter()) {
        c.Ordinary = c.Drone = false;
        c.Tonic = c.Active = true;
        return Role::Tonic;
    }
    if (!c.Bass && c.NoteLetter == BassLetter()) {
        c.Ordinary = c.Drone = false;
        c.Bass = c.Active = true;
        return Role::Bass;
    }
    if (c.Tonic) {
        TonicToDrone(c);
        return Role::Drone;
    }
    if (c.Bass) {
        BassToDrone(c);
        return Role::Drone;
    }
    if (c.Ordinary) {
        c.Ordinary = c.Active = false;
        c.Drone = true;
        return Role::Drone;
    }
    return std::nullopt;
}

std::optional<Role> EntryModes::CycleWithBass(NeckCell &c)
{
    if (c.Bass) {
        BassToDrone(c);
        return Role::Drone;
    }
    // With only a bass set, an ordinary note of another letter becomes the tonic and takes the
    // tonic reference, while one of the bass's letter joins the bass; Active is not changed.
    if (c.Ordinary && c.NoteLetter != BassLetter()) {
        c.Ordinary = false;
        c.Tonic = true;
        TonicFromPress(c);
        return Role::Tonic;
    }
    if (c.Ordinary) {
        c.Ordinary = false;
        c.Bass = true;
        return Role::Bass;
    }
    return std::nullopt;
}

std::optional<Role> EntryModes::CycleWithTonic(NeckCell &c)
{
    // The only tonic turns into the bass: the tonic reference is forgotten, the bass reference
    // taken from this cell and the interval display turned off. A tonic among several just becomes
    // a drone.
    if (c.Tonic && NoOther(&NeckCell::Tonic, c)) {
        c.Tonic = false;
        c.Bass = true;
        state_.ForgetTonic();
        state_.MakeBassReference(c);
        DisableIntervalDisplay();
        return Role::Bass;
    }
    if (c.Tonic) {
        c.Tonic = c.Active = false;
        c.Drone = true;
        return Role::Drone;
    }
    // Ordinary notes of another letter become the bass; those of the tonic's letter become another
    // tonic.
    if (c.Ordinary && c.NoteLetter != TonicLetter()) {
        c.Ordinary = false;
        c.Bass = true;
        state_.MakeBassReference(c);
        return Role::Bass;
    }
    if (c.Ordinary) {
        c.Ordinary = false;
        c.Tonic = true;
        return Role::Tonic;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// All-notes mode: a press acts on every position of the pressed letter.

void EntryModes::AllNotesPress(MouseButton button, NeckCell &c)
{
    if (button == MouseButton::Left)
        AllNotesLeftPress(c);
    else if (button == MouseButton::Right)
        AllNotesRightPress(c);
}

void EntryModes::BecomeWhereInactive(NoteLetter letter, Role role)
{
    // Drones are inactive, so drones of the letter also take the role, and Become clears their
    // drone flag.
    for (NeckCell &cell : board_) {
        if (cell.NoteLetter == letter && !cell.Active) {
            Become(cell, role);
            painter_.DrawAsRole(cell, role);
        }
    }
}

void EntryModes::EraseLetter(NoteLetter letter)
{
    for (NeckCell &cell : board_) {
        if (cell.NoteLetter == letter) {
            // Tonic, Drone and Candidate flags are left as they are.
            cell.Active = cell.Shown = cell.Ordinary = cell.Bass = false;
            painter_.Erase(cell);
        }
    }
}

// Every shown cell with the role `from` (of the letter, when one is given)
// takes the role `to`; drawn only afterwards, by the caller.
std::vector<NeckCell *> EntryModes::Retag(bool NeckCell::*from, Role to,
                                          std::optional<NoteLetter> letter)
{
    std::vector<NeckCell *> changed;
    for (NeckCell &cell : board_) {
        if (cell.*from && cell.Shown && (!letter || cell.NoteLetter == *letter)) {
            Become(cell, to);
            changed.push_back(&cell);
        }
    }
    return changed;
}

void EntryModes::DrawAll(const std::vector<NeckCell *> &cells, Role role)
{
    for (const NeckCell *cell : cells)
        painter_.DrawAsRole(*cell, role);
}

void EntryModes::AllNotesLeftPress(NeckCell &c)
{
    // An inactive note adds every inactive cell of its letter as ordinary; a tonic erases every
    // shown tonic of any letter and drops the tonic reference; a bass or ordinary note erases its
    // whole letter.
    if (!c.Active) {
        BecomeWhereInactive(c.NoteLetter, Role::Ordinary);
    } else if (c.Tonic) {
        state_.ForgetTonic();
        for (NeckCell &cell : board_) {
            if (cell.Tonic && cell.Shown) {
                cell.Tonic = cell.Shown = cell.Active = false;
                painter_.Erase(cell);
            }
        }
        DisableIntervalDisplay();
    } else {
        if (c.Bass)
            state_.ForgetBass();
        EraseLetter(c.NoteLetter);
    }
}

void EntryModes::AllNotesRightPress(NeckCell &c)
{
    // The references as they stood before this press; every branch below tests these, not the
    // board after its own changes.
    const bool tonic = board_.TonicSet;
    const bool bass = board_.BassSet;
    const auto takeTonic = [&] {
        state_.MakeTonicReference(c);
        switches_.OfferIntervals(true);
    };
    // An inactive note's letter takes the first missing reference, tonic then bass, or else
    // becomes ordinary.
    if (!c.Active) {
        if (!tonic) {
            takeTonic();
            BecomeWhereInactive(c.NoteLetter, Role::Tonic);
        } else if (!bass) {
            state_.MakeBassReference(c);
            BecomeWhereInactive(c.NoteLetter, Role::Bass);
        } else {
            BecomeWhereInactive(c.NoteLetter, Role::Ordinary);
        }
    } else if (c.Tonic) {
        // Every shown tonic, of any letter, moves to bass when no bass exists and to ordinary
        // otherwise. The bass reference is taken from the pressed cell before the tonic's is
        // forgotten, and the moved cells are drawn after DisableIntervalDisplay, so their last
        // paint shows the new role.
        const Role to = bass ? Role::Ordinary : Role::Bass;
        if (!bass)
            state_.MakeBassReference(c);
        state_.ForgetTonic();
        const auto changed = Retag(&NeckCell::Tonic, to, std::nullopt);
        DisableIntervalDisplay();
        DrawAll(changed, to);
    } else if (c.Bass) {
        state_.ForgetBass();
        DrawAll(Retag(&NeckCell::Bass, Role::Ordinary, std::nullopt), Role::Ordinary);
    } else if (c.Ordinary) {
        // The ordinary notes of the pressed letter take the first missing reference; with both
        // present, the letter is erased.
        if (!tonic) {
            takeTonic();
            DrawAll(Retag(&NeckCell::Ordinary, Role::Tonic, c.NoteLetter), Role::Tonic);
        } else if (!bass) {
            state_.MakeBassReference(c);
            DrawAll(Retag(&NeckCell::Ordinary, Role::Bass, c.NoteLetter), Role::Bass);
        } else {
            EraseLetter(c.NoteLetter);
        }
    }
}

// ---------------------------------------------------------------------------
// Chord mode and logical-move mode: the chosen chord or scale around a note.

// Adds the tonic or the ordinary role to a cell, keeping the roles it has, and draws it so.
void EntryModes::Mark(NeckCell &c, Role role)
{
    c.Active = c.Shown = true;
    (role == Role::Tonic ? c.Tonic : c.Ordinary) = true;
    painter_.DrawAsRole(c, role);
}

// The marked notes go before a chord or the intervals are laid out anew.
void EntryModes::ClearActiveNotes()
{
    for (NeckCell &cell : board_) {
        // Only active cells are cleared, so drones and inactive candidates stay, and Bass is not
        // touched.
        if (cell.Active)
            cell.Active = cell.Tonic = cell.Shown = cell.Ordinary = false;
    }
    neck_.resetNeckView();
}

void EntryModes::ShowChordNote(NeckCell &c, IntervalLetter letter)
{
    // With no display switch on, the chord's notes are not shown at all.
    if (!switches_.Display())
        return;
    if (state_.mode() == EntryMode::Chord) {
        // In chord mode interval '1' becomes the tonic and the rest ordinary notes; in
        // logical-move mode every note is only offered as a candidate.
        Mark(c, letter == '1' ? Role::Tonic : Role::Ordinary);
    } else if (state_.mode() == EntryMode::LogicalMove) {
        c.Candidate = c.Shown = true;
        painter_.DrawAsRole(c, Role::Candidate);
    }
}

void EntryModes::ShowChordAround(int positionIndex, int chosenEntry)
{
    const std::string &intervals = chords_.record(chosenEntry + 1).Intervals;
    // Every cell whose interval from the given position occurs in the chosen record's interval
    // string is shown.
    for (NeckCell &cell : board_) {
        const IntervalLetter l = board_.IntervalBetween(positionIndex, cell.PositionIndex);
        if (Contains(intervals, l))
            ShowChordNote(cell, l);
    }
}

void EntryModes::ChordModePress(NeckCell &c, int chosenEntry)
{
    TonicFromPress(c);
    // The chord is rebuilt around the new tonic's position with no bass; the chord list is enabled
    // only afterwards.
    board_.BassSet = false;
    ClearActiveNotes();
    ShowChordAround(board_.TonicPosition, chosenEntry);
    controls_.setControlEnabled(Control::ChordList, true);
}

// The first press offers the chosen chord's notes as candidates; later
// presses pick among them.
void EntryModes::LogicalMovePress(MouseButton button, NeckCell &c, int chosenEntry)
{
    // The first press, whatever the button, only places the root, turns an active interval display
    // off and disables it, and offers the chord's notes around that cell as candidates.
    if (!state_.logicalRootPlaced()) {
        state_.PlaceLogicalRoot(StringOf(c.PositionIndex), FretOf(c.PositionIndex));
        if (switches_.On(SwitchId::Intervals)) {
            switches_.SetEnabled(SwitchId::Intervals, false);
            switches_.FallBackToNoteNames();
        }
        ShowChordAround(c.PositionIndex, chosenEntry);
        return;
    }

    const bool freeCandidate = c.Candidate && !c.Active && !c.Drone;
    if (button == MouseButton::Left) {
        if (freeCandidate) {
            c.Ordinary = c.Active = c.Shown = true;
            painter_.DrawNewOrdinary(c, state_.TonicKnown());
        } else if (c.Active || c.Drone) {
            RemoveRoles(c);
            state_.SetDroneMark(c.PositionIndex, false);
            if (c.Candidate) {
                painter_.DrawAsRole(c, Role::Candidate);
            } else {
                c.Shown = false;
                painter_.Erase(c);
            }
        }
        return;
    }
    // Right presses cycle candidates: free candidate to drone, drone to ordinary, then the pencil
    // cycle for active notes; a right press on a non-candidate does nothing.
    if (freeCandidate) {
        c.Drone = c.Shown = true;
        state_.SetDroneMark(c.PositionIndex, true);
        painter_.DrawAsRole(c, Role::Drone);
    } else if (c.Candidate && c.Drone) {
        c.Drone = false;
        state_.SetDroneMark(c.PositionIndex, false);
        c.Ordinary = c.Active = true;
        painter_.DrawAsRole(c, Role::Ordinary);
    } else if (c.Candidate && c.Active) {
        PencilRightCycle(c);
    }
}

// ---------------------------------------------------------------------------
// Interval mode: the pressed note is the root of the ticked intervals.

void EntryModes::IntervalModePress(NeckCell &c)
{
    // The tonic is placed and the board cleared first; then each ticked switch marks every cell at
    // its interval from the tonic position, switch 0 also setting TonicSet and marking tonics.
    state_.PlaceTonic(c);
    switches_.OfferIntervals(true);
    ClearActiveNotes();
    for (int k = 0; k < IntervalSwitchCount; ++k) {
        if (!switches_.On(IntervalShowSwitch(k)))
            continue;
        const IntervalLetter letter = IntervalLetters[static_cast<std::size_t>(k)];
        for (NeckCell &cell : board_) {
            if (board_.IntervalBetween(board_.TonicPosition, cell.PositionIndex) != letter)
                continue;
            if (k == 0)
                board_.TonicSet = true;
            Mark(cell, k == 0 ? Role::Tonic : Role::Ordinary);
        }
    }
}

void EntryModes::IntervalSwitchChanged(int k)
{
    // TonicSet follows switch 0 even before a tonic is placed, and the sound is invalidated on
    // every change.
    board_.TonicSet = switches_.On(IntervalShowSwitch(0));
    sound_.Invalidate();
    if (!state_.tonicPlaced())
        return;
    const IntervalLetter letter = IntervalLetters[static_cast<std::size_t>(k)];
    const bool on = switches_.On(IntervalShowSwitch(k));
    const NoteLetter rootLetter = TonicLetter();
    bool previewed = false;
    for (NeckCell &cell : board_) {
        if (board_.IntervalBetween(board_.TonicPosition, cell.PositionIndex) != letter)
            continue;
        if (on) {
            // The lowest such note sounds, whatever its role.
            if (!previewed && sound_.PreviewPossible())
                sound_.PreviewNoteOn(cell.MidiNote);
            // Set even when no preview is possible, so at most one note is previewed per change.
            previewed = true;
            // A cell becomes a tonic only when its note letter matches the tonic's; every other
            // cell at the interval becomes ordinary.
            Mark(cell, cell.NoteLetter == rootLetter ? Role::Tonic : Role::Ordinary);
        } else {
            // Turning an interval off hides its cells; Bass, Drone and Candidate flags remain.
            cell.Active = cell.Shown = cell.Tonic = cell.Ordinary = false;
            painter_.Erase(cell);
        }
    }
}

} // namespace fretscape
