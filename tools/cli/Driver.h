#pragma once
// The command language of fretscape-cli: each command does what one control
// of the window does, through the same model operation, and prints what a
// user would see.

#include "ChordFileWindows.h"
#include "about/AboutPuzzle.h"
#include "app/Model.h"
#include "midi/RecordingMidiOutput.h"
#include "midi/backends/WavRenderer.h"
#include "naming/ChordNamer.h"
#include "naming/Shape.h"
#include "voicings/Voicings.h"

#include <array>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace fretscape::cli {

// A command or argument the driver cannot carry out; ends the run with status 2.
class BadCommand : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Prints message boxes, questions and beeps; answers questions from the script.
class TextFrontend : public SilentFrontend, public SettingsFrontend
{
public:
    explicit TextFrontend(std::ostream &out) : out_(out) { }

    MessageAnswer message(std::string_view text, MessageIcon icon, MessageButtons buttons) override;
    void message(std::string_view text, MessageIcon icon) override
    {
        message(text, icon, MessageButtons::Ok);
    }
    void beep() override;
    void settingsChanged() override { }
    // Without a window the driver cannot show pictures; a file whose content
    // is a picture of a kind the window reads (BMP, PNG, GIF, JPEG) is taken
    // for one, whatever its name.
    bool loadBackgroundPicture(const std::string &path) override;
    bool loadNeckPicture(const std::string &path) override { return loadBackgroundPicture(path); }

    // Answers for the questions to come, in order.
    std::deque<MessageAnswer> answers;

private:
    std::ostream &out_;
};

// What "settings state" prints of the settings window: as a window shows
// it, or as the settings' own logic holds it.
struct SettingsShown {
    SettingsShown() = default;
    SettingsShown(const SettingsDialog &settings);

    bool picture = false, pictureEnabled = true, colour = false, helpText = false;
    ColourValue pendingText = 0, pendingBack = 0;
};

// The settings window of a host's own, worked as a user works it.
class SettingsInput
{
public:
    virtual ~SettingsInput() = default;
    virtual bool isOpen() = 0;
    // "&Settings..." in the main window's menu.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void press(int x, int y) = 0;
    // "Get text colour" / "Get background colour", the sliders set, the chooser closed.
    virtual void chooseColour(bool text, const std::array<int, 3> &parts) = 0;
    // "Get background picture" with PATH picked in the open window.
    virtual void choosePicture(const std::string &path) = 0;
    // The switches and colours the window shows.
    virtual SettingsShown shown() = 0;
};

