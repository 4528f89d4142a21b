#pragma once
// What the user sees and hears of the model. The window's widgets implement
// it, each the role it shows; the command-line driver as text, the tests as
// a recorder. The model never calls a widget directly.

#include "core/Layout.h"
#include "core/NoteStyles.h"
#include "core/Switches.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fretscape {

enum class EntryMode { Pencil = 1, LogicalMove = 2, AllNotes = 3, Intervals = 4, Chord = 5 };

// Any button other than the left and the right one counts as "other".
enum class MouseButton { Left = 1, Right = 2, Other = 4 };

enum class MessageIcon { None, Information, Stop, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Controls of the main window whose visibility or enabled state the model
// changes. The window keeps their original names as object names.
enum class Control {
    ClearButton,
    ChordsButton,
    PolychordsButton,
    PlayButton,
    StopButton,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    ListButton,
    // The List button's look while the chord set is listed.
    ListActiveButton,
    ChordList,
    DeviceList,
    InstrumentList,
    BankList,
    OctaveList,
    VolumeSlider,
    RestSlider,
    DurationSlider,
    PianoButton,
};

struct DisplayFacts {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int planes = 1;
};

// A note-button strip to cut into the ten picture lists: 12 buttons of
// width x height across and 10 down from its top-left corner; pixels of the
// mask colour are left out when a button is drawn.
struct ButtonStrip {
    std::string path;
    int width = 0;
    int height = 0;
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
};

// The roles of the window the model's parts talk to, each small: a part
// takes the role it needs, a stand-in (a test, the driver) can serve one
// role at a time. Frontend is all of them, as the driver and tests serve them.

// The neck view. Every drawing starts from the clean neck under the button.
class NeckDisplay
{
public:
    virtual void drawNotePicture(int x, int y, NotePicture picture) = 0;
    virtual void eraseNoteButton(int x, int y) = 0;
    virtual void resetNeckView() = 0;
    virtual void refreshNeck() = 0;
    // The neck is shown mirrored (left-handed) or not, with what is drawn on it.
    virtual void mirrorNeck(bool mirrored) = 0;

protected:
    ~NeckDisplay() = default;
};

// The main window's surface: its background, the drawn switches, the texts
// painted on it and the help-text bar.
class SurfaceDisplay
{
public:
    // The background colour or picture, or the text colour, changed.
    virtual void appearanceChanged() = 0;
    virtual void paintSwitch(const FormSwitch &sw, SwitchKind kind, SwitchDrawMode mode) = 0;
    virtual void repaintBackground(Rect area) = 0;
    virtual void paintTextPatch(Rect area, std::string_view text) = 0;
    virtual void refreshWindow() = 0;
    // The help-text bar shows the text, or is cleared for an empty one.
    virtual void paintHelpBar(std::string_view text) = 0;

protected:
    ~SurfaceDisplay() = default;
};

// The main window's controls: the mode buttons, and what is shown or enabled.
class ControlDisplay
{
public:
    virtual void showModeButtons(EntryMode active) = 0;
    virtual void setControlVisible(Control control, bool visible) = 0;
    virtual void setControlEnabled(Control control, bool enabled) = 0;
    // The neck's tuning or capo changed: whatever names or marks them follows.
    virtual void tuningChanged() = 0;

protected:
    ~ControlDisplay() = default;
};

// The chord list and the result list.
class ListDisplay
{
public:
    // The chord combo box was refilled from the chord table, entry 0 selected.
    virtual void chordComboChanged() = 0;
    // The result list's lines changed.
    virtual void resultListChanged() = 0;
    // Lines were added at the end of the result list (a search found more).
    virtual void resultLinesAdded() = 0;

protected:
    ~ListDisplay() = default;
};

// The piano keyboard below the neck.
class KeyboardDisplay
{
public:
    // Paints the keyboard from the model's keys.
    virtual void redrawPiano() = 0;
    // Shows the keyboard below the neck (the window grows), or hides it.
    virtual void showKeyboard(bool shown) = 0;

protected:
    ~KeyboardDisplay() = default;
};

// The sound controls and the preview timer.
class SoundControls
{
public:
    // The timer that ends a preview note; 0 ms never fires.
    virtual void startPreviewTimer(int milliseconds) = 0;
    virtual void stopPreviewTimer() = 0;
    // The MIDI device list was filled, or the lists' and sliders' values changed.
    virtual void midiDevicesListed() = 0;
    virtual void controlValuesChanged() = 0;

protected:
    ~SoundControls() = default;
};

// Pictures named by the settings. Each returns false when the file cannot
// be loaded as a picture, and then changes nothing.
class PictureLoader
{
public:
    // The background picture, tiled onto the picture surface.
    virtual bool loadBackgroundPicture(const std::string &path) = 0;
    // A neck picture, into the clean neck.
    virtual bool loadNeckPicture(const std::string &path) = 0;
    virtual void useBuiltInNeckPicture() = 0;
    // The note-button pictures, cut from a strip whose header showed it large
    // enough; false when it cannot be decoded, and then the pictures in use stay.
    virtual bool cutButtonStrip(const ButtonStrip &strip) = 0;
    virtual void useBuiltInButtonStrip() = 0;

protected:
    ~PictureLoader() = default;
};

// Message boxes, the beep, and letting the window's events run.
class Messages
{
public:
    // Line breaks in the text are "\r" or "\r\n".
    virtual MessageAnswer message(std::string_view text, MessageIcon icon,
                                  MessageButtons buttons = MessageButtons::Ok)
        = 0;
    virtual void beep() = 0;
    // Lets pending window events run.
    virtual void processEvents() = 0;
    // Lets pending painting run, but no user input: for the middle of an
    // operation that a press must not interrupt.
    virtual void paintPending() { }

protected:
    ~Messages() = default;
};

// Start-up: the display's facts and the start-up panel.
class StartUpDisplay
{
public:
    virtual DisplayFacts displayFacts() = 0;
    virtual void showInfoPanel(const std::array<std::string, 3> &texts) = 0;
    virtual void closeInfoPanel() = 0;

protected:
    ~StartUpDisplay() = default;
};

class Frontend : public NeckDisplay,
                 public SurfaceDisplay,
                 public ControlDisplay,
                 public ListDisplay,
                 public KeyboardDisplay,
                 public SoundControls,
                 public PictureLoader,
                 public Messages,
                 public StartUpDisplay
{
public:
    virtual ~Frontend() = default;
};

// The roles as the model is given them, each served by whoever shows it:
// the window's widgets, or one Frontend for all of them (RolesOf).
struct WindowRoles {
    NeckDisplay &neck;
    SurfaceDisplay &surface;
    ControlDisplay &controls;
    ListDisplay &lists;
    KeyboardDisplay &keyboard;
    SoundControls &sound;
    PictureLoader &pictures;
    Messages &messages;
    StartUpDisplay &startUp;
};

inline WindowRoles RolesOf(Frontend &frontend)
{
    return {frontend, frontend, frontend, frontend, frontend,
            frontend, frontend, frontend, frontend};
}

// A frontend that shows nothing: the base of the driver's and the tests' frontends.
class SilentFrontend : public Frontend
{
public:
    void drawNotePicture(int, int, NotePicture) override { }
    void eraseNoteButton(int, int) override { }
    void resetNeckView() override { }
    void refreshNeck() override { }
    void mirrorNeck(bool) override { }
    void appearanceChanged() override { }
    void paintSwitch(const FormSwitch &, SwitchKind, SwitchDrawMode) override { }
    void repaintBackground(Rect) override { }
    void paintTextPatch(Rect, std::string_view) override { }
    void refreshWindow() override { }
    void paintHelpBar(std::string_view) override { }
    void showModeButtons(EntryMode) override { }
    void setControlVisible(Control, bool) override { }
    void setControlEnabled(Control, bool) override { }
    void tuningChanged() override { }
    void chordComboChanged() override { }
    void resultListChanged() override { }
    void resultLinesAdded() override { }
    void redrawPiano() override { }
    void showKeyboard(bool) override { }
    void startPreviewTimer(int) override { }
    void stopPreviewTimer() override { }
    void midiDevicesListed() override { }
    void controlValuesChanged() override { }
    bool loadBackgroundPicture(const std::string &) override { return false; }
    bool loadNeckPicture(const std::string &) override { return false; }
    void useBuiltInNeckPicture() override { }
    bool cutButtonStrip(const ButtonStrip &) override { return true; }
    void useBuiltInButtonStrip() override { }
    MessageAnswer message(std::string_view, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    void beep() override { }
    void processEvents() override { }
    DisplayFacts displayFacts() override { return {1024, 768, 24, 1}; }
    void showInfoPanel(const std::array<std::string, 3> &) override { }
    void closeInfoPanel() override { }
};

} // namespace fretscape
