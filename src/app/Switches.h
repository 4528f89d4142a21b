#pragma once
// Switches that the program draws on a window surface and hit-tests itself:
// square check switches and round option switches.

#include <array>
#include <cstdint>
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
constexpr int IntervalIndexOf(SwitchId id)
{
    return static_cast<int>(id) - static_cast<int>(SwitchId::IntervalShow0);
}
constexpr bool IsIntervalSwitch(SwitchId id)
{
    return id >= SwitchId::IntervalShow0;
}

SwitchKind KindOf(SwitchId id);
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

} // namespace fretscape
