#pragma once
// Switches that the program draws on a window surface and hit-tests itself:
// square check switches and round option switches.

#include "core/Layout.h"
#include "core/NoteStyles.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fretscape {

struct FormSwitch {
    // Check switch: left and top of the box. Option switch: centre.
    std::int16_t X = 0;
    std::int16_t Y = 0;
    // Check switch: box width. Option switch: radius.
    std::int16_t Size = 0;
    // Check switch: box height. Unused (0) for option switches.
    std::int16_t Height = 0;
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
    bool Value = false;
};

enum class SwitchKind { Check, Option };

// Drawing modes of the two switch routines.
enum class SwitchDrawMode { Draw, Toggle };

// Strictly inside the box of a check switch.
bool HitsCheckSwitch(const FormSwitch &sw, int x, int y);
// Strictly inside the square around the centre of an option switch.
bool HitsOptionSwitch(const FormSwitch &sw, int x, int y);
bool HitsSwitch(const FormSwitch &sw, SwitchKind kind, int x, int y);
// The area a switch covers with its caption, as painted over when it goes away.
Rect SwitchEraseArea(const FormSwitch &sw);

// The main window's switches. The first fifteen are in the order the
// command-line driver lists them; the twelve interval switches follow.
enum class SwitchId : int {
    TonicAmongActive,
    AllowBassChords,
    IncludeDrones,
    ExactSearch,
    AllowChords,
    AllowScales,
    AutoPlay,
    AutoSearch,
    MoveTonic,
    ColourOnly,
    NoteNames,
    Intervals,
    StrumDown,
    StrumUp,
    Dong,
    IntervalShow0,
};

inline constexpr int IntervalSwitchCount = 12;
inline constexpr int NamedSwitchCount = static_cast<int>(SwitchId::IntervalShow0);
inline constexpr int MainSwitchCount = NamedSwitchCount + IntervalSwitchCount;

constexpr SwitchId IntervalShowSwitch(int k)
{
    return static_cast<SwitchId>(static_cast<int>(SwitchId::IntervalShow0) + k);
}
constexpr bool IsIntervalSwitch(SwitchId id)
{
    return id >= SwitchId::IntervalShow0;
}

SwitchKind KindOf(SwitchId id);
// An option of a group (the display, the strum direction): a press only
// chooses it, another option of its group turns it off. "Dong!" looks like
// one but goes on and off by itself.
constexpr bool IsGroupOption(SwitchId id)
{
    return id >= SwitchId::ColourOnly && id <= SwitchId::StrumUp;
}
// The driver's name of a named switch ("tonic-among-active", ...).
std::string_view DriverNameOf(SwitchId id);

class MainSwitches
{
public:
    // The start values; the layout depends on whether MIDI output is available.
    explicit MainSwitches(bool midiAvailable = false);

    FormSwitch &operator[](SwitchId id) { return all_[static_cast<std::size_t>(id)]; }
    const FormSwitch &operator[](SwitchId id) const { return all_[static_cast<std::size_t>(id)]; }

private:
    std::array<FormSwitch, MainSwitchCount> all_;
};

class SurfaceDisplay;

// The main window's switches with their drawing: every change of a
// switch's look goes through here, so what is painted follows the records.
class Switchboard
{
public:
    explicit Switchboard(SurfaceDisplay &frontend) : frontend_(frontend) { }

    // The start values, the layout depending on whether MIDI output is available.
    void Reset(bool midiAvailable) { switches_ = MainSwitches(midiAvailable); }

    const FormSwitch &operator[](SwitchId id) const { return switches_[id]; }
    bool On(SwitchId id) const { return switches_[id].Value; }
    bool Hits(SwitchId id, int x, int y) const;

    // Paints a visible switch whole.
    void Draw(SwitchId id);
    // Flips a visible, enabled switch and repaints its mark.
    void Toggle(SwitchId id);
    // Changes a record without painting; the caller draws what it changed.
    void SetValue(SwitchId id, bool on) { switches_[id].Value = on; }
    void SetEnabled(SwitchId id, bool enabled) { switches_[id].Enabled = enabled; }
    // Shows the interval switches, or paints them away.
    void ShowIntervalSwitches(bool visible);

    // The display mode whose switch is on.
    std::optional<DisplayMode> Display() const;
    // "Display intervals" on: it goes off and "Display note names" on, both drawn.
    // Returns whether it was on.
    bool FallBackToNoteNames();
    // "Display intervals" offered (enabled) or not, and drawn.
    void OfferIntervals(bool offered);
    // "Display intervals" no longer offered, leaving the notes as drawn: when
    // it was on, "Display note names" is on instead.
    void TakeAwayIntervals();

private:
    MainSwitches switches_;
    SurfaceDisplay &frontend_;
};

} // namespace fretscape
