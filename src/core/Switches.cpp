/*
 * Describes the main window's check and option switches: their hit tests, the area that clears
 * one, and a table that gives each named switch its kind and driver name. MainSwitches places
 * every switch and sets its first state, hiding the MIDI-only ones when there is no MIDI.
 * Switchboard draws and toggles switches through the frontend, only while they are visible (and,
 * for toggles, enabled). It also works out the display mode from the three option switches and
 * moves the intervals display back to note names when intervals are taken away.
 */
#include "core/Switches.h"

#include "core/Frontend.h"

namespace fretscape {

bool HitsCheckSwitch(const FormSwitch &sw, int x, int y)
{
    // A check box spans X to X+Size across and Y to Y+Height down; the strict comparisons leave
    // its edge pixels outside.
    return sw.X < x && x < sw.X + sw.Size && sw.Y < y && y < sw.Y + sw.Height;
}

bool HitsOptionSwitch(const FormSwitch &sw, int x, int y)
{
    // An option switch is hit in an open square of half-width Size around (X, Y): with X = 385 and
    // Size 8, x from 378 to 392 hits. Height is not used.
    return sw.X - sw.Size < x && x < sw.X + sw.Size && sw.Y - sw.Size < y && y < sw.Y + sw.Size;
}

bool HitsSwitch(const FormSwitch &sw, SwitchKind kind, int x, int y)
{
    return kind == SwitchKind::Check ? HitsCheckSwitch(sw, x, y) : HitsOptionSwitch(sw, x, y);
}

Rect SwitchEraseArea(const FormSwitch &sw)
{
    // Fifty pixels beyond the box take in the caption, and two more rows cover the box's lower
    // edge.
    return {sw.X, sw.Y, sw.Size + 50, sw.Height + 2};
}

namespace {

struct NamedSwitchInfo {
    std::string_view driverName;
    SwitchKind kind;
};

// Indexed by casting the SwitchId, so this order must follow the named switches' order in
// SwitchId, and the table may hold only NamedSwitchCount entries.
constexpr std::array<NamedSwitchInfo, NamedSwitchCount> NamedSwitchTable = {{
    {"tonic-among-active", SwitchKind::Check},
    {"bass-chords", SwitchKind::Check},
    {"include-drones", SwitchKind::Check},
    {"exact", SwitchKind::Check},
    {"allow-chords", SwitchKind::Check},
    {"allow-scales", SwitchKind::Check},
    {"auto-play", SwitchKind::Check},
    {"auto-search", SwitchKind::Check},
    {"move-tonic", SwitchKind::Check},
    {"colour-only", SwitchKind::Option},
    {"note-names", SwitchKind::Option},
    {"intervals", SwitchKind::Option},
    {"strum-down", SwitchKind::Option},
    {"strum-up", SwitchKind::Option},
    {"dong", SwitchKind::Option},
}};

FormSwitch check(int x, int y, std::string caption, bool visible, bool enabled, bool value)
{
    // Coordinates are narrowed to 16 bits; a check box is 15 by 15.
    return {static_cast<std::int16_t>(x),
            static_cast<std::int16_t>(y),
            15,
            15,
            std::move(caption),
            visible,
            enabled,
            value};
}

FormSwitch option(int x, int y, std::string caption, bool visible, bool enabled, bool value)
{
    // An option switch has Size 8 as its hit radius and Height 0.
    return {static_cast<std::int16_t>(x),
            static_cast<std::int16_t>(y),
            8,
            0,
            std::move(caption),
            visible,
            enabled,
            value};
}

} // namespace

SwitchKind KindOf(SwitchId id)
{
    // Interval switches are checks and have no table entry, so they are caught before the table
    // lookup.
    return IsIntervalSwitch(id) ? SwitchKind::Check
                                : NamedSwitchTable[static_cast<std::size_t>(id)].kind;
}

std::string_view DriverNameOf(SwitchId id)
{
    // Interval switches have no driver name and get an empty view.
    return IsIntervalSwitch(id) ? std::string_view{}
                                : NamedSwitchTable[static_cast<std::size_t>(id)].driverName;
}

MainSwitches::MainSwitches(bool midi)
{
    static constexpr std::array<std::string_view, IntervalSwitchCount> intervalCaptions
        = {" 1", " b2", " 2/9", " b3", " 3", " 4/11", " b5", " 5", " #5/b6", " 6/13", " b7", " 7"};
    for (int k = 0; k < IntervalSwitchCount; ++k) {
        // Two columns of six: k = 7 lands at x 63 and y 297 + 18 * 1 = 315. All twelve start
        // hidden and unchecked.
        const int x = k < 6 ? 6 : 63;
        const int y = 297 + 18 * (k % 6);
        (*this)[IntervalShowSwitch(k)] = check(
            x, y, std::string(intervalCaptions[static_cast<std::size_t>(k)]), false, true, false);
    }
    // Without MIDI the auto-play switch is not offered and the two below it move up.
    const int below = midi ? 0 : -18;
    (*this)[SwitchId::TonicAmongActive]
        = check(165, 216, " Tonic among active notes", true, true, true);
    (*this)[SwitchId::AllowBassChords]
        = check(165, 234, " Allow chords with bass note", true, true, true);
    (*this)[SwitchId::IncludeDrones]
        = check(165, 252, " Include drone notes in search", true, true, false);
    (*this)[SwitchId::ExactSearch] = check(165, 270, " Exact search", true, true, true);
    (*this)[SwitchId::AllowChords] = check(165, 312, " Allow chords", true, true, true);
    (*this)[SwitchId::AllowScales] = check(165, 330, " Allow scales", true, true, true);
    (*this)[SwitchId::AutoPlay] = check(165, 348, " Auto play", midi, midi, false);
    (*this)[SwitchId::AutoSearch] = check(165, 366 + below, " Auto search", true, true, false);
    (*this)[SwitchId::MoveTonic] = check(165, 384 + below, " Move tonic", true, true, false);

    (*this)[SwitchId::ColourOnly] = option(385, 174, " Display only colour", true, true, true);
    (*this)[SwitchId::NoteNames] = option(385, 189, " Display note names", true, true, false);
    (*this)[SwitchId::Intervals] = option(385, 204, " Display intervals", true, false, false);
    (*this)[SwitchId::Dong] = option(550, 174, " Dong!", midi, midi, false);
    (*this)[SwitchId::StrumDown] = option(550, 189, " Strum down", midi, midi, midi);
    (*this)[SwitchId::StrumUp] = option(550, 204, " Strum up", midi, midi, false);
}

bool Switchboard::Hits(SwitchId id, int x, int y) const
{
    return HitsSwitch(switches_[id], KindOf(id), x, y);
}

void Switchboard::Draw(SwitchId id)
{
    const FormSwitch &sw = switches_[id];
    // A hidden switch is not painted.
    if (sw.Visible)
        frontend_.paintSwitch(sw, KindOf(id), SwitchDrawMode::Draw);
}

void Switchboard::Toggle(SwitchId id)
{
    FormSwitch &sw = switches_[id];
    // A hidden or disabled switch ignores a toggle: its value stays and nothing is painted.
    if (!sw.Visible || !sw.Enabled)
        return;
    sw.Value = !sw.Value;
    // The value is flipped before painting, so the Toggle paint sees the new state.
    frontend_.paintSwitch(sw, KindOf(id), SwitchDrawMode::Toggle);
}

void Switchboard::ShowIntervalSwitches(bool visible)
{
    for (int k = 0; k < IntervalSwitchCount; ++k) {
        FormSwitch &sw = switches_[IntervalShowSwitch(k)];
        // Showing draws every interval switch again, even one that was already visible.
        if (visible) {
            sw.Visible = true;
            Draw(IntervalShowSwitch(k));
        } else if (sw.Visible) {
            // Gone from the window: its box and caption are painted over.
            sw.Visible = false;
            // The area is worked out from the switch's own position and size, so only that box and
            // its caption are repainted.
            frontend_.repaintBackground(SwitchEraseArea(sw));
        }
    }
}

std::optional<DisplayMode> Switchboard::Display() const
{
    // The first option switch that is on decides; with none on there is no display mode, and role
    // drawing then draws nothing.
    if (On(SwitchId::ColourOnly))
        return DisplayMode::ColourOnly;
    if (On(SwitchId::NoteNames))
        return DisplayMode::NoteNames;
    if (On(SwitchId::Intervals))
        return DisplayMode::Intervals;
    return std::nullopt;
}

bool Switchboard::FallBackToNoteNames()
{
    // Returns whether anything changed, so a caller can redraw notes only then.
    if (!On(SwitchId::Intervals))
        return false;
    SetValue(SwitchId::Intervals, false);
    SetValue(SwitchId::NoteNames, true);
    // Both switches are redrawn to show the moved selection.
    Draw(SwitchId::Intervals);
    Draw(SwitchId::NoteNames);
    return true;
}

void Switchboard::OfferIntervals(bool offered)
{
    // Redrawn at once so the greyed or enabled state shows.
    SetEnabled(SwitchId::Intervals, offered);
    Draw(SwitchId::Intervals);
}

void Switchboard::TakeAwayIntervals()
{
    // Falls back to note names without drawing Intervals here, since OfferIntervals draws it next,
    // now disabled.
    if (On(SwitchId::Intervals)) {
        SetValue(SwitchId::Intervals, false);
        SetValue(SwitchId::NoteNames, true);
        Draw(SwitchId::NoteNames);
    }
    OfferIntervals(false);
}

} // namespace fretscape
