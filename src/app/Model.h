#pragma once
// The program's state and the operations on it, free of any window toolkit.
// One Model lives from start-up to shut-down and owns the parts the state is
// made of; it carries out what spans several of them. The window, the
// command-line driver and the tests drive it and see it through the window's
// roles, served by the widgets that show them or by one Frontend.

#include "about/SlidingPuzzle.h"
#include "app/HelpBar.h"
#include "assets/NeckPictures.h"
#include "chordfiles/ChordSets.h"
#include "chordfiles/FilePlaces.h"
#include "core/EntryState.h"
#include "core/Fretboard.h"
#include "core/Frontend.h"
#include "core/NeckPainter.h"
#include "core/Switches.h"
#include "fretboard/EntryModes.h"
#include "fretboard/Moves.h"
#include "fretboard/Piano.h"
#include "midi/Playback.h"
#include "naming/Shape.h"
#include "search/SearchSession.h"
#include "settings/Appearance.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsFile.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>

namespace fretscape {

// The three texts of the start-up information panel.
std::array<std::string, 3> InfoPanelTexts(const DisplayFacts &display, int midiDeviceCount);

class Model final
{
public:
    explicit Model(const WindowRoles &roles, MidiOutput *midi = nullptr);
    // Every role served by one frontend.
    explicit Model(Frontend &frontend, MidiOutput *midi = nullptr) : Model(RolesOf(frontend), midi)
    {
    }

    // --- start-up and shut-down ---------------------------------------------------
    struct StartUpOptions {
        // Where "Fretscape.ini" and "Background.bmp" live; empty: no settings file is used.
        std::string programFolder;
        // Where they are read from while the program's folder has none.
        std::string fallbackFolder;
        // A chord file to load as the last chord file is loaded.
        std::optional<std::string> chordFile;
        // The chord library shipped with the program, where the open window
        // starts for chord files while none has been picked; empty: none.
        std::string chordLibraryFolder;
    };
    void StartUp(const StartUpOptions &options);
    void StartUp() { StartUp(StartUpOptions{}); }
    // The close box or "Exit": false (after a beep) while a search runs.
    bool ShutDownAllowed();
    // Closes the MIDI output and writes the settings file; the program then
    // ends. fromExit: by the "Exit" command rather than the close box.
    void ShutDown(bool fromExit = false);
    // What the settings file gets at shut-down.
    SettingsValues CurrentSettings() const;

    // --- the parts, to read (and to use where nothing else is concerned) -------
    const Fretboard &board() const { return board_; }
    const Switchboard &switches() const { return switches_; }
    const ChordSets &chordSets() const { return chordSets_; }
    const EntryState &entry() const { return entry_; }
    const SearchSession &session() const { return session_; }
    const PianoKeyboard &piano() const { return piano_; }
    const NeckPictures &pictures() const { return pictures_; }
    const Appearance &appearance() const { return appearance_; }
    // The settings window changes the help-text setting and the picture at once.
    Appearance &appearance() { return appearance_; }
    const Playback &playback() const { return playback_; }
    // The help-text bar: where the pointer rests.
    HelpBar &helpBar() { return helpBar_; }
    const HelpBar &helpBar() const { return helpBar_; }
    // The device, instrument, bank and octave lists, the sliders and the preview timer.
    Playback &playback() { return playback_; }
    // Where the open window starts; it remembers the places itself.
    FilePlaces &filePlaces() { return filePlaces_; }
    // The About window's puzzle: one for the program's life, its generator seeded once.
    SlidingPuzzle &puzzle() { return puzzle_; }

    // --- presses on the neck, the keyboard and the window surface -------------------
    // A mouse press on the neck view at pixel (x, y), mirrored or not.
    void NeckClick(MouseButton button, int x, int y);
    // A press on piano key k: a press on the neck at the key's lowest place.
    void PianoKeyClick(MouseButton button, int key);
    // A mouse press on the window surface outside its controls, any button.
    void FormMouseDown(int x, int y);

    // --- the buttons and lists of the main window --------------------------------------
    void ClearNeck();
    // Retunes the neck or moves the capo; the marks are cleared.
    void SetTuning(const Tuning &tuning);
    void SelectEntryMode(EntryMode mode);
    // The user chose entry index of the chord list under the results.
    void ChordComboChosen(int index);
    void Move(MoveDirection direction);
    void DeviationChanged(int index);
    void ChordSearch();
    void PolychordSearch();
    void StopPressed();
    // The List button: every record of the chord set in the result list.
    void ListButtonPressed();
    // The user chose line k of the result list.
    void ResultChosen(int k);
    void PlayNeck();
    void PianoButtonPressed();
    // A chosen voicing: the neck cleared and marked in pencil mode, its lowest
    // root the tonic, then played when auto play is on.
    void PlaceVoicing(const naming::Shape &shape, int root);

