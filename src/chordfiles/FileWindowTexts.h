/*
 * Holds the captions, labels, file type patterns and refusal messages of the open window and the
 * save-as window, as string_view constants.
 */
#pragma once
// The texts of the open window and the save-as window.

#include <string_view>

namespace fretscape::texts::files {

inline constexpr std::string_view OpenCaption = "Open file";
inline constexpr std::string_view SaveAsCaption = "Save file as";
inline constexpr std::string_view ChordFileTitle = "Open chord file (.cho)";
inline constexpr std::string_view PictureTitle = "Open background file (.bmp or .jpg)";
inline constexpr std::string_view DriveLabel = "Drive";
inline constexpr std::string_view FolderLabel = "Directory";
inline constexpr std::string_view FileLabel = "File";
inline constexpr std::string_view FileTypeLabel = "File type:";
// The run of spaces is part of the text and separates the request from the example names.
inline constexpr std::string_view SaveAsHint
    = "Select a name for your chord file.           e.g. Chords or Chords.cho";
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Cancel = "Cancel";

// Within one entry, patterns are separated by ';'. FilePicker::filterEntries pairs the chord or
// picture pattern with AnyFilePattern and lists the specific one first.
inline constexpr std::string_view ChordFilePattern = "*.cho";
inline constexpr std::string_view PicturePattern = "*.bmp;*.jpg";
inline constexpr std::string_view AnyFilePattern = "*.*";

inline constexpr std::string_view NotAPicture
    = "Could not load the file, must be bitmap (.bmp) or JPEG (.jpg) file.";
inline constexpr std::string_view NoName = "You must select a name for your file";
// ChordFileSaver::Target compares typed names with these two ignoring case, so the refusal also
// covers "temp.cho" or "NEW".
inline constexpr std::string_view ReservedName
    = "Sorry, but the file names \"Temp.cho\" and \"New.cho\" are reserved. Try a new name.";
inline constexpr std::string_view NotWritable = "Not ok drive, directory or filename";
inline constexpr std::string_view AlreadyExists = "This file already exist, try a new name";

} // namespace fretscape::texts::files
