#include "app/Model.h"

#include "chordfiles/ChordFile.h"
#include "core/Text.h"
#include "midi/MidiOutput.h"

namespace fretscape {

const std::array<std::string_view, 23> DeviationEntries
    = {"11 more", "10 more", "9 more", "8 more",          "7 more", "6 more",  "5 more", "4 more",
       "3 more",  "2 more",  "1 more", "Exact intervals", "1 less", "2 less",  "3 less", "4 less",
       "5 less",  "6 less",  "7 less", "8 less",          "9 less", "10 less", "11 less"};

// "Ocatve" is how the entry has always been spelt; users know it so.
const std::array<std::string_view, 5> OctaveEntries
    = {"Octave +2", "Octave +1", "Octave 0", "Octave -1", "Ocatve -2"};

const std::array<std::string_view, 128> InstrumentNames = {"Acoustic Grand Piano",
                                                           "Bright Acoustic Piano",
                                                           "Electric Grand Piano",
                                                           "Honkytonk Piano",
                                                           "Rhodes Piano",
                                                           "Chorus Piano",
                                                           "Harpsichord",
                                                           "Clavinet",
                                                           "Celesta",
                                                           "Glockenspiel",
                                                           "Music Box",
                                                           "Vibraphone",
                                                           "Marimba",
                                                           "Xylophone",
                                                           "Tubular Bells",
                                                           "Dulcimer",
                                                           "Hammond Organ",
                                                           "Percussive Organ",
                                                           "Rock Organ",
                                                           "Church Organ",
                                                           "Reed Organ",
                                                           "Accordion",
                                                           "Harmonica",
                                                           "Tango Accordion",
                                                           "Acoustic Guitar (nylon)",
                                                           "Acoustic Guitar (steel)",
                                                           "Electric Guitar (jazz)",
                                                           "Electric Guitar (clean)",
                                                           "Electric Guitar (muted)",
                                                           "Overdriven Guitar",
                                                           "Distortion Guitar",
                                                           "Guitar Harmonics",
                                                           "Acoustic Bass",
                                                           "Electric Bass (finger)",
                                                           "Electric Bass (pick)",
                                                           "Fretless Bass",
                                                           "Slap Bass 1",
                                                           "Slap Bass 2",
                                                           "Synth Bass 1",
                                                           "Synth Bass 2",
                                                           "Violin",
                                                           "Viola",
                                                           "Cello",
                                                           "Contra Bass",
                                                           "Tremolo Strings",
                                                           "Pizzicato Strings",
                                                           "Orchestral Harp",
                                                           "Timpani",
                                                           "String Ensemble 1",
                                                           "String Ensemble 2",
                                                           "Synth Strings 1",
                                                           "Synth Strings 2",
                                                           "Choir Aahs",
                                                           "Voice Oohs",
                                                           "Synth Voice",
                                                           "Orchestra Hit",
                                                           "Trumpet",
                                                           "Trombone",
                                                           "Tuba",
                                                           "Muted Trumpet",
                                                           "French Horn",
                                                           "Brass Section",
                                                           "Synth Brass 1",
                                                           "Synth Brass 2",
                                                           "Soprano Sax",
                                                           "Alto Sax",
                                                           "Tenor Sax",
                                                           "Baritone Sax",
                                                           "Oboe",
                                                           "English Horn",
                                                           "Bassoon",
                                                           "Clarinet",
                                                           "Piccolo",
                                                           "Flute",
                                                           "Recorder",
                                                           "Pan Flute",
                                                           "Bottle Blow",
                                                           "Shakuhachi",
                                                           "Whistle",
                                                           "Ocarina",
                                                           "Lead 1 (square)",
                                                           "Lead 2 (sawtooth)",
                                                           "Lead 3 (calliope lead)",
                                                           "Lead 4 (chiff lead)",
                                                           "Lead 5 (charang)",
                                                           "Lead 6 (voice)",
                                                           "Lead 7 (fifths)",
                                                           "Lead 8 (brass + lead)",
                                                           "Pad 1 (new age)",
                                                           "Pad 2 (warm)",
                                                           "Pad 3 (polysynth)",
                                                           "Pad 4 (choir)",
                                                           "Pad 5 (bowed)",
                                                           "Pad 6 (metallic)",
                                                           "Pad 7 (halo)",
                                                           "Pad 8 (sweep)",
                                                           "FX 1 (rain)",
                                                           "FX 2 (soundtrack)",
                                                           "FX 3 (crystal)",
                                                           "FX 4 (atmosphere)",
                                                           "FX 5 (brightness)",
                                                           "FX 6 (goblin)",
                                                           "FX 7 (echo drops)",
                                                           "FX 8 (sci-fi)",
                                                           "Sitar",
                                                           "Banjo",
                                                           "Shamisen",
                                                           "Koto",
                                                           "Kalimba",
                                                           "Bagpipe",
                                                           "Fiddle",
                                                           "Shanai",
                                                           "Tinkle Bell",
                                                           "Agogo",
                                                           "Steel Drums",
                                                           "Woodblock",
                                                           "Taiko Drum",
                                                           "Melodic Tom",
                                                           "Synth Drum",
                                                           "Reverse Cymbal",
                                                           "Guitar Fret Noise",
                                                           "Breath Noise",
                                                           "Seashore",
                                                           "Bird",
                                                           "Telephone Ring",
                                                           "Helicopter",
                                                           "Applause",
                                                           "Gunshot"};

std::array<std::string, 3> InfoPanelTexts(const DisplayFacts &display, int midiDeviceCount)
{
    return {NumberText(display.width) + " * " + NumberText(display.height),
            NumberText(midiDeviceCount)
                + (midiDeviceCount == 1 ? " MIDI-out device" : " MIDI-out devices"),
            NumberText(static_cast<long long>(display.bitsPerPixel) * display.planes)
                + " bit colours"};
}

Model::Model(Frontend &frontend, MidiOutput *midi)
    : Chords(BuiltInChordSet()), frontend_(frontend), midi_(midi)
{
}

// ---------------------------------------------------------------------------
// Start-up and shut-down

void Model::StartUp(const StartUpOptions &options)
{
    NoteButtonSetPath = BuiltInName;
    NeckPicturePath = BuiltInName;
    ButtonSetFromSettings = true;
    StartingUp = true;

    const DisplayFacts display = frontend_.displayFacts();
    const int midiDevices = midi_ != nullptr ? midi_->deviceCount() : 0;
    frontend_.showInfoPanel(InfoPanelTexts(display, midiDevices));
    if (display.width < 800 || display.height < 600 || display.bitsPerPixel < 16) {
        frontend_.message("Recommended screen resolution: 800*600 or better.\r"
                          "Recommended colour setting: 16 bits per pixel or better",
                          MessageIcon::Information);
    }
    frontend_.processEvents();

    ExactSearch = true;

    MidiAvailable = false;
    MidiDeviceId = NoMidiDevice;
    FillMidiDeviceList();
    MidiAvailable = !MidiDeviceNames.empty();
    frontend_.midiDevicesListed();
    if (!MidiAvailable) {
        for (const Control c :
             {Control::Combo1, Control::ComboPatch, Control::Combo2, Control::OktavVelger,
              Control::VSlider1, Control::PauseInterv, Control::NoteLengde, Control::Command1}) {
            frontend_.setControlVisible(c, false);
        }
    }

    ButtonWidth = 19;
    ButtonHeight = 20;
    frontend_.showModeButtons(EntryMode::Pencil);
    PencilMode = true;
    IntervalMode = false;
    PianoShown = false;

    ApplyStartUpFiles(options);

    DeviationIndex = ExactIntervalsIndex;
    if (MidiAvailable)
        OctaveIndex = OctaveZeroIndex;

    Board.Initialise();
    if (!ChordFileFromDisk) {
        LoadBuiltInChordSet();
        FillChordCombo();
    }
    ChordMode = false;

    Switches = MainSwitches(MidiAvailable);

    frontend_.repaintBackground(0, 0, 800, 600);
    PaintChordFileText();
    for (const SwitchId id :
         {SwitchId::TonicAmongActive, SwitchId::AllowBassChords, SwitchId::IncludeDrones,
          SwitchId::ExactSearch, SwitchId::MoveTonic, SwitchId::AutoPlay, SwitchId::AutoSearch,
          SwitchId::ColourOnly, SwitchId::NoteNames, SwitchId::Intervals, SwitchId::AllowChords,
          SwitchId::AllowScales}) {
        DrawSwitch(id, SwitchDrawMode::Draw);
    }
    if (MidiAvailable) {
        for (const SwitchId id : {SwitchId::StrumDown, SwitchId::StrumUp, SwitchId::Dong})
            DrawSwitch(id, SwitchDrawMode::Draw);
        DrawValueLabel(NumberText(-VolumeSlider), 639, 276);
        DrawValueLabel(NumberText(-RestSlider), 690, 276);
        DrawValueLabel(NumberText(-DurationSlider), 740, 276);
        frontend_.paintTextPatch(627, 167, 160, 15, "  Volume       Rest       Duration");
        // The first device with the clean electric guitar, bank 0. When the
        // device cannot be opened, its message says so once: the instrument
        // and bank are only chosen.
        SelectMidiDevice(0);
        if (MidiDeviceOpen) {
            SelectInstrument(CleanElectricGuitar);
            SelectBank(0);
        } else {
            InstrumentIndex = CleanElectricGuitar;
            BankIndex = 0;
        }
    }
    frontend_.controlValuesChanged();

    if (NeckPicturePath != BuiltInName) {
        if (!frontend_.loadNeckPicture(NeckPicturePath)) {
            const std::string failed = NeckPicturePath;
            NeckPicturePath = BuiltInName;
            frontend_.useBuiltInNeckPicture();
            frontend_.message("Error! Could not load Guitar neck bitmap: \r\n" + failed,
                              MessageIcon::None);
        }
        frontend_.resetNeckView();
        frontend_.refreshNeck();
    }

    ButtonSetFromSettings = false;
    StartingUp = false;
    frontend_.closeInfoPanel();
    frontend_.processEvents();
}

void Model::FillMidiDeviceList()
{
    if (!MidiDeviceNames.empty() || midi_ == nullptr)
        return;
    const int count = midi_->deviceCount();
    for (int n = 0; n < count; ++n) {
        std::string name = midi_->deviceName(n);
        name = name.substr(0, name.find('\0'));
        if (name.size() > 29)
            name.resize(29);
        MidiDeviceNames.push_back(std::move(name));
    }
}

void Model::ApplyStartUpFiles(const StartUpOptions &options)
{
    ProgramFolder = options.programFolder;
    OpenForMainWindow = false;
    ShowHelpText = true;
    if (!ProgramFolder.empty()) {
        const std::string background = ProgramFolder + "/Background.bmp";
        const bool backgroundExists = ReadableFileLength(background).value_or(0) > 0;
        const auto settings = ReadTextFile(SettingsPath());
        if (!settings) {
            frontend_.message("Could not find the configuration file: " + SettingsPath()
                                  + "\rStarts the program with default settings",
                              MessageIcon::Information);
        } else {
            ReadSettings(ProfileFile(*settings));
        }
        if (!BackgroundPictureLoaded && backgroundExists) {
            BackgroundPicturePath = background;
            BackgroundPictureLoaded = true;
            BackgroundPictureActive = false;
            ActivatePictureEnabled = true;
            if (!frontend_.loadBackgroundPicture(background)) {
                BackgroundPictureLoaded = false;
                BackgroundPicturePath.clear();
            }
        }
    }
    if (options.chordFile) {
        ActiveChordFilePath = *options.chordFile;
        ChordFileFromDisk = LoadLastChordFile(*options.chordFile);
    }
}

bool Model::ShutDownAllowed()
{
    if (SearchBusy) {
        frontend_.beep();
        return false;
    }
    return true;
}

void Model::ShutDown(bool fromExit)
{
    CloseMidiOutput(fromExit);
    WriteSettings();
}

// ---------------------------------------------------------------------------
// Switches

void Model::DrawFormSwitch(SwitchId id, SwitchKind kind, SwitchDrawMode mode)
{
    FormSwitch &sw = Switches[id];
    if (!sw.Visible)
        return;
    if (mode == SwitchDrawMode::Toggle) {
        if (!sw.Enabled)
            return;
        sw.Value = !sw.Value;
    }
    frontend_.paintSwitch(sw, kind, mode);
}

void Model::DrawCheckSwitch(SwitchId id, SwitchDrawMode mode)
{
    DrawFormSwitch(id, SwitchKind::Check, mode);
}

void Model::DrawOptionSwitch(SwitchId id, SwitchDrawMode mode)
{
    DrawFormSwitch(id, SwitchKind::Option, mode);
}

void Model::DrawSwitch(SwitchId id, SwitchDrawMode mode)
{
    DrawFormSwitch(id, KindOf(id), mode);
}

void Model::SelectDisplay(SwitchId chosen)
{
    DrawOptionSwitch(chosen, SwitchDrawMode::Toggle);
    for (const SwitchId other : {SwitchId::ColourOnly, SwitchId::NoteNames, SwitchId::Intervals}) {
        if (other != chosen && Switches[other].Value)
            DrawOptionSwitch(other, SwitchDrawMode::Toggle);
    }
    frontend_.processEvents();
    switch (chosen) {
    case SwitchId::ColourOnly: VisFargeClick(); break;
    case SwitchId::NoteNames: VisNotenavnClick(); break;
    default: VisIntervallerClick(); break;
    }
}

void Model::FormMouseDown(int x, int y)
{
    const auto hit = [&](SwitchId id) { return HitsSwitch(Switches[id], KindOf(id), x, y); };
    const auto selectable = [&](SwitchId id) {
        const FormSwitch &sw = Switches[id];
        return sw.Enabled && !sw.Value && hit(id);
    };

    for (int k = 0; k < IntervalSwitchCount; ++k) {
        const SwitchId id = IntervalShowSwitch(k);
        if (Switches[id].Visible && Switches[id].Enabled && hit(id)) {
            DrawCheckSwitch(id, SwitchDrawMode::Toggle);
            frontend_.processEvents();
            IntervalSwitchChanged(k);
            ClearResultList();
        }
    }
    for (const SwitchId id : {SwitchId::MoveTonic, SwitchId::TonicAmongActive}) {
        if (hit(id))
            DrawCheckSwitch(id, SwitchDrawMode::Toggle);
    }
    if (hit(SwitchId::ExactSearch)) {
        DrawCheckSwitch(SwitchId::ExactSearch, SwitchDrawMode::Toggle);
        ExactSearch = Switches[SwitchId::ExactSearch].Value;
    }
    for (const SwitchId id : {SwitchId::AllowBassChords, SwitchId::IncludeDrones}) {
        if (hit(id))
            DrawCheckSwitch(id, SwitchDrawMode::Toggle);
    }
    if (Switches[SwitchId::AutoPlay].Visible && Switches[SwitchId::AutoPlay].Enabled
        && hit(SwitchId::AutoPlay)) {
        DrawCheckSwitch(SwitchId::AutoPlay, SwitchDrawMode::Toggle);
    }
    if (hit(SwitchId::AutoSearch))
        DrawCheckSwitch(SwitchId::AutoSearch, SwitchDrawMode::Toggle);
    for (const SwitchId id : {SwitchId::ColourOnly, SwitchId::NoteNames, SwitchId::Intervals}) {
        if (selectable(id))
            SelectDisplay(id);
    }
    if (selectable(SwitchId::StrumDown)) {
        DrawOptionSwitch(SwitchId::StrumDown, SwitchDrawMode::Toggle);
        DrawOptionSwitch(SwitchId::StrumUp, SwitchDrawMode::Toggle);
        PlayListReady = false;
    }
    if (selectable(SwitchId::StrumUp)) {
        DrawOptionSwitch(SwitchId::StrumUp, SwitchDrawMode::Toggle);
        DrawOptionSwitch(SwitchId::StrumDown, SwitchDrawMode::Toggle);
        PlayListReady = false;
    }
    if (Switches[SwitchId::Dong].Enabled && hit(SwitchId::Dong))
        DrawOptionSwitch(SwitchId::Dong, SwitchDrawMode::Toggle);
    for (const SwitchId id : {SwitchId::AllowChords, SwitchId::AllowScales}) {
        if (hit(id))
            DrawCheckSwitch(id, SwitchDrawMode::Toggle);
    }
}

// ---------------------------------------------------------------------------
// Note drawing

bool Model::DrawNoteButton(int fret, int string, StyleCode style)
{
    NeckCell &cell = Board.cell(string, fret);
    if (style == EraseStyle) {
        frontend_.eraseNoteButton(cell.ButtonX, cell.ButtonY);
        return true;
    }
    if (StyleShowsIntervalLabel(style))
        cell.IntervalLabel = IntervalBetween(Board.TonicPosition, cell.PositionIndex);
    if (const auto picture = PictureFor(style, cell))
        frontend_.drawNotePicture(cell.ButtonX, cell.ButtonY, *picture);
    return true;
}

std::optional<DisplayMode> Model::CurrentDisplay() const
{
    if (Switches[SwitchId::ColourOnly].Value)
        return DisplayMode::ColourOnly;
    if (Switches[SwitchId::NoteNames].Value)
        return DisplayMode::NoteNames;
    if (Switches[SwitchId::Intervals].Value)
        return DisplayMode::Intervals;
    return std::nullopt;
}

void Model::DrawAsRole(int string, int fret, Role role)
{
    if (const auto display = CurrentDisplay())
        DrawNoteButton(fret, string, StyleFor(role, *display));
}

void Model::RedrawShownNotes()
{
    const auto display = CurrentDisplay();
    if (!display)
        return;
    for (const NeckCell &cell : Board) {
        if (!cell.Shown)
            continue;
        if (const auto role = RedrawRoleOf(cell)) {
            DrawNoteButton(FretOf(cell.PositionIndex), StringOf(cell.PositionIndex),
                           StyleFor(*role, *display));
        }
    }
}

void Model::VisFargeClick()
{
    RedrawShownNotes();
    frontend_.refreshNeck();
    RedrawPiano();
}

void Model::VisNotenavnClick()
{
    VisFargeClick();
}

void Model::VisIntervallerClick()
{
    if (SearchBusy) {
        frontend_.beep();
        return;
    }
    VisFargeClick();
}

// ---------------------------------------------------------------------------
// Pictures

void Model::UseBuiltInButtons(bool fromMenu)
{
    if (fromMenu)
        frontend_.resetNeckView();
    ButtonWidth = 19;
    ButtonHeight = 20;
    Board.SetBuiltInButtonPlaces();
    NoteButtonSetPath = BuiltInName;
    RedrawShownNotes();
    frontend_.refreshNeck();
}

void Model::NeckPictureChanged(std::string path)
{
    frontend_.resetNeckView();
    NeckPicturePath = std::move(path);
    RedrawShownNotes();
    frontend_.refreshNeck();
}

// ---------------------------------------------------------------------------
// Drawn texts

void Model::DrawValueLabel(std::string_view text, int x, int y)
{
    frontend_.paintTextPatch(x, y, 30, 12, text);
}

void Model::PaintChordFileText()
{
    frontend_.paintTextPatch(
        9, 152, 800, 15,
        "Chord file: " + (ChordFileFromDisk ? ActiveChordFilePath : std::string(BuiltInName)));
}

} // namespace fretscape
