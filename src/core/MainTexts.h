/*
 * Holds the main window's fixed texts as string_view constants, together with the index constants
 * for the deviation, octave and instrument lists. Messages break lines with "\r", and several are
 * prefixes or tails meant to be joined with a file name, a count or a device's reason in between.
 * The help texts under texts::help each begin with two blanks. Every text is kept exactly as the
 * program shows it, so their wording, spacing and spelling must not be normalised.
 */
#pragma once
// The main window's own texts: its messages, painted texts and list entries,
// exactly as the program shows them. "\r" breaks a line in a message.

#include <array>
#include <string_view>

namespace fretscape {

// The entries of the deviation list, index 0 ("11 more") to 22 ("11 less").
extern const std::array<std::string_view, 23> DeviationEntries;
// The middle of the 23 deviation entries: 11 entries above it and 11 below, so this is the entry
// for exactly the marked number of notes.
inline constexpr int ExactIntervalsIndex = 11;
// Five octave entries, whose middle one sits at OctaveZeroIndex.
extern const std::array<std::string_view, 5> OctaveEntries;
// Index 2 is the middle of the five octave entries, with two on each side.
inline constexpr int OctaveZeroIndex = 2;
// The 128 General MIDI programs, in program order.
extern const std::array<std::string_view, 128> InstrumentNames;
// A 0-based index into InstrumentNames, so it is General MIDI program 28 when counted from 1.
inline constexpr int CleanElectricGuitar = 27;

// The name shown for the built-in choice.
inline constexpr std::string_view BuiltInName = "Built-in";

namespace texts {

// Start-up and the settings file.
inline constexpr std::string_view SmallDisplay
    = "Recommended screen resolution: 800*600 or better.\r"
      "Recommended colour setting: 16 bits per pixel or better";
// Ends with a colon and a blank so a file name can follow directly; NoSettingsFileTail then starts
// a new line with "\r".
inline constexpr std::string_view NoSettingsFile = "Could not find the configuration file: ";
inline constexpr std::string_view NoSettingsFileTail = "\rStarts the program with default settings";
// Ends with "\r\n" rather than the "\r" the other messages use, so whatever is appended starts on
// its own line.
inline constexpr std::string_view NeckPictureFailed
    = "Error! Could not load Guitar neck bitmap: \r\n";
inline constexpr std::string_view BackgroundPictureFailed
    = "Could not load your last background picture.\rWrong type or does not exist.";
// One string painted into layout::SliderCaptions; the runs of blanks space the three words apart.
inline constexpr std::string_view SliderCaptions = "  Volume       Rest       Duration";

// Chord sets.
inline constexpr std::string_view ChordFileText = "Chord file: ";
// The chord count goes between this and BuiltInChosenTail, which supplies the word "chords".
inline constexpr std::string_view BuiltInChosen
    = "You chose the built-in chord file\rIt contains: ";
inline constexpr std::string_view BuiltInChosenTail = " chords.";
// The chord-file load failures below are each shown whole, with nothing appended.
inline constexpr std::string_view NotAChordFile
    = "Could not load the file, must be chord (.cho) file.";
// The 30000 here is message text only; the check that produces this message lies outside these
// texts.
inline constexpr std::string_view TooManyChords = "Could not load the file. Max 30000 chords.";
inline constexpr std::string_view ZeroChords = "Could not load the file. It contains zero chords!";
// The start of a three-piece message: the file name follows, then FileLoadedContains, the count
// and FileLoadedTail; each "\r\r" leaves a blank line.
inline constexpr std::string_view FileLoaded = "Your file: \r\r";
inline constexpr std::string_view FileLoadedContains = "\r\rcontains";
inline constexpr std::string_view FileLoadedTail = " chords";
// The three texts below report a failure to reload the chord file used last time, each for its own
// cause.
inline constexpr std::string_view LastChordFileMissing = "Could not find your last chord file";
inline constexpr std::string_view LastChordFileWrongType
    = "Could not find your last chord file or wrong type";
inline constexpr std::string_view LastChordFileTooBig
    = "Could not load your last chord file, it was to big. (Max 30000 chords)";

// The open window, choosing a background picture.
inline constexpr std::string_view NotABackgroundPicture
    = "Could not load the file, must be bitmap (.bmp) or JPEG (.jpg) file.";

// Searches and the result list.
inline constexpr std::string_view YourChord = "Your chord";
// The two polychord-search refusals: one forbids a bass note, the other requires a tonic.
inline constexpr std::string_view NoBassInPolychords
    = "Not allowed with bass note, red note, in this search";
inline constexpr std::string_view TonicForPolychords
    = "You must select a tonic, green note, in this search";

// MIDI: a failed call shows its prefix and the output's reason.
inline constexpr std::string_view DeviceFirst = "You must select a MIDI-out device first";
// Each failing MIDI call shows one of these prefixes followed by the output's reason. Texts with
// the same wording differ in trailing blanks, for example DivisionFailed and TempoFailed, so they
// stay separate constants.
inline constexpr std::string_view OpenFailed = "midiStreamOpen error:  ";
inline constexpr std::string_view SendFailed = "midiOutShortMsg error:  ";
inline constexpr std::string_view VolumeFailed = "midiOutShortMsg error: ";
inline constexpr std::string_view StopFailed = "midiStreamStop error:  ";
inline constexpr std::string_view DivisionFailed = "midiStreamProperty error:  ";
inline constexpr std::string_view TempoFailed = "midiStreamProperty error:   ";
inline constexpr std::string_view QueueFailed = "midiStreamOut error:  ";
inline constexpr std::string_view StartFailed = "midiStreamRestart  error:  ";
inline constexpr std::string_view CloseStopFailed = "midiStreamStop error: ";
// Follows CloseStopFailed and its reason, on a new line.
inline constexpr std::string_view CloseStopFailedTail = "\rCould not close your MIDI device";
inline constexpr std::string_view CloseFailed = "midiStreamClose error:  ";
inline constexpr std::string_view ExitCloseFailed = "midiStreamClose error: ";

// The sound indicator: its caption and its help-bar text.
inline constexpr std::string_view NoSoundCaption = "No sound";
// The caption of the sound indicator when a MIDI device is in use.
inline constexpr std::string_view MidiDeviceCaption = "MIDI";
// Pieces of the help-bar text for the sound indicator, joined with names between them.
inline constexpr std::string_view SoundThrough = "  Sound: ";
inline constexpr std::string_view SoundThroughOutput = " through ";
inline constexpr std::string_view NoSoundFrom = "  No sound: ";
// Starts with a blank so it reads on directly after the name that follows NoSoundFrom.
inline constexpr std::string_view NoSoundFromTail
    = " could not be opened. Choose it in the device list to try again";
inline constexpr std::string_view NoSoundDevice
    = "  No sound: no MIDI output device, and no SoundFont for the built-in synthesizer";
inline constexpr std::string_view NoSoundChosen = "  No sound: no MIDI output device chosen";
// Export sound...
inline constexpr std::string_view NothingToExport
    = "Mark the notes to play first: there is nothing to export.";
// The reason for the failure is appended after the colon and blank.
inline constexpr std::string_view ExportFailed = "Could not export the sound: ";

// The help-text bar: every text starts with two blanks.
namespace help {
// Help-bar texts for the neck tools and mode buttons.
inline constexpr std::string_view Clear = "  Delet all notes on guitar neck";
inline constexpr std::string_view Pencil = "  Pencil modus. Activate one by one note";
inline constexpr std::string_view LogicalMove
    = "  Logical move modus. Notes moves to the next notes in the selected chord";
inline constexpr std::string_view AllNotes
    = "  All notes modus. Activates all notes with the same note name";
inline constexpr std::string_view Intervals
    = "  Interval modus. You activate notes by selecting intervals, tonic must first have been "
      "\"marked\" on the guitar neck";
inline constexpr std::string_view Chord = "  Chord modus. Activates all notes in a selected chord";
inline constexpr std::string_view NotesUpTheNeck = "  Move notes up the guitar neck";
inline constexpr std::string_view NotesDownTheNeck = "  Move notes down the guitar neck";
inline constexpr std::string_view NotesDownAString = "  Move notes down one string";
inline constexpr std::string_view NotesUpAString = "  Move notes up one string";
// The down arrow outside the pencil and logical-move modes.
inline constexpr std::string_view NotesDownTheNeckArrow = "  Move notes down the guitarneck";
// Help-bar texts for the search buttons, then for playing and stopping.
inline constexpr std::string_view Chords = "  Search for chords";
inline constexpr std::string_view Polychords = "  Search for polychords. Only the search criterio "
                                               "about drone note and exact search matters";
inline constexpr std::string_view Play = "  Play the notes that are active on the guitar neck";
// Two texts for the stop button: one for when playing is possible, one for when only a search can
// be stopped.
inline constexpr std::string_view StopWithMidi = "  Stop the playing or chord search";
inline constexpr std::string_view StopWithoutMidi = "  Stop the chord search";
inline constexpr std::string_view ResultsInChordList
    = "  Selected chord or scale will be displayed on the guitar neck, you must have a active "
      "tonic";
inline constexpr std::string_view Results = "  Show all chords found in the search";
inline constexpr std::string_view List = "  List all chords and scales in the chord file";
inline constexpr std::string_view ListWithIntervals
    = "  List all chords in the chord file with intervals";
inline constexpr std::string_view Volume = "  Adjust the MIDI volume";
// The unit stated for the rest and duration sliders is part of the text only.
inline constexpr std::string_view Rest = "  Set the rest time between two notes. 1 unit equals 5 ms";
inline constexpr std::string_view Duration = "  Set the note duration. 1 unit equals 5 ms";
inline constexpr std::string_view Piano = "  Show/hide piano keys";
// The neck's help text for the pencil mode, with a right-button choice of four roles.
inline constexpr std::string_view NeckForPencil
    = "  Left mouse button: activate note or delete note. Right mouse button: activate tonic, "
      "bass, drone or ordinary note";
// The all-notes counterpart offers three roles on the right button, without drone.
inline constexpr std::string_view NeckForAllNotes
    = "  Left mouse button: activate ordinary note or delete note. Right mouse button: activate "
      "tonic, bass or ordinary note";
// The neck's help text when only a tonic can be placed.
inline constexpr std::string_view NeckForTonic = "  Use left or right mouse button to activate tonic";

// Help-bar texts for the sound options and the search criteria.
inline constexpr std::string_view StrumDown = "  Strum down or play up the guitar neck";
inline constexpr std::string_view Dong = "  Play note each time you click a not activated note";
inline constexpr std::string_view StrumUp = "  Strum up or play down the guitar neck";
inline constexpr std::string_view TonicAmongActive
    = "  Search criterion: tonic must be one of the active notes";
inline constexpr std::string_view AllowBassChords = "  Search criterion: allow chords with bass note";
inline constexpr std::string_view IncludeDrones
    = "  Search criterion: include drone notes in search";
// One text covers both meanings of the exact switch: an exact note count, or pure polychords only.
inline constexpr std::string_view ExactSearch
    = "  Search criterion: chords must have exact equal number of notes, as marked on "
      "guitarneck. Or only search for pure polychords.";
// Help-bar texts for the three display options; the intervals one needs a tonic.
inline constexpr std::string_view ColourOnly = "  Display notes only with colour";
inline constexpr std::string_view NoteNames = "  Display notes with note names";
inline constexpr std::string_view IntervalsDisplay
    = "  Display notes with intervals,  you must have a active tonic";
inline constexpr std::string_view AutoPlay = "  Play automaticly each time one moves the notes";
inline constexpr std::string_view AutoSearch = "  Search automaticly each time one moves the notes";
inline constexpr std::string_view MoveTonic = "  Move the tonic up or down to the next active note";
inline constexpr std::string_view AllowChords
    = "  Search criterion: allow search for chords, if you only search for scales you can "
      "uncheck this";
inline constexpr std::string_view AllowScales
    = "  Search criterion: allow search for scales, if you only search for chords you can "
      "uncheck this";
// Help text shared by the interval switches.
inline constexpr std::string_view IntervalSwitches = "  Select intervals that will be shown";

// Help-bar texts for the deviation list and the chord, octave, bank, device and instrument lists.
inline constexpr std::string_view Deviation = "  Search criterio: number of notes in found chords "
                                              "compared to number marked on guitar neck";
inline constexpr std::string_view ChordList = "  All chords that one have in ones active chord file";
inline constexpr std::string_view Octave = "  Select the octave to your MIDI instrument";
inline constexpr std::string_view Bank = "  Select your MIDI bank";
inline constexpr std::string_view Device = "  Select your MIDI-out device";
inline constexpr std::string_view Instrument = "  Select MIDI instrument";
// Beyond the original texts.
inline constexpr std::string_view NameLine
    = "  The chord the marked notes sound like, and two other names for them";
inline constexpr std::string_view TuningMenu
    = "  Tune the guitar: the neck's notes, the sound, the names and the voicings follow";
inline constexpr std::string_view CapoMenu
    = "  Put a capo on a fret: the frets below it are greyed and do not sound";
} // namespace help

} // namespace texts
} // namespace fretscape
