// The four arrow buttons: moving every marked note along the neck or across the strings.

#include "fretboard/Moves.h"

#include "core/EntryState.h"
#include "core/NeckPainter.h"
#include "core/NeckSound.h"
#include "core/Switches.h"

#include <algorithm>
#include <functional>
#include <string>

namespace fretscape {

namespace {

// One fret along the first twelve, wrapping.
int Wrapped(int fret, bool up)
{
    return up ? (fret + 1) % 12 : (fret + 11) % 12;
}

} // namespace

Moves::Moves(Fretboard &board, const EntryState &entry, NeckPainter &painter,
             const Switchboard &switches, NeckDisplay &neck, Messages &messages, NeckSound &sound)
    : board_(board), entry_(entry), painter_(painter), switches_(switches), neck_(neck),
      messages_(messages), sound_(sound)
{
}

Moves::Kind Moves::KindOf(MoveDirection direction) const
{
    if (entry_.Is(EntryMode::AllNotes))
        return Kind::Transpose;
    if ((entry_.Is(EntryMode::Chord) && entry_.TonicKnown())
        || (entry_.Is(EntryMode::Intervals) && entry_.tonicPlaced()))
        return Kind::MoveRoot;
    if (direction == MoveDirection::Left || direction == MoveDirection::Right)
        return Kind::Slide;
    return Kind::Carry;
}

MoveStart Moves::Start(MoveDirection direction) const
{
    switch (KindOf(direction)) {
    case Kind::Transpose:
    case Kind::MoveRoot: return {true, false};
    case Kind::Slide: {
        // A slide of the whole chord, or of its tonic, leaves the results behind.
        if (!CanSlide(SlideLetters(), direction == MoveDirection::Right))
            return {};
        const bool leaves = entry_.Is(EntryMode::LogicalMove)
            || (entry_.Is(EntryMode::Pencil) && switches_.On(SwitchId::MoveTonic)
                && board_.TonicSet);
        return {leaves, leaves};
    }
    case Kind::Carry: return {};
    }
    return {};
}

std::vector<MovePress> Moves::Move(MoveDirection direction)
{
    const bool up = direction == MoveDirection::Right || direction == MoveDirection::Up;
    switch (KindOf(direction)) {
    case Kind::Transpose: return TransposeAllNotes(up);
    case Kind::MoveRoot: return MoveRoot(up);
    case Kind::Slide: SlideNotes(direction == MoveDirection::Right); break;
    case Kind::Carry: CarryNotes(direction == MoveDirection::Up); break;
    }
    return {};
}

// All-notes mode: every letter one semitone, by pressing string 1 again.
std::vector<MovePress> Moves::TransposeAllNotes(bool up)
{
    const auto shift = [up](std::int16_t &fret) {
        fret = static_cast<std::int16_t>(up ? (fret == 22 ? 11 : fret + 1)
                                            : (fret == 0 ? 11 : fret - 1));
    };
    if (board_.TonicSet) {
        shift(board_.TonicFret);
        board_.TonicPosition
            = static_cast<std::int16_t>(PositionIndexOf(board_.TonicString, board_.TonicFret));
    }
    if (board_.BassSet) {
        shift(board_.BassFret);
        board_.BassPosition
            = static_cast<std::int16_t>(PositionIndexOf(board_.BassString, board_.BassFret));
    }
    std::vector<int> ordinary;
    for (int fret = 0; fret < 12; ++fret) {
        const NeckCell &c = board_.cell(1, fret);
        if (c.Active && !c.Tonic && !c.Bass)
            ordinary.push_back(fret);
    }
    if (ordinary.empty() && !board_.TonicSet && !board_.BassSet) {
        messages_.beep();
        return {};
    }
    neck_.resetNeckView();
    for (NeckCell &c : board_)
        c.clearMarks();

    std::vector<MovePress> presses;
    constexpr PressUpdates quiet{false, false};
    const auto rightPressAt
        = [&](int string, int fret, ReferenceFlags before, ReferenceFlags after) {
              presses.push_back(
                  {MouseButton::Right, PositionIndexOf(string, fret), quiet, before, after});
          };
    // The tonic's press leaves the bass alone.
    if (board_.TonicSet) {
        rightPressAt(board_.TonicString, board_.TonicFret, {false, {}}, {});
        if (board_.BassSet)
            rightPressAt(board_.BassString, board_.BassFret, {{}, false}, {});
    } else if (board_.BassSet) {
        // A right press with a tonic set makes the bass, so pretend one for it.
        rightPressAt(board_.BassString, board_.BassFret, {true, false}, {false, {}});
    }
    for (const int fret : ordinary)
        presses.push_back(
            {MouseButton::Left, PositionIndexOf(1, AboveCapo(Wrapped(fret, up))), quiet, {}, {}});
    return presses;
}

// Chord mode and interval mode: the root a semitone up or down.
std::vector<MovePress> Moves::MoveRoot(bool up)
{
    const NoteLetter letter = board_.tonicCell().NoteLetter;
    int p = 0;
    while (p < 12 && board_.cell(1, p).NoteLetter != letter)
        ++p;
    return {
        {MouseButton::Left, PositionIndexOf(1, AboveCapo(Wrapped(p, up))), {true, false}, {}, {}}};
}

// With "Move tonic", the tonic reference goes along to the next allowed
// letter: from the lower octave going up, from the upper one going down, so
// that it has room.
void Moves::MoveTonicAlong(bool right, const std::string &letters)
{
    int from = board_.TonicFret;
    if (right && from > 11)
        from -= 12;
    if (!right && from < 11)
        from += 12;
    // Where no fret takes it, the reference stays where it was.
    const int to = NextFret(letters, right, board_.TonicString, from);
    if (to >= 0) {
        board_.TonicFret = static_cast<std::int16_t>(to);
        board_.TonicPosition = static_cast<std::int16_t>(PositionIndexOf(board_.TonicString, to));
    }
    if (switches_.On(SwitchId::Intervals)) {
        // Their labels follow the new tonic.
        for (const NeckCell &c : board_) {
            if (c.Drone)
                painter_.Draw(c, NoteStyle::IntervalDrone);
            else if (c.Candidate)
                painter_.Draw(c, NoteStyle::IntervalCandidate);
        }
    }
}

std::string Moves::SlideLetters() const
{
    const bool logical = entry_.Is(EntryMode::LogicalMove);
    std::string letters;
    for (const NeckCell &c : board_) {
        const bool counts
            = logical ? StringOf(c.PositionIndex) == 1 && (c.Active || c.Candidate) : c.Active;
        if (counts && letters.find(c.NoteLetter) == std::string::npos)
            letters += c.NoteLetter;
    }
    return letters;
}

int Moves::NextFret(const std::string &letters, bool right, int string, int fret) const
{
    const int step = right ? 1 : -1;
    for (int f = fret + step; f >= board_.tuning().Capo && f < FretCount; f += step) {
        if (letters.find(board_.cell(string, f).NoteLetter) != std::string::npos)
            return f;
    }
    return -1;
}

bool Moves::CanSlide(const std::string &letters, bool right) const
{
    bool any = false;
    for (const NeckCell &c : board_) {
        if (!c.Active)
            continue;
        any = true;
        if (NextFret(letters, right, StringOf(c.PositionIndex), FretOf(c.PositionIndex)) < 0)
            return false;
    }
    return any;
}

// Left and Right: each note slides along its string to the next allowed letter.
void Moves::SlideNotes(bool right)
{
    if (std::none_of(board_.begin(), board_.end(), [](const NeckCell &c) { return c.Active; })) {
        messages_.beep();
        return;
    }
    const std::string letters = SlideLetters();
    if (!CanSlide(letters, right))
        return;
    sound_.Invalidate();
    if (entry_.tonicPlaced() && switches_.On(SwitchId::MoveTonic))
        MoveTonicAlong(right, letters);

    const NoteLetter tonicLetter = board_.tonicCell().NoteLetter;
    const NoteLetter bassLetter = board_.bassCell().NoteLetter;
    for (int string = 1; string <= StringCount; ++string) {
        // From the far end, so that a moved note is not picked up again.
        for (int i = 0; i < FretCount; ++i) {
            const int fret = right ? FretCount - 1 - i : i;
            NeckCell &s = board_.cell(string, fret);
            if (!s.Active)
                continue;
            NeckCell &t = board_.cell(string, NextFret(letters, right, string, fret));
            s.Active = s.Tonic = s.Bass = s.Ordinary = false;
            LeaveBehind(s, s.Drone);
            t.Active = t.Shown = true;
            const Role role = entry_.tonicPlaced() && t.NoteLetter == tonicLetter ? Role::Tonic
                : entry_.bassPlaced() && t.NoteLetter == bassLetter               ? Role::Bass
                                                                                  : Role::Ordinary;
            (role == Role::Tonic ? t.Tonic : role == Role::Bass ? t.Bass : t.Ordinary) = true;
            painter_.DrawAsRole(t, role);
        }
    }
}

// What a moved note leaves behind: in logical-move mode its candidate, or a
// drone where `droneThere`; otherwise a drone stays, anything else goes.
void Moves::LeaveBehind(NeckCell &s, bool droneThere)
{
    if (entry_.Is(EntryMode::LogicalMove)) {
        painter_.DrawAsRole(s, droneThere ? Role::Drone : Role::Candidate);
    } else if (s.Drone) {
        painter_.DrawAsRole(s, Role::Drone);
    } else {
        s.Drone = s.Shown = false;
        painter_.Erase(s);
    }
}

// Up and Down: every note to the neighbouring string, in unison where all
// fit, else an octave away.
void Moves::CarryNotes(bool up)
{
    std::vector<const NeckCell *> active;
    for (const NeckCell &c : board_) {
        if (c.Active)
            active.push_back(&c);
    }
    if (active.empty()) {
        messages_.beep();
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
    if (up && board_.cell(highest + 1, 0).ButtonY >= layout::NeckPressLimit)
        return;
    // Fret changes for a unison and an octave from string s to its neighbour.
    const auto unison = [this, up](int s) {
        return board_.cell(s, 0).Pitch - board_.cell(s + (up ? 1 : -1), 0).Pitch;
    };
    const auto octave = [&](int s) { return unison(s) + (up ? 12 : -12); };
    const int lowest = board_.tuning().Capo;
    const auto fits = [&](auto offset) {
        return std::all_of(active.begin(), active.end(), [&](const NeckCell *c) {
            const int target = FretOf(c->PositionIndex) + offset(StringOf(c->PositionIndex));
            return target >= lowest && target < FretCount;
        });
    };
    std::function<int(int)> offset;
    if (fits(unison))
        offset = unison;
    else if (fits(octave))
        offset = octave;
    else
        return;
    sound_.Invalidate();

    const int next = up ? 1 : -1;
    for (int i = 0; i < StringCount - 1; ++i) {
        const int string = up ? 5 - i : 2 + i;
        for (int fret = 0; fret < FretCount; ++fret) {
            NeckCell &s = board_.cell(string, fret);
            if (!s.Active)
                continue;
            NeckCell &t = board_.cell(string + next, fret + offset(string));
            s.Active = false;
            LeaveBehind(s, entry_.droneMarks().atPosition(s.PositionIndex));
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
                painter_.DrawAsRole(t, *role);
            }
        }
    }
}

} // namespace fretscape
