/*
 * Holds the main window's parts, such as the neck board, switches, chord sets, playback, entry
 * state, search session and help bar, and turns each window event into calls on them. Most entry
 * points first call BeepWhenBusy, so while the session is busy they only beep and change nothing.
 * Start-up lists MIDI devices, applies the settings file and chord set, loads pictures, then
 * paints the surface; ShutDown writes CurrentSettings back. Mouse presses on the neck, piano keys,
 * moves and placed voicings all meet in Click, and ResetNeck is the shared way of emptying the
 * neck before a tuning or chord-file change.
 */
#include "app/Model.h"

#include "core/Files.h"
#include "core/MainTexts.h"
#include "core/Text.h"
#include "voicings/Placement.h"

namespace fretscape {

std::array<std::string, 3> InfoPanelTexts(const DisplayFacts &display, int midiDeviceCount)
{
    // Width times height, the device count with a singular or plural noun, and bits per pixel
    // times planes: 1024, 768, one device, 8 bits and 4 planes give "1024 * 768", "1 MIDI-out
    // device" and "32 bit colours". The product is taken in long long so that it cannot overflow
    // int.
    return {NumberText(display.width) + " * " + NumberText(display.height),
            NumberText(midiDeviceCount)
                + (midiDeviceCount == 1 ? " MIDI-out device" : " MIDI-out devices"),
            NumberText(static_cast<long long>(display.bitsPerPixel) * display.planes)
                + " bit colours"};
}

// The parts receive references to one another, so they are built in the order of their
// declaration, and each must be declared after whatever it is handed.
Model::Model(const WindowRoles &roles, MidiOutput *midi)
    : roles_(roles), switches_(roles.surface), chordSets_(roles.surface, roles.messages),
      playback_(board_, switches_, roles.surface, roles.sound, roles.messages, midi),
      appearance_(roles.pictures, roles.messages), painter_(board_, switches_, roles.neck),
      entry_(board_), presses_(board_, switches_, entry_, painter_, roles.neck, roles.controls,
                               chordSets_.table(), playback_),
      piano_(board_, switches_, entry_, roles.keyboard),
      moves_(board_, entry_, painter_, switches_, roles.neck, roles.messages, playback_),
      session_(board_, switches_, entry_, painter_, chordSets_.table(), roles.surface,
               roles.controls, roles.lists, roles.messages),
      helpBar_(appearance_, entry_, session_, playback_, switches_, roles.surface)
{
    // The callback captures this, so the session must not call it after the Model is gone.
    session_.SetTunedPlacement([this](const ChordRecord &record, int string, int fret) {
        voicings::PlaceOnTunedNeck(board_, record, string, fret);
    });
}

// Returns true after a beep while the session is busy; each guarded caller then returns at once
// without changing anything.
bool Model::BeepWhenBusy()
{
    if (!session_.busy())
        return false;
    roles_.messages.beep();
    return true;
}

// ---------------------------------------------------------------------------
// Start-up and shut-down

void Model::StartUp(const StartUpOptions &options)
{
    // Both paths start as built-in, and the settings file may replace them later in ApplySettings.
    pictures_.SetNeckPath(std::string(BuiltInName));
    pictures_.SetButtonSetPath(std::string(BuiltInName));

    const DisplayFacts display = roles_.startUp.displayFacts();
    // Devices are listed before the info panel so that it can show their count.
    playback_.ListDevices();
    roles_.startUp.showInfoPanel(
        InfoPanelTexts(display, static_cast<int>(playback_.devices().size())));
    // Any one of the three falling short, for example a width of 640, is enough for the message.
    if (display.width < 800 || display.height < 600 || display.bitsPerPixel < 16)
        roles_.messages.message(texts::SmallDisplay, MessageIcon::Information);
    // Lets the panel and any message paint before the slower work that follows.
    roles_.messages.processEvents();

    roles_.sound.midiDevicesListed();
    // Without MIDI the device, instrument, bank and octave lists, the three sliders and the Play
    // button are hidden.
    if (!playback_.available()) {
        for (const Control c : {Control::DeviceList, Control::InstrumentList, Control::BankList,
                                Control::OctaveList, Control::VolumeSlider, Control::RestSlider,
                                Control::DurationSlider, Control::PlayButton})
            roles_.controls.setControlVisible(c, false);
    }
    roles_.controls.showModeButtons(EntryMode::Pencil);
    entry_.SetMode(EntryMode::Pencil);

    ApplyStartUpFiles(options);
    session_.SetDeviationIndex(ExactIntervalsIndex);
    board_.Initialise();
    // When no chord file was loaded from the settings or the options, the built-in set is used and
    // the combo filled.
    if (!chordSets_.fromFile()) {
        chordSets_.LoadBuiltIn();
        FillChordCombo();
    }
    // The switches are reset knowing whether MIDI is there, which the strum and Dong switches
    // depend on.
    switches_.Reset(playback_.available());

    roles_.surface.appearanceChanged();
    PaintSurface();
    if (playback_.available())
        playback_.OpenFirstDevice();
    roles_.sound.controlValuesChanged();
    ShowStartUpNeckPicture();
    // A button set named in the settings is loaded only now, after the surface is painted, with
    // startingUp set.
    if (pictures_.buttonSetPath() != BuiltInName)
        LoadButtonSet(pictures_.buttonSetPath(), true);
    roles_.startUp.closeInfoPanel();
    roles_.messages.processEvents();
}

void Model::DrawStartUpSwitches()
{
    // The twelve option switches are drawn in every case, while the strum and Dong switches are
    // drawn only with MIDI; the interval switches are not drawn here.
    for (const SwitchId id :
         {SwitchId::TonicAmongActive, SwitchId::AllowBassChords, SwitchId::IncludeDrones,
          SwitchId::ExactSearch, SwitchId::MoveTonic, SwitchId::AutoPlay, SwitchId::AutoSearch,
          SwitchId::ColourOnly, SwitchId::NoteNames, SwitchId::Intervals, SwitchId::AllowChords,
          SwitchId::AllowScales})
        switches_.Draw(id);
    if (playback_.available()) {
        for (const SwitchId id : {SwitchId::StrumDown, SwitchId::StrumUp, SwitchId::Dong})
            switches_.Draw(id);
    }
}

void Model::ShowStartUpNeckPicture()
{
    // Mirroring is applied even when the neck picture is the built-in one.
    if (pictures_.leftHanded())
        roles_.neck.mirrorNeck(true);
    const std::string path = pictures_.neckPath();
    // The built-in picture needs no load, so the view reset and refresh below are skipped.
    if (path == BuiltInName)
        return;
    // A picture that fails to load is replaced by the built-in one, and the stored path is changed
    // too, so the next save no longer names the failed file.
    if (!roles_.pictures.loadNeckPicture(path)) {
        pictures_.SetNeckPath(std::string(BuiltInName));
        roles_.pictures.useBuiltInNeckPicture();
        roles_.messages.message(std::string(texts::NeckPictureFailed) + path, MessageIcon::None);
    }
    roles_.neck.resetNeckView();
    roles_.neck.refreshNeck();
}

void Model::ApplyStartUpFiles(const StartUpOptions &options)
{
    // The store is rebuilt from the option folders before anything is read; help text defaults to
    // on until the settings say otherwise.
    store_ = SettingsStore(options.programFolder, options.fallbackFolder);
    filePlaces_.chordLibrary = options.chordLibraryFolder;
    appearance_.SetHelpText(true);
    if (store_.used()) {
        for (const char *name : {"/Fretscape.ini", "/New.cho"})
            RemoveStaleTemporaries(store_.folder() + name);
        // Background.bmp is looked up before the settings are read, but it is used only when the
        // settings loaded no background picture.
        const auto background = store_.Find("Background.bmp");
        if (const auto file = store_.Read()) {
            ApplySettings(*file);
        } else {
            roles_.messages.message(std::string(texts::NoSettingsFile) + store_.path()
                                        + std::string(texts::NoSettingsFileTail),
                                    MessageIcon::Information);
        }
        if (!appearance_.pictureLoaded() && background)
            appearance_.UseDefaultPicture(*background);
    }
    // The chord file from the options is tried after the settings' chord file.
    if (options.chordFile && chordSets_.LoadLast(*options.chordFile))
        FillChordCombo();
}

// Each value as start-up takes it, in the order of the file; a value that
// fails keeps its default and start-up goes on.
void Model::ApplySettings(const ProfileFile &file)
{
    // The current values go in as the fallbacks for values that fail to read.
    const SettingsValues v = ReadSettingsValues(file, CurrentSettings());
    appearance_.SetColours(v.backgroundColour, v.textColour);
    appearance_.SetHelpText(v.helpText);
    playback_.SetSliders(v.volumeSlider, v.restSlider, v.durationSlider);
    if (v.backgroundPicture)
        appearance_.UseStoredPicture(*v.backgroundPicture, v.backgroundActive);
    // A built-in chord set needs no file; any other path first has its stale temporaries removed.
    if (v.chordFile != BuiltInName) {
        RemoveStaleTemporaries(v.chordFile);
        if (chordSets_.LoadLast(v.chordFile))
            FillChordCombo();
    }
    pictures_.SetNeckPath(v.neckPicture);
    pictures_.SetButtonSetPath(v.buttons);
    pictures_.SetLeftHanded(v.leftHanded);
    appearance_.SetFretNumbers(v.fretNumbers);
    // No folder is stored as an empty string; CurrentSettings turns the empty string back into no
    // value.
    filePlaces_.savedPictures = v.pictureFolder.value_or("");
    filePlaces_.savedSounds = v.soundFolder.value_or("");
    playback_.SetNoSoundShown(v.noSoundShown);
    // Tuning comes last because SetTuning resets the neck when it differs from the board's; an
    // equal tuning does nothing.
    SetTuning({v.tuning, v.capo});
}

// Gathers the same values that ApplySettings sets, so a save followed by a load gives them back.
SettingsValues Model::CurrentSettings() const
{
    SettingsValues v;
    v.backgroundColour = appearance_.backgroundColour();
    v.textColour = appearance_.textColour();
    v.helpText = appearance_.helpText();
    v.volumeSlider = playback_.volumeSlider();
    v.restSlider = playback_.restSlider();
    v.durationSlider = playback_.durationSlider();
    // The picture path is saved only when a picture is loaded; whether it is active is saved
    // either way.
    if (appearance_.pictureLoaded())
        v.backgroundPicture = appearance_.picturePath();
    v.backgroundActive = appearance_.pictureActive();
    v.chordFile = chordSets_.origin();
    v.neckPicture = pictures_.neckPath();
    v.buttons = pictures_.buttonSetPath();
    v.leftHanded = pictures_.leftHanded();
    v.fretNumbers = appearance_.fretNumbers();
    v.tuning = board_.tuning().OpenPitches;
    v.capo = board_.tuning().Capo;
    if (!filePlaces_.savedPictures.empty())
        v.pictureFolder = filePlaces_.savedPictures;
    if (!filePlaces_.savedSounds.empty())
        v.soundFolder = filePlaces_.savedSounds;
    v.noSoundShown = playback_.noSoundShown();
    return v;
}

void Model::PaintSurface()
{
    // Painting the whole background erases the help bar, so Wiped makes the next Show repaint even
    // the same text.
    roles_.surface.repaintBackground(layout::WholeWindow);
    helpBar_.Wiped();
    chordSets_.PaintChordFileText();
    DrawStartUpSwitches();
    if (playback_.available())
        playback_.PaintTexts();
    // The interval switches are drawn only in Intervals mode.
    if (entry_.Is(EntryMode::Intervals))
        switches_.ShowIntervalSwitches(true);
}

// Only colours and picture state change here, but the whole surface is repainted because the
// background covers everything.
void Model::ApplySettings(const SettingsChoice &choice)
{
    appearance_.SetColours(choice.backgroundColour, choice.textColour);
    appearance_.SetPictureActive(choice.pictureActive);
    roles_.surface.appearanceChanged();
    PaintSurface();
    roles_.surface.refreshWindow();
}

bool Model::ShutDownAllowed()
{
    // A refused shut-down beeps; when the session is not busy shut-down may go on.
    return !BeepWhenBusy();
}

void Model::ShutDown(bool fromExit)
{
    // Playback is closed before the settings are written.
    playback_.Close(fromExit);
    store_.Write(CurrentSettings());
}

// ---------------------------------------------------------------------------
// Presses

void Model::NeckClick(MouseButton button, int x, int y)
{
    // The pointer's x goes through pictures_.ShownX before the hit test.
    Click(button, pictures_.ShownX(x), y, {});
}

void Model::PressNeck(MouseButton button, int positionIndex, PressUpdates updates)
{
    // A position press uses the cell's stored button coordinates, so it does not go through ShownX
    // as a mouse press does.
    const NeckCell &c = board_.cellAt(positionIndex);
    Click(button, c.ButtonX, c.ButtonY, updates);
}

void Model::PianoKeyClick(MouseButton button, int key)
{
    // A key with no position on the neck does nothing.
    if (const auto position = PianoKeyToPosition(board_, key))
        PressNeck(button, *position, {});
}

void Model::Click(MouseButton button, int x, int y, PressUpdates updates)
{
    // Presses at or below NeckPressLimit are not on the neck and are dropped.
    if (y >= layout::NeckPressLimit || BeepWhenBusy())
        return;
    NeckCell *hit = pictures_.ButtonAt(board_, x, y);
    // Frets below a capo cannot sound.
    if (hit == nullptr || !board_.playable(hit->PositionIndex))
        return;
    NeckCell &c = *hit;

    // The preview note sounds only for a cell without a mark or drone, and not when the chord list
    // will play its result through AutoPlay.
    const bool listPlays = session_.chordListMode() && switches_.On(SwitchId::AutoPlay);
    if (!c.Active && !c.Drone && playback_.PreviewPossible() && !listPlays)
        playback_.PreviewNoteOn(c.MidiNote);
    // Any press makes what playback prepared stale.
    playback_.Invalidate();

    // In chord-list mode the first press, made while no tonic is set, goes to the session instead
    // of the normal press; AutoPlay then plays straight away.
    if (session_.chordListMode() && !board_.TonicSet) {
        session_.ChordListFirstPress(c);
        if (switches_.On(SwitchId::AutoPlay))
            playback_.Play();
    } else {
        // Whether the results are cleared depends on the mouse button, and they are cleared before
        // the press changes the marks.
        if (presses_.PressClearsResults(button))
            session_.ClearResults();
        presses_.Press(button, c, chordSets_.chosenEntry());
    }
    // Each press ends by dropping marks that lie below the capo.
    board_.DropMarksBelowCapo();

    if (updates.refreshNeck)
        roles_.neck.refreshNeck();
    if (updates.redrawPiano)
        piano_.Update();
}

void Model::FormMouseDown(int x, int y)
{
    // The switch groups below are each tested in turn, so one press acts on every switch whose
    // area holds the point.
    const auto hit = [&](SwitchId id) { return switches_.Hits(id, x, y); };
    // An option switch is chosen by a press when it is not on already.
    const auto selectable
        = [&](SwitchId id) { return switches_[id].Enabled && !switches_.On(id) && hit(id); };

    for (int k = 0; k < IntervalSwitchCount; ++k) {
        const SwitchId id = IntervalShowSwitch(k);
        // A visible, enabled interval switch flips, repaints, updates the neck and clears the
        // results.
        if (switches_[id].Visible && switches_[id].Enabled && hit(id)) {
            switches_.Toggle(id);
            roles_.messages.processEvents();
            IntervalSwitchChanged(k);
            session_.ClearResults();
        }
    }
    for (const SwitchId id : {SwitchId::MoveTonic, SwitchId::TonicAmongActive,
                              SwitchId::ExactSearch, SwitchId::AllowBassChords,
                              SwitchId::IncludeDrones, SwitchId::AutoPlay, SwitchId::AutoSearch}) {
        if (hit(id))
            switches_.Toggle(id);
    }
    // The three display switches act as one choice: a press on the one already on does nothing.
    for (const SwitchId id : {SwitchId::ColourOnly, SwitchId::NoteNames, SwitchId::Intervals}) {
        if (selectable(id))
            SelectDisplay(id);
    }
    // Selecting one strum switch flips both. With StrumDown on, a press on StrumUp flips both,
    // leaving StrumUp on; the second pair then finds StrumDown off but not under the pointer.
    for (const auto &[chosen, other] : {std::pair{SwitchId::StrumDown, SwitchId::StrumUp},
                                        std::pair{SwitchId::StrumUp, SwitchId::StrumDown}}) {
        if (selectable(chosen)) {
            switches_.Toggle(chosen);
            switches_.Toggle(other);
            playback_.Invalidate();
        }
    }
    // Dong is a plain toggle but only while enabled.
    if (switches_[SwitchId::Dong].Enabled && hit(SwitchId::Dong))
        switches_.Toggle(SwitchId::Dong);
    for (const SwitchId id : {SwitchId::AllowChords, SwitchId::AllowScales}) {
        if (hit(id))
            switches_.Toggle(id);
    }
}

void Model::IntervalSwitchChanged(int k)
{
    // While busy, the switch has already flipped but the neck is not updated.
    if (BeepWhenBusy())
        return;
    presses_.IntervalSwitchChanged(k);
    board_.DropMarksBelowCapo();
    roles_.neck.refreshNeck();
    piano_.Update();
}

void Model::SelectDisplay(SwitchId chosen)
{
    // Turns the chosen switch on and every other display switch off.
    switches_.Toggle(chosen);
    for (const SwitchId other : {SwitchId::ColourOnly, SwitchId::NoteNames, SwitchId::Intervals}) {
        if (other != chosen && switches_.On(other))
            switches_.Toggle(other);
    }
    // Lets the switches repaint before the beep that may follow.
    roles_.messages.processEvents();
    // Intervals need the tonic the search may be moving.
    if (chosen == SwitchId::Intervals && BeepWhenBusy())
        return;
    painter_.RedrawShownNotes();
    roles_.neck.refreshNeck();
    piano_.Redraw();
}

// ---------------------------------------------------------------------------
// Clear, the modes and the chord list

void Model::SetTuning(const Tuning &tuning)
{
    // An equal tuning does nothing, not even a beep while busy.
    if (tuning == board_.tuning() || BeepWhenBusy())
        return;
    // The marks would name other notes, or lie under the capo: start afresh.
    ResetNeck();
    board_.SetTuning(tuning);
    roles_.controls.tuningChanged();
    roles_.neck.refreshNeck();
    piano_.Update();
}

void Model::ClearNeck()
{
    if (!BeepWhenBusy())
        ResetNeck();
}

void Model::ResetNeck()
{
    // The neck is emptied in this order: chord-list mode ended, tonic, bass and logical root
    // forgotten, playback and results dropped, view reset, then marks cleared.
    if (session_.chordListMode())
        session_.LeaveChordListMode();
    entry_.ForgetLogicalRoot();
    entry_.ForgetTonicAndBass();
    playback_.Invalidate();
    session_.ClearResults();
    roles_.neck.resetNeckView();
    // A press now would land on a half-reset neck: it waits until the reset is done.
    roles_.messages.paintPending();
    for (NeckCell &c : board_)
        c.clearMarks();
    // In Intervals mode the interval switches are set off and redrawn.
    if (entry_.Is(EntryMode::Intervals)) {
        for (int k = 0; k < IntervalSwitchCount; ++k) {
            switches_.SetValue(IntervalShowSwitch(k), false);
            switches_.Draw(IntervalShowSwitch(k));
        }
    }
    entry_.ClearDroneMarks();
    switches_.TakeAwayIntervals();
    piano_.Update();
}

void Model::SelectEntryMode(EntryMode mode)
{
    // The pencil button also ends the chord list's mode while it is its own.
    if (entry_.Is(mode) && !(mode == EntryMode::Pencil && session_.chordListMode()))
        return;
    // Mode buttons, neck and mode change only when the session is not busy.
    if (BeepWhenBusy())
        return;
    roles_.controls.showModeButtons(mode);
    // The neck is cleared under the old mode, then again after the new mode is set for AllNotes
    // and LogicalMove.
    ClearNeck();
    entry_.SetMode(mode);
    switches_.ShowIntervalSwitches(mode == EntryMode::Intervals);
    if (mode == EntryMode::AllNotes) {
        ClearNeck();
    } else if (mode == EntryMode::LogicalMove) {
        entry_.ForgetTonicAndBass();
        entry_.ForgetLogicalRoot();
        ClearNeck();
        // Replays the chord choice so that LogicalMove starts from the chosen record, with root
        // and tonic just forgotten.
        ChordComboChosen(chordSets_.chosenEntry());
    }
}

void Model::FillChordCombo()
{
    // Choosing index 0 and then handling it as a user choice keeps the list and the neck in step
    // after a new set loads.
    chordSets_.Choose(0);
    roles_.lists.chordComboChanged();
    ChordComboChosen(0);
}

void Model::ChordComboChosen(int index)
{
    // The list shows the choice whatever happens next; it names the record.
    chordSets_.Choose(index);
    if (BeepWhenBusy())
        return;
    // The flag swallows one choice and is reset, so PickChordFile's FillChordCombo does not press
    // the neck.
    if (ignoreComboChoice_) {
        ignoreComboChoice_ = false;
        return;
    }
    // In Chord mode with a tonic known, re-pressing the tonic position draws the new chord from
    // it.
    if (entry_.TonicKnown() && entry_.Is(EntryMode::Chord)) {
        PressNeck(MouseButton::Left, entry_.tonicClickPosition(), {});
        session_.ClearResults();
    } else if (entry_.Is(EntryMode::LogicalMove)) {
        for (NeckCell &c : board_)
            c.clearMarks();
        roles_.neck.resetNeckView();
        entry_.ForgetTonicAndBass();
        // With a logical root placed, its position is pressed again after it is forgotten; without
        // one, the chord list is enabled.
        if (entry_.logicalRootPlaced()) {
            entry_.ForgetLogicalRoot();
            PressNeck(MouseButton::Left, PositionIndexOf(entry_.rootString(), entry_.rootFret()),
                      {});
        } else {
            roles_.controls.setControlEnabled(Control::ChordList, true);
        }
        session_.ClearResults();
    }
}

// ---------------------------------------------------------------------------
// Moves, searches, the result list and playing

void Model::Move(MoveDirection direction)
{
    if (BeepWhenBusy())
        return;
    // Previews stay off while the move presses cells for the user, and are turned back on at the
    // end.
    playback_.SetPreviewAllowed(false);
    // The results go before any note moves; the presses the move makes for the user come after.
    const MoveStart start = moves_.Start(direction);
    if (start.clearResults)
        session_.ClearResults();
    if (start.leaveChordListMode && session_.chordListMode())
        session_.LeaveChordListMode();
    for (const MovePress &press : moves_.Move(direction)) {
        // Each press brings board states to apply before and after it.
        press.before.ApplyTo(board_);
        PressNeck(press.button, press.positionIndex, press.updates);
        press.after.ApplyTo(board_);
    }
    board_.DropMarksBelowCapo();
    roles_.neck.refreshNeck();
    piano_.Update();
    if (switches_.On(SwitchId::AutoPlay)) {
        playback_.Invalidate();
        playback_.Play();
    }
    if (switches_.On(SwitchId::AutoSearch)) {
        static constexpr Control arrows[]
            = {Control::LeftArrow, Control::RightArrow, Control::UpArrow, Control::DownArrow};
        // The arrow is indexed by the value of the direction, so this array must follow
        // MoveDirection's order of values.
        roles_.controls.setControlEnabled(arrows[static_cast<int>(direction)], false);
        session_.ChordSearch();
    }
    playback_.SetPreviewAllowed(true);
}

void Model::DeviationChanged(int index)
{
    // Not guarded by BeepWhenBusy; the index changes even during a search.
    session_.SetDeviationIndex(index);
}

void Model::ChordSearch()
{
    if (!BeepWhenBusy())
        session_.ChordSearch();
}

void Model::PolychordSearch()
{
    if (!BeepWhenBusy())
        session_.PolychordSearch();
}

void Model::StopPressed()
{
    // Not guarded, so Stop works while busy: it asks the search to stop and stops playing.
    session_.RequestStop();
    playback_.Stop();
}

void Model::ListButtonPressed()
{
    if (BeepWhenBusy())
        return;
    ListAllChords();
    // The List button gives way to the active-list button once the list is entered.
    roles_.controls.setControlVisible(Control::ListButton, false);
    roles_.controls.setControlVisible(Control::ListActiveButton, true);
}

void Model::ListAllChords()
{
    // Cleared first because SelectEntryMode returns early when Pencil is already the mode outside
    // the chord list.
    ClearNeck();
    SelectEntryMode(EntryMode::Pencil);
    session_.EnterChordListMode();
}

void Model::ResultChosen(int k)
{
    // While busy the list still moves to the chosen row, but only a beep follows.
    if (session_.busy()) {
        session_.Select(k);
        roles_.messages.beep();
        return;
    }
    playback_.Invalidate();
    // Autoplay and the piano update run only when Choose returns true.
    if (session_.Choose(k))
        ResultEnding();
}

void Model::ResultEnding()
{
    if (switches_.On(SwitchId::AutoPlay)) {
        playback_.Invalidate();
        playback_.Play();
    }
    piano_.Update();
}

void Model::PlayNeck()
{
    if (!BeepWhenBusy())
        playback_.Play();
}

void Model::PlaceVoicing(const naming::Shape &shape, int root)
{
    SelectEntryMode(EntryMode::Pencil);
    ClearNeck();
    // Each press is a mouse click at the cell's button, right or left as the shape says, so it
    // takes the normal press path.
    for (const voicings::ShapePress &press : voicings::PressesFor(shape, root, board_.tuning())) {
        const NeckCell &c = board_.cell(press.string, press.fret);
        NeckClick(press.right ? MouseButton::Right : MouseButton::Left, pictures_.ShownX(c.ButtonX),
                  c.ButtonY);
    }
    if (switches_.On(SwitchId::AutoPlay))
        PlayNeck();
}

void Model::PianoButtonPressed()
{
    // While the keyboard opens, the help bar is cleared and the Piano text held back; the flag is
    // always lowered after the toggle.
    const bool opening = !piano_.shown();
    if (opening)
        helpBar_.KeyboardToggling(true);
    piano_.Toggle();
    helpBar_.KeyboardToggling(false);
}

// ---------------------------------------------------------------------------
// The menu

void Model::UseBuiltInChordSet()
{
    if (BeepWhenBusy())
        return;
    // The neck is cleared before the set changes, since marks may be tied to the old chord list.
    ClearNeck();
    chordSets_.UseBuiltIn();
    FillChordCombo();
}

bool Model::PickChordFile(const std::string &path)
{
    // A file refused by the check leaves everything as it was and returns false.
    if (!chordSets_.CheckPicked(path))
        return false;
    ignoreComboChoice_ = true;
    // ResetNeck rather than ClearNeck, so this path resets without the busy check.
    ResetNeck();
    if (chordSets_.LoadPicked(path))
        FillChordCombo();
    // Reset again in case FillChordCombo was not reached because the load failed.
    ignoreComboChoice_ = false;
    return true;
}

void Model::UseBuiltInButtons(bool fromMenu)
{
    // The view is reset only for a menu choice, not during start-up.
    if (fromMenu)
        roles_.neck.resetNeckView();
    roles_.pictures.useBuiltInButtonStrip();
    pictures_.UseBuiltInButtons(board_);
    painter_.RedrawShownNotes();
    roles_.neck.refreshNeck();
}

void Model::LoadNoteButtonSet(const std::string &path)
{
    LoadButtonSet(path, false);
}

void Model::LoadButtonSet(const std::string &path, bool startingUp)
{
    // A refused set changes nothing; a failed strip falls back to the built-in buttons; a loaded
    // set redraws the shown notes.
    switch (pictures_.LoadButtonSet(board_, roles_.pictures, roles_.messages, path, startingUp)) {
    case NeckPictures::ButtonSetLoad::Refused: break;
    case NeckPictures::ButtonSetLoad::StripFailed: UseBuiltInButtons(true); break;
    case NeckPictures::ButtonSetLoad::Loaded:
        roles_.neck.resetNeckView();
        painter_.RedrawShownNotes();
        roles_.neck.refreshNeck();
        break;
    }
}

void Model::NeckPictureChanged(std::string path)
{
    roles_.neck.resetNeckView();
    // The new path is stored as given; no picture is loaded here.
    pictures_.SetNeckPath(std::move(path));
    painter_.RedrawShownNotes();
    roles_.neck.refreshNeck();
}

void Model::SetLeftHanded(bool on)
{
    // Setting the same hand again does nothing, so the neck is not mirrored twice.
    if (on == pictures_.leftHanded())
        return;
    pictures_.SetLeftHanded(on);
    roles_.neck.mirrorNeck(on);
}

} // namespace fretscape
