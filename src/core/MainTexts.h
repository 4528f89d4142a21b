#pragma once
// The main window's own texts: its messages, painted texts and list entries,
// exactly as the program shows them. "\r" breaks a line in a message.

#include <array>
#include <string_view>

namespace fretscape {

// The entries of the deviation list, index 0 ("11 more") to 22 ("11 less").
extern const std::array<std::string_view, 23> DeviationEntries;
inline constexpr int ExactIntervalsIndex = 11;
extern const std::array<std::string_view, 5> OctaveEntries;
inline constexpr int OctaveZeroIndex = 2;
// The 128 General MIDI programs, in program order.
extern const std::array<std::string_view, 128> InstrumentNames;
inline constexpr int CleanElectricGuitar = 27;

inline constexpr std::string_view BuiltInName = "Built-in";

namespace texts {

// Start-up and the settings file.
inline constexpr std::string_view SmallDisplay
    = "Recommended screen resolution: 800*600 or better.\r"
      "Recommended colour setting: 16 bits per pixel or better";
inline constexpr std::string_view NoSettingsFile = "Could not find the configuration file: ";
inline constexpr std::string_view NoSettingsFileTail = "\rStarts the program with default settings";
inline constexpr std::string_view NeckPictureFailed
    = "Error! Could not load Guitar neck bitmap: \r\n";
inline constexpr std::string_view BackgroundPictureFailed
    = "Could not load your last background picture.\rWrong type or does not exist.";
inline constexpr std::string_view SliderCaptions = "  Volume       Rest       Duration";

// Chord sets.
inline constexpr std::string_view ChordFileText = "Chord file: ";
inline constexpr std::string_view BuiltInChosen
    = "You chose the built-in chord file\rIt contains: ";
inline constexpr std::string_view BuiltInChosenTail = " chords.";
inline constexpr std::string_view NotAChordFile
    = "Could not load the file, must be chord (.cho) file.";
inline constexpr std::string_view TooManyChords = "Could not load the file. Max 30000 chords.";
inline constexpr std::string_view ZeroChords = "Could not load the file. It contains zero chords!";
inline constexpr std::string_view FileLoaded = "Your file: \r\r";
inline constexpr std::string_view FileLoadedContains = "\r\rcontains";
inline constexpr std::string_view FileLoadedTail = " chords";
inline constexpr std::string_view LastChordFileMissing = "Could not find your last chord file";
inline constexpr std::string_view LastChordFileWrongType
    = "Could not find your last chord file or wrong type";
inline constexpr std::string_view LastChordFileTooBig
    = "Could not load your last chord file, it was to big. (Max 30000 chords)";

// Searches and the result list.
inline constexpr std::string_view YourChord = "Your chord";
inline constexpr std::string_view NoBassInPolychords
    = "Not allowed with bass note, red note, in this search";
inline constexpr std::string_view TonicForPolychords
    = "You must select a tonic, green note, in this search";

// MIDI: a failed call shows its prefix and the output's reason.
inline constexpr std::string_view DeviceFirst = "You must select a MIDI-out device first";
inline constexpr std::string_view OpenFailed = "midiStreamOpen error:  ";
inline constexpr std::string_view SendFailed = "midiOutShortMsg error:  ";
inline constexpr std::string_view VolumeFailed = "midiOutShortMsg error: ";
inline constexpr std::string_view StopFailed = "midiStreamStop error:  ";
inline constexpr std::string_view DivisionFailed = "midiStreamProperty error:  ";
inline constexpr std::string_view TempoFailed = "midiStreamProperty error:   ";
inline constexpr std::string_view QueueFailed = "midiStreamOut error:  ";
inline constexpr std::string_view StartFailed = "midiStreamRestart  error:  ";
inline constexpr std::string_view CloseStopFailed = "midiStreamStop error: ";
inline constexpr std::string_view CloseStopFailedTail = "\rCould not close your MIDI device";
inline constexpr std::string_view CloseFailed = "midiStreamClose error:  ";
inline constexpr std::string_view ExitCloseFailed = "midiStreamClose error: ";

} // namespace texts
} // namespace fretscape
