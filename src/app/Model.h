#pragma once
// The program's state and the operations on it, free of any window toolkit.
// One Model lives from start-up to shut-down; the window, the command-line
// driver and the tests drive it and see it through a Frontend.

#include "app/Frontend.h"
#include "app/ProfileFile.h"
#include "app/Switches.h"
#include "core/ChordTable.h"
#include "core/Fretboard.h"
#include "fretboard/NoteDrawing.h"
#include "fretboard/Piano.h"
#include "midi/MidiOutput.h"
#include "midi/PlayList.h"
#include "search/Search.h"
#include "search/Shapes.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretscape {

// Colours as stored by the program: red + 256 * green + 65536 * blue.
using ColourValue = std::uint32_t;
constexpr ColourValue Rgb(int red, int green, int blue)
{
    return static_cast<ColourValue>(red) + 256u * static_cast<ColourValue>(green)
        + 65536u * static_cast<ColourValue>(blue);
}
constexpr int RedOf(ColourValue c)
{
    return static_cast<int>(c % 256u);
}
constexpr int GreenOf(ColourValue c)
{
    return static_cast<int>((c / 256u) % 256u);
}
constexpr int BlueOf(ColourValue c)
{
    return static_cast<int>((c / 65536u) % 256u);
}

inline constexpr std::string_view BuiltInName = "Built-in";
inline constexpr int NoMidiDevice = -10;

// The entries of the deviation list, index 0 ("11 more") to 22 ("11 less").
extern const std::array<std::string_view, 23> DeviationEntries;
inline constexpr int ExactIntervalsIndex = 11;
extern const std::array<std::string_view, 5> OctaveEntries;
inline constexpr int OctaveZeroIndex = 2;
// The 128 General MIDI programs, in program order.
extern const std::array<std::string_view, 128> InstrumentNames;
inline constexpr int CleanElectricGuitar = 27;

// The three texts of the start-up information panel.
std::array<std::string, 3> InfoPanelTexts(const DisplayFacts &display, int midiDeviceCount);

class Model
{
public:
    explicit Model(Frontend &frontend, MidiOutput *midi = nullptr);

    // --- start-up and shut-down ---------------------------------------------------
    struct StartUpOptions {
        // Where "Fretscape.ini" and "Background.bmp" live; empty: no settings file is used.
        std::string programFolder;
        // A chord file to load as the last chord file is loaded.
        std::optional<std::string> chordFile;
    };
    void StartUp(const StartUpOptions &options);
    void StartUp() { StartUp(StartUpOptions{}); }
    // The close box or "Exit": false (after a beep) while a search runs.
    bool ShutDownAllowed();
    // Closes the MIDI output and writes the settings file; the program then
    // ends. fromExit: by the "Exit" command rather than the close box.
    void ShutDown(bool fromExit = false);

    // --- settings file ---------------------------------------------------------------
    std::string SettingsPath() const;
    // Applies the values of a settings file, each as start-up does.
    void ReadSettings(const ProfileFile &file);
    // The settings as the file holds them, over what the file held before.
    ProfileFile SettingsFile(ProfileFile before) const;
    void WriteSettings() const;

    // --- chord sets ------------------------------------------------------------------
    void LoadBuiltInChordSet();
    // "Choose built-in chord file".
    void UseBuiltInChordSet();
    // Refills the chord combo box and chooses its first entry as a user would.
    void FillChordCombo();
    // The checks of a file picked in the open window; false after the message.
    bool CheckPickedChordFile(const std::string &path);
    // Loads a checked file into the chord table, for the main window.
    void LoadChordFile(const std::string &path);
    // Picking a file for the main window in the open window: the checks, then
    // the load. False (the window stays open) when a check failed.
    bool PickChordFile(const std::string &path);
    // The last chord file, at start-up: true when it became the chord set.
    bool LoadLastChordFile(const std::string &path);

    // --- switches on the main window surface ------------------------------------
    // A mouse press on the window surface outside its controls, any button.
    void FormMouseDown(int x, int y);
    // Draw mode paints a visible switch whole; toggle mode flips a visible,
    // enabled switch and repaints its mark.
    void DrawCheckSwitch(SwitchId id, SwitchDrawMode mode);
    void DrawOptionSwitch(SwitchId id, SwitchDrawMode mode);
    void DrawSwitch(SwitchId id, SwitchDrawMode mode);
    bool SwitchOn(SwitchId id) const { return Switches[id].Value; }

    // --- note drawing ------------------------------------------------------------
    // Draws (or, with style 9, erases) the button of one cell. Always true.
    bool DrawNoteButton(int fret, int string, StyleCode style);
    // Draws a cell as the role under the display switch that is on.
    void DrawAsRole(int string, int fret, Role role);
    std::optional<DisplayMode> CurrentDisplay() const;
    void RedrawShownNotes();
    // The redraws behind the three display switches.
    void VisFargeClick();
    void VisNotenavnClick();
    void VisIntervallerClick();

    // --- pictures ----------------------------------------------------------------
    // After the window replaced the picture lists with the built-in strip.
    void UseBuiltInButtons(bool fromMenu);
    // After the window put another neck picture into the clean neck.
    void NeckPictureChanged(std::string path);