// The main window as a script works it: each call is what the user does
// with one control, and what the window shows back. The driver's own goes
// straight to the model; the window runner sends input events to the real
// widgets and reads what they show.
class WindowInput
{
public:
    virtual ~WindowInput() = default;
    // A press on the neck at its pixel (x, y).
    virtual void pressNeck(MouseButton button, int x, int y) = 0;
    // A press on the window's own surface (the drawn switches).
    virtual void pressSurface(int x, int y) = 0;
    virtual void pressModeButton(EntryMode mode) = 0;
    // Clear, Chords, Polychords, Stop, Play, List, Piano and the arrows.
    virtual void pressButton(Control button) = 0;
    virtual void pressKey(MouseButton button, int key) = 0;
    // Entries of the drop-down lists, 0-based.
    virtual void chooseDeviation(int index) = 0;
    virtual void chooseChord(int index) = 0;
    virtual void chooseOctave(int index) = 0;
    // A slider moved to its value (the sliders run from -most to 0).
    virtual void slide(Control slider, int value) = 0;
    virtual void chooseResult(int line) = 0;
    virtual std::vector<std::string> resultLines() = 0;
    // "Choose built-in chord file", "Choose built-in note buttons" and
    // "Left-handed neck" in the menu.
    virtual void useBuiltInChordSet() = 0;
    virtual void useBuiltInButtons() = 0;
    virtual void setLeftHanded(bool on) = 0;
    // The pointer moved onto the surface or onto a control; the help bar's text.
    virtual void pointerOnSurface(int x, int y) = 0;
    virtual void pointerOnControl(const std::string &objectName) = 0;
    virtual std::string helpText() = 0;
    // What the lists and sliders show, and whether the List button shows
    // that the chord set is listed.
    struct ShownValues {
        int deviationIndex = 0;
        int octaveIndex = 0;
        int volumeSlider = 0;
        int restSlider = 0;
        int durationSlider = 0;
        bool chordListShown = false;
    };
    virtual ShownValues shownValues() = 0;
    // What a window of the host's own shows of the neck, the switches and
    // the mode buttons. Without one (the driver's own input) nothing, and
    // the driver reads the model.
    // Whether the host shows a neck of its own to read note buttons from.
    virtual bool showsNeck() { return false; }
    // The role whose button is shown with its corner at the neck place
    // (x, y); nothing where no button is shown.
    virtual std::optional<Role> shownButton(int /*x*/, int /*y*/) { return std::nullopt; }
    // The entry mode whose button looks pressed.
    virtual std::optional<EntryMode> shownMode() { return std::nullopt; }
    // A switch as drawn: its mark, its caption black (enabled) or grey, and
    // whether it is on the window at all.
    struct ShownSwitch {
        bool on = false;
        bool enabled = true;
        bool visible = true;
    };
    virtual std::optional<ShownSwitch> shownSwitch(SwitchId /*id*/) { return std::nullopt; }
    // The name line's two lines: the best name, and the next names.
    virtual std::optional<naming::NameLineText> shownNameLine() { return std::nullopt; }
    // The About window of a host's own: opened with its puzzle's squares
    // (whether it opened), a press on a slot, and what it shows (nothing
    // while it is closed). Without one, nothing and false.
    virtual std::optional<bool> openPuzzle(const SlidingPuzzle::Squares & /*squares*/)
    {
        return std::nullopt;
    }
    virtual bool pressPuzzle(int /*slot*/) { return false; }
    // The chord file editor window of a host's own; without one, the
    // driver's own editor.
    virtual EditorInput *editorWindow() { return nullptr; }
    // The settings window of a host's own; without one, the driver's own.
    virtual SettingsInput *settingsWindow() { return nullptr; }
    // Whether the neck is shown mirrored, for a left-handed player.
    virtual std::optional<bool> shownLeftHanded() { return std::nullopt; }
    virtual std::optional<std::optional<SlidingPuzzle::Squares>> shownPuzzle()
    {
        return std::nullopt;
    }
    // The menu commands that open a window of the host's own, worked in it
    // as a user does; each returns false when the host has no such window
    // and the driver carries the command out itself.
    // "Ch&oose chord file..." with the file NAME of FOLDER picked in the
    // open window (NAME empty: the folder shown and OK pressed).
    virtual bool chooseChordFile(const std::string & /*folder*/, const std::string & /*name*/)
    {
        return false;
    }
    // "L&oad new note buttons..." with PATH picked in its file window.
    virtual bool loadNoteButtons(const std::string & /*path*/) { return false; }
    // A preset of the Tuning menu by its key; "&Custom..." with NOTES typed;
    // a fret of the Capo menu.
    virtual bool chooseTuning(const std::string & /*key*/) { return false; }
    virtual bool typeTuning(const std::string & /*notes*/) { return false; }
    virtual bool chooseCapo(int /*fret*/) { return false; }
    // "Expo&rt sound..." with PATH typed in its save window.
    virtual bool exportSound(const std::string & /*path*/) { return false; }
    // The Voicings window with SYMBOL typed into its name field: what it
    // says of a symbol it cannot read, or the chord's name and its boxes.
    struct ShownVoicings {
        std::string refusal;
        std::string name;
        std::vector<voicings::Voicing> voicings;
    };
    virtual std::optional<ShownVoicings> showVoicings(const std::string & /*symbol*/)
    {
        return std::nullopt;
    }
    // The same, then box K (0-based) pressed: it is placed on the neck.
    // The window's box K must be EXPECTED.
    virtual bool chooseVoicing(const std::string & /*symbol*/, int /*k*/,
                               const voicings::Voicing & /*expected*/)
    {
        return false;
    }
    // The same box K saved through its menu into the file at PATH (given in
    // full): whether the window did it, and what its message line said.
    struct SavedDiagram {
        bool done = false;
        std::optional<std::string> said;
    };
    virtual SavedDiagram saveDiagram(const std::string & /*symbol*/, int /*k*/,
                                     const voicings::Voicing & /*expected*/,
                                     const std::string & /*path*/)
    {
        return {};
    }
};

// What a driver runs on: the model, the MIDI output the model sends to,
// and the text frontend that prints its messages and beeps and answers its
// questions. The model's own frontend is the text frontend (fretscape-cli)
// or the window, which passes them on (fretscape-render). Without a window
// input of the host's, the driver works the model directly.
struct DriverHost {
    Model &model;
    RecordingMidiOutput &midi;
    TextFrontend &text;
    WindowInput *input = nullptr;
};

class Driver
{
public:
    struct Options {
        std::optional<std::string> chordFile;
        // Every play is also rendered through the built-in synthesizer into this WAV file.
        std::optional<std::string> wavFile;
        // Starts the driver's messages on standard error.
        std::string programName = "fretscape-cli";
        // The program's folder ("New.cho"); nothing: a temporary one for the run.
        std::optional<std::string> folder;
    };
    using Args = std::vector<std::string>;
    // A command's words after its name, and the same text as written.
    struct Call {
        Args args;
        std::string rest;
    };
    using Command = std::function<void(const Call &)>;