    // --- the menu ----------------------------------------------------------------------
    // A menu command that opens a window: false (after a beep) while a search runs.
    bool WindowMayOpen() { return !BeepWhenBusy(); }
    // "Choose built-in chord file".
    void UseBuiltInChordSet();
    // A chord file picked in the open window for the main window: the checks,
    // then the load. False (the window stays open) when a check failed.
    bool PickChordFile(const std::string &path);
    // "Choose built-in note buttons" (fromMenu), or after a set failed.
    void UseBuiltInButtons(bool fromMenu);
    // "Load new note buttons..." with the configuration file chosen.
    void LoadNoteButtonSet(const std::string &path);
    // After the window put another neck picture into the clean neck.
    void NeckPictureChanged(std::string path);
    // "Left-handed neck" checked or unchecked: the neck is shown mirrored,
    // and presses land on the cells shown under them.
    void SetLeftHanded(bool on);

    // The settings window closed: its colours, picture and help setting
    // take effect, and the window's surface is painted anew with them.
    void ApplySettings(const SettingsChoice &choice);
    // The settings window's logic, made afresh for a settings window that
    // opens and shown through that window, which opens it once it can show
    // it. One settings window at a time.
    SettingsDialog &NewSettingsDialog(SettingsFrontend &window)
    {
        return settingsDialog_.emplace(appearance_, window);
    }
    // The logic of the settings window last opened: none before the first,
    // nor once its window is gone.
    SettingsDialog *settingsDialog() { return settingsDialog_ ? &*settingsDialog_ : nullptr; }
    const SettingsDialog *settingsDialog() const
    {
        return settingsDialog_ ? &*settingsDialog_ : nullptr;
    }
    // A settings window is gone; the logic it showed goes with it.
    void SettingsWindowGone(const SettingsFrontend &window)
    {
        if (settingsDialog_ && settingsDialog_->shownBy(window))
            settingsDialog_.reset();
    }
    // Paints the keyboard with the current notes, shown or not (for printing).
    void RedrawPiano() { piano_.Redraw(); }

    // How long a search works before the window runs its events.
    void SetSearchYieldInterval(std::chrono::milliseconds interval)
    {
        session_.SetYieldInterval(interval);
    }
    // How many lines a search may find before it stops and says so.
    void SetSearchLineLimit(std::size_t lines) { session_.SetLineLimit(lines); }

private:
    // A press at the button of the cell, as the user makes it.
    void PressNeck(MouseButton button, int positionIndex, PressUpdates updates);

    bool BeepWhenBusy();
    void ApplyStartUpFiles(const StartUpOptions &options);
    void ApplySettings(const ProfileFile &file);
    void DrawStartUpSwitches();
    // Everything the model paints on the window's surface, over a fresh background.
    void PaintSurface();
    void ShowStartUpNeckPicture();
    void LoadButtonSet(const std::string &path, bool startingUp);
    void Click(MouseButton button, int x, int y, PressUpdates updates);
    // What Clear does, also while a search runs (a chord file load resets so).
    void ResetNeck();
    // Refills the chord list and chooses its first entry as a user would.
    void FillChordCombo();
    void IntervalSwitchChanged(int k);
    void SelectDisplay(SwitchId chosen);
    void ListAllChords();
    // After a result line was laid out: auto play, and the keyboard.
    void ResultEnding();

    WindowRoles roles_;
    Fretboard board_;
    Switchboard switches_;
    ChordSets chordSets_;
    Playback playback_;
    NeckPictures pictures_;
    Appearance appearance_;
    SettingsStore store_;
    NeckPainter painter_;
    EntryState entry_;
    EntryModes presses_;
    PianoKeyboard piano_;
    Moves moves_;
    SearchSession session_;
    HelpBar helpBar_;
    FilePlaces filePlaces_;
    SlidingPuzzle puzzle_;
    std::optional<SettingsDialog> settingsDialog_;
    // The chord list is refilled by a file picked in the open window; that
    // choice is not a user's.
    bool ignoreComboChoice_ = false;
};

} // namespace fretscape