    // --- presses on the neck and the entry modes -----------------------------------
    // A mouse press on the neck at pixel (x, y); button 1 left, 2 right, any
    // other number another button.
    void NeckClick(int button, int x, int y);
    void ClearNeck();
    // What Clear does, also while a search runs (a chord file load resets so).
    void ResetNeck();
    void SelectEntryMode(EntryMode mode);
    bool NoOtherTonic(int string, int fret) const;
    bool NoOtherBass(int string, int fret) const;
    void ShowChordNote(int positionIndex, IntervalLetter letter);
    void EnableIntervalDisplay();
    void DisableIntervalDisplay();
    // "Display intervals" off (note names instead) and disabled, the notes left as drawn.
    void TakeAwayIntervalDisplay();
    // A tonic has a position: false also while the " 1" interval switch was
    // ticked before any root was chosen.
    bool TonicKnown() const { return Board.TonicSet && TonicPlaced; }
    // After the user ticked or unticked interval switch k.
    void IntervalSwitchChanged(int k);
    // The user chose entry index of the chord combo box.
    void ChordComboChosen(int index);

    // --- moving the notes ------------------------------------------------------------
    enum class MoveDirection { Left, Right, Up, Down };
    // The four arrow buttons.
    void Move(MoveDirection direction);

    // --- the piano keyboard ----------------------------------------------------------
    // Works out what every key shows (into Piano), then has it painted.
    void RedrawPiano();
    // The Piano button shows or hides the keyboard.
    void PianoButtonPressed();
    // A press on the keyboard at (x, y) twips: a press on the neck at the key's lowest place.
    void PianoKeyPressed(int button, int xTwips, int yTwips);
    void PianoKeyClick(int button, int key);
    PianoKeys Piano{};

    // --- searches and the result list ----------------------------------------------
    // The deviation list's choice: +N for N more notes, 0 exact, -N for N fewer.
    int Deviation() const { return ExactIntervalsIndex - DeviationIndex; }
    void DeviationChanged(int index);
    // The "Chords" and "Polychords" buttons.
    void ChordSearch();
    void PolychordSearch();
    // The Stop button.
    void StopPressed();
    void ClearResultList();
    void LeaveChordListMode();
    // The List button: every record of the chord set in the result list.
    void ListButtonPressed();
    void ListAllChords();
    // The user chose entry k of the result list.
    void ResultChosen(int k);
    int ResultListSize() const;
    std::string ResultLine(int k) const;

    // --- MIDI output and playing ----------------------------------------------------
    // The device, instrument, bank and octave lists, the three sliders.
    void SelectMidiDevice(int index);
    void SelectInstrument(int index);
    void SelectBank(int index);
    void SelectOctave(int index);
    void VolumeChanged(int value);
    void RestChanged(int value);
    void DurationChanged(int value);
    // Sounds one note for the duration of the duration slider.
    void PreviewNoteOn(int note);
    // The preview timer ran out.
    void PreviewNoteOff();
    // The Play button: the marked notes in strum order through the MIDI stream.
    void PlayNeck();

    // --- laying chords out on the neck ---------------------------------------------
    void PlaceChord(int chordIndex, int string, int fret);
    void PlaceResultChord(int chordIndex, int string, int fret, Role octaveRole);
    void PlaceResult(const ResultEntry &entry);
    void ShowPolychord(const ResultEntry &entry);
    void RedrawPlacedNotes();

    // --- drawn texts -------------------------------------------------------------
    void DrawValueLabel(std::string_view text, int x, int y);
    void PaintChordFileText();

    // --- state -------------------------------------------------------------------
    fretscape::Fretboard Board;
    NeckGrid<SavedCell> SavedFretboard;
    NeckGrid<bool> DroneMarks;
    MainSwitches Switches;

    // Entry mode.
    bool PencilMode = true;
    bool LogicalMoveMode = false;
    bool AllNotesMode = false;
    bool IntervalMode = false;
    bool ChordMode = false;
    int ModeNumber = 1;
    bool ChordListMode = false;
    bool TonicPlaced = false;
    bool BassPlaced = false;
    int TonicClickPosition = 0;
    bool LogicalRootPlaced = false;
    int RootString = 1;
    int RootFret = 0;
    bool PreviewAllowed = true;
    // The letters a note moved left or right may land on.
    std::string MoveLetterSet;
    bool ClickRefreshesNeck = true;
    bool ClickUpdatesPiano = true;

    // The active chord set and the chord combo box's choice (entry k is record k + 1).
    ChordTable Chords;
    int ChordComboIndex = 0;

    // Result list: one entry per search result line, after "Your chord" once a search found any.
    std::vector<ResultEntry> ResultEntries;
    bool ResultsHaveYourChord = false;
    // The entry selected in the result list; -1 for none.
    int List1Index = -1;

