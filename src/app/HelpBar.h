#pragma once
// The help-text bar at the foot of the main window: a line that explains
// what the pointer rests on, while the setting is on.

#include "core/Frontend.h"

#include <optional>
#include <string>
#include <string_view>

namespace fretscape {

class Appearance;
class EntryState;
class Playback;
class SearchSession;
class Switchboard;

// What the pointer can rest on besides the drawn switches: the controls,
// the neck, the keyboard and the drop-down lists.
enum class HelpTarget {
    ClearButton,
    PencilButton,
    LogicalMoveButton,
    AllNotesButton,
    IntervalsButton,
    ChordButton,
    RightArrow,
    LeftArrow,
    UpArrow,
    DownArrow,
    ChordsButton,
    PolychordsButton,
    PlayButton,
    StopButton,
    ResultList,
    ListButton,
    ListWithIntervalsButton,
    VolumeSlider,
    RestSlider,
    DurationSlider,
    PianoButton,
    // Whether notes sound, and through what.
    SoundIndicator,
    Neck,
    Keyboard,
    // The name of what is marked, beside the original controls.
    NameLine,
    // The Tuning and Capo menus of the Guitar neck menu.
    TuningMenu,
    CapoMenu,
    // The drop-down lists, which the window polls for.
    DeviationList,
    ChordList,
    OctaveList,
    BankList,
    DeviceList,
    InstrumentList,
};

// The target of a control by its object name ("Sok", "Picture1", ...).
std::optional<HelpTarget> HelpTargetNamed(std::string_view objectName);

class HelpBar
{
public:
    HelpBar(const Appearance &appearance, const EntryState &entry, const SearchSession &session,
            const Playback &playback, const Switchboard &switches, SurfaceDisplay &frontend)
        : appearance_(appearance), entry_(entry), session_(session), playback_(playback),
          switches_(switches), frontend_(frontend)
    {
    }

    // What the bar shows now; empty when it is clear.
    const std::string &text() const { return text_; }

    // The pointer moved onto a control (or rests on a drop-down list).
    void PointerOn(HelpTarget target);
    // The pointer moved over the window's own surface.
    void PointerOnSurface(int x, int y);
    // The keyboard is being shown: the bar is cleared, and the Piano button
    // under the pointer explains nothing meanwhile.
    void KeyboardToggling(bool toggling);
    // The window's background was painted over the bar.
    void Wiped() { text_.clear(); }

private:
    std::string_view TextOf(HelpTarget target) const;
    std::string_view SwitchTextAt(int x, int y) const;
    void Show(std::string_view text);

    const Appearance &appearance_;
    const EntryState &entry_;
    const SearchSession &session_;
    const Playback &playback_;
    const Switchboard &switches_;
    SurfaceDisplay &frontend_;
    std::string text_;
    bool keyboardToggling_ = false;
};

} // namespace fretscape
