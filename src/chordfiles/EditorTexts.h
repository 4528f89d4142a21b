/*
 * Holds every text the chord file editor shows, as string_view constants in three groups: window
 * labels, button and menu captions, and messages and questions. Several messages come in halves: a
 * head such as SaveChangesQuestion or UnreadableRecord is followed by a chord number or name, then
 * by the matching Tail constant where there is one. Each constant is an inline constexpr view of a
 * literal, so it is one object across every file that includes it and stays valid for the whole
 * run.
 */
#pragma once
// The chord file editor's texts, exactly as the program shows them. "\r"
// breaks a line in a message.

#include <string_view>

namespace fretscape::texts::editor {

inline constexpr std::string_view Caption = "Chord file editor";

// Painted on the window.
inline constexpr std::string_view ChordFileLabel = " Chord file:";
// Like every label in this group, it starts with a space, and that space is part of the painted
// text.
inline constexpr std::string_view NumberLabel = " No:";
inline constexpr std::string_view CountLabel = " Total number:";
inline constexpr std::string_view NameLabel = " Name";
inline constexpr std::string_view IntervalsLabel = " Intervals";
inline constexpr std::string_view NewFile = " New file";
inline constexpr std::string_view NoFile = " No open";
inline constexpr std::string_view NewNumber = " New";
inline constexpr std::string_view ChordSwitch = " Chord";
inline constexpr std::string_view ScaleSwitch = " Scale";

// Buttons and menus.
inline constexpr std::string_view EnterButton = "Enter new chord";
inline constexpr std::string_view SaveButton = "Save this chord";
inline constexpr std::string_view DeleteButton = "Delete this chord";
// Under the usual menu convention the letter after '&' is the access key, and the '&' itself is
// not shown.
inline constexpr std::string_view FileMenu = "&File";
inline constexpr std::string_view NewItem = "&New chord file";
inline constexpr std::string_view OpenItem = "&Open chord file...";
inline constexpr std::string_view SaveAsItem = "&Save as...";
inline constexpr std::string_view DeleteFileItem = "&Delete file...";
inline constexpr std::string_view CloseItem = "&Close";
inline constexpr std::string_view HelpMenu = "&Help";
inline constexpr std::string_view ContentsItem = "&Contents";

// Messages and questions.
inline constexpr std::string_view NoInterval = "You must select at least one interval";
inline constexpr std::string_view NoFileOpen = "No chord file is open!";
// It ends with the line break, so any text appended after it starts on a new line.
inline constexpr std::string_view DeleteFileQuestion = "Do you want to delete the file:\r";
inline constexpr std::string_view SaveBeforeNew
    = "Do you want to save your file before creating a new?";
inline constexpr std::string_view SaveBeforeOpen
    = "Do you want to save your new file before you open another?";
inline constexpr std::string_view SaveBeforeClose = "Do you want to save your file before closing?";
// These three end with a space so that a file name can follow directly.
inline constexpr std::string_view CouldNotRead = "Could not read the chord file ";
inline constexpr std::string_view CouldNotCreate = "Could not create the chord file ";
inline constexpr std::string_view CouldNotDelete = "Could not delete the chord file ";
// "Save the changes to chord 3?"
inline constexpr std::string_view SaveChangesQuestion = "Save the changes to chord";
inline constexpr std::string_view SaveNewChordQuestion = "Save the new chord?";
// "Chord 3 could not be read ..."
inline constexpr std::string_view UnreadableRecord = "Chord";
// It quotes the EnterButton caption word for word, and its "\r" splits the message into two lines.
inline constexpr std::string_view UnreadableRecordTail
    = " could not be read, so nothing is saved over it.\rUse \"Enter new chord\" to add a chord.";
// The limit matches the 1 to 30000 records that the chord file checks allow.
inline constexpr std::string_view TooManyToAdd = "Could not add the chord. Max 30000 chords.";
// "The character "✓" cannot be stored in a chord file."
inline constexpr std::string_view CharacterRefused = "The character \"";
inline constexpr std::string_view CharacterRefusedTail = "\" cannot be stored in a chord file.";
// "The chord is saved. Chord 3 (maj7) has the same intervals."
inline constexpr std::string_view SameIntervals = "The chord is saved. Chord";
inline constexpr std::string_view SameIntervalsTail = " has the same intervals.";

} // namespace fretscape::texts::editor