    // The tonic, bass and root as they were at the end of the last search.
    struct SavedDescriptors {
        int TonicFret = 0, TonicString = 1, TonicPosition = 0;
        bool TonicSet = false;
        int BassFret = 0, BassString = 1, BassPosition = 0;
        bool BassSet = false;
        bool TonicPlaced = false, BassPlaced = false;
        int RootFret = 0, RootString = 1;
    };
    SavedDescriptors Saved;

    // Search.
    bool SearchBusy = false;
    bool StopRequested = false;
    bool SearchInProgress = false;
    bool ExactSearch = true;
    int DeviationIndex = ExactIntervalsIndex;
    int SearchMask = 0;
    // How long a search works before it lets the window handle its events.
    std::chrono::milliseconds SearchYieldInterval{50};

    // MIDI and playing.
    bool MidiAvailable = false;
    int MidiDeviceId = NoMidiDevice;
    std::vector<std::string> MidiDeviceNames;
    int PreviewNote = 0;
    bool PlayListReady = false;
    int OctaveIndex = OctaveZeroIndex;
    int InstrumentIndex = 0;
    int BankIndex = 0;
    // Slider values: negative, the amount is the absolute value.
    int VolumeSlider = -100;
    int RestSlider = -30;
    int DurationSlider = -400;

    // The device chosen was opened (MidiDeviceId stays set when opening failed).
    bool MidiDeviceOpen = false;
    bool PreviewTimerRunning = false;
    std::vector<MidiEventRecord> PlayList;
    int RestTicks = 0;
    int DurationTicks = 0;
    std::array<std::uint8_t, MidiBufferSize> MidiBuffer{};

    // Pictures.
    int ButtonWidth = 19;
    int ButtonHeight = 20;
    std::string NoteButtonSetPath{BuiltInName};
    std::string NeckPicturePath{BuiltInName};
    bool ButtonSetFromSettings = false;
    bool StartingUp = false;

    // Window background, texts and help.
    ColourValue BackgroundColour = Rgb(0, 128, 128);
    ColourValue TextColour = Rgb(0, 0, 0);
    bool BackgroundPictureLoaded = false;
    bool BackgroundPictureActive = false;
    std::string BackgroundPicturePath;
    bool ShowHelpText = true;
    // The settings window's "Activate picture" switch can be chosen.
    bool ActivatePictureEnabled = false;
    std::string ProgramFolder;

    // The active chord set's origin.
    bool ChordFileFromDisk = false;
    std::string ActiveChordFilePath{BuiltInName};

    // Secondary windows.
    bool SettingsSubDialogOpen = false;
    bool OpenForBackground = false;
    bool OpenForMainWindow = false;
    bool IgnoreChordListClick = false;

    bool PianoShown = false;
    bool PianoToggling = false;

private:
    void FillMidiDeviceList();
    // Shows a failed MIDI call: the prefix and the backend's text for the code.
    bool MidiFailed(MidiResult result, std::string_view prefix);
    int Volume() const { return -VolumeSlider; }
    void SendShort(int status, int data1, int data2);
    bool PreviewWanted(const NeckCell &c) const;
    void CloseMidiOutput(bool fromExit);
    NeckCell *HitCell(int x, int y);
    // A left press's removal of a note's roles, with the tonic and bass bookkeeping.
    void RemoveRoles(NeckCell &c);
    void PencilPress(int button, NeckCell &c);
    void PencilRightCycle(NeckCell &c);
    void AllNotesPress(int button, NeckCell &c);
    void ChordModePress(NeckCell &c);
    void LogicalMovePress(int button, NeckCell &c);
    void IntervalModePress(NeckCell &c);
    void MakeTonicReference(const NeckCell &c);
    void MakeBassReference(const NeckCell &c);
    // Draws an ordinary note as a press makes it: with its interval only
    // while a tonic exists, else by its name.
    void DrawNewOrdinary(const NeckCell &c);
    void DrawCell(const NeckCell &c, Role role);
    void EraseCell(const NeckCell &c);
    NoteLetter TonicLetter() const;
    NoteLetter BassLetter() const;
    const ChordRecord &ChosenChord() const;
    void PressAt(int positionIndex);
    void ChordListFirstPress(NeckCell &c);
    // What a search does first and last, around its passes.
    void BeginSearch();
    void EndSearch(Control button);
    KeepGoing SearchPacer();
    int MarkedClasses(bool dronesCount) const;
    void SaveDescriptors();
    // The tonic's and the bass's saved strings, frets and positions (not whether they are set).
    void RestoreSavedPositions();
    void ResultEnding();
    void MarkShape(const ShapeRow &row, const ChordRecord &record, int fret);
    void SetIntervalSwitchesVisible(bool visible);
    void TransposeAllNotes(bool up);
    void MoveRoot(bool up);
    void SlideNotes(bool right);
    void CarryNotes(bool up);
    void LeaveBehind(NeckCell &s, bool droneThere);
    void SelectDisplay(SwitchId chosen);
    void DrawFormSwitch(SwitchId id, SwitchKind kind, SwitchDrawMode mode);
    void ApplyStartUpFiles(const StartUpOptions &options);
    void ReplaceChordTable(std::vector<ChordRecord> records);

    Frontend &frontend_;
    MidiOutput *midi_;
};

} // namespace fretscape