    // The host's model is started by the host, with StartUpOptionsOf(options).
    Driver(DriverHost host, std::ostream &out, std::ostream &err, const Options &options);
    static Model::StartUpOptions StartUpOptionsOf(const Options &options);

    // A command of the program the driver is linked into.
    void addCommand(const std::string &name, Command command);

    // What the settings window shows of its picture lives in the host's
    // window, if it has one: told of the picture picked and of the choice
    // applied on closing, before the model repaints with it.
    std::function<void(const std::string &path)> pictureTaken;
    std::function<void(const SettingsChoice &)> settingsClosing;

    // Runs a script; returns the exit status (0, or 2 after a bad command).
    int run(const std::string &script);

private:
    // The About window's puzzle, shown as text: it only beeps, says and closes.
    class PuzzleText : public PuzzleFrontend
    {
    public:
        explicit PuzzleText(Driver &driver) : driver_(driver) { }
        void showSquare(int, int) override { }
        void beep() override { driver_.text_.beep(); }
        void message(std::string_view text) override
        {
            driver_.text_.message(text, MessageIcon::None, MessageButtons::Ok);
        }
        void closeWindow() override { driver_.aboutOpen_ = false; }

    private:
        Driver &driver_;
    };

    void execute(const std::string &name, const Call &call);
    void addModelCommands();
    void addPlayCommands();
    void addWindowCommands();
    void addNamingCommands();
    void addVoicingCommands();
    void addTuningCommands();
    // The tuning and capo lines of "state", only when not standard.
    void tuningState();
    void markShape(const naming::Shape &shape);
    // As choosing a chord box does: the shape's notes marked, its lowest root the tonic.
    void placeVoicing(const naming::Shape &shape, int root);

    void dump();
    void state();
    void setSwitch(const Args &args);
    void answer(const Args &args);
    void press(const Args &args);
    void pressXY(const Args &args);
    // A press on the note button of C where the window shows it.
    void pressCell(MouseButton button, const NeckCell &c);
    void mode(const Args &args);
    void interval(const Args &args);
    void combo(const Args &args);
    // Whether the file the save window was given may be replaced: asked
    // when there is one.
    bool replaceAllowed(const TypedPlace &place);
    void load(const std::string &path);
    void chords();
    void buttons(const Call &call);
    void leftHanded(const Args &args);
    void puzzle(const Call &call);
    void hover(const Call &call);
    void settings(const Call &call);
    void settingsState(const SettingsShown &shown);
    bool settingsOpen();
    void pressSwitch(SwitchId id);
    void render(std::span<const TimedMidiMessage> messages);

    std::ostream &out_;
    std::ostream &err_;
    TextFrontend &text_;
    RecordingMidiOutput &midi_;
    Model &model_;
    std::unique_ptr<WindowInput> modelInput_;
    WindowInput &input_;
    std::map<std::string, Command> commands_;
    bool logMidi_ = false;
    Options options_;
    bool renderFailed_ = false;
    PuzzleText puzzleText_{*this};
    AboutPuzzle about_{model_.puzzle(), puzzleText_};
    bool aboutOpen_ = false;
    ChordFileWindows windows_;
    // The last "voicings" listing, its chord's name and root.
    std::vector<voicings::Voicing> voicings_;
    std::string voicingsName_;
    int voicingsRoot_ = 0;
    // The chord symbol as the script wrote it, typed again to choose a box.
    std::string voicingsSymbol_;
    // The guitar the listing was found for.
    Tuning voicingsTuning_;
    // Every play of the run, rendered one after another into the WAV file.
    std::vector<WavPlay> plays_;
};

// The words of a text, split at blanks.
std::vector<std::string> SplitWords(const std::string &text);
// The text after the first word, without the blanks around it.
std::string AfterFirstWord(const std::string &text);
// The whole number the text is, digits with an optional "-"; nothing for
// any other text or a number out of range.
std::optional<int> WholeNumber(const std::string &text);

// Reads the drivers' invocation (options, then the script from -c, --script
// or standard input) and runs it; returns the exit status.
int DriverMain(int argc, char **argv);
// Whether the arguments ask for a script run (-c or --script).
bool IsScriptInvocation(int argc, char **argv);

// Provided by the program the driver is linked into: runs the script on a
// model of its own and returns the exit status.
int RunDriver(int argc, char **argv, const Driver::Options &options, const std::string &script);
// Also provided by it: the lines the usage adds for its own commands.
std::string HostCommandsUsage();

// "S:F" with string 1..6 and fret 0..22, or a note name meaning string 1 at
// the fret of that pitch class. Nothing for anything else.
std::optional<int> ParsePosition(const std::string &text, const Fretboard &board);

} // namespace fretscape::cli
