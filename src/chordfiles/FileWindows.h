#pragma once
// The rules of the program's own open window and save-as window: the path
// they build from the folder and the name, their checks and messages, and
// where they hand the file over.

#include "chordfiles/FilePlaces.h"
#include "core/Frontend.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretscape {

class ChordFileEditor;

// The folder, one "/" and the name ("/" itself is not doubled); a name
// alone when no folder is given.
std::string JoinFolder(const std::string &folder, const std::string &name);
// The folder part of a path with its last separator ("" for a bare name):
// JoinFolder(FolderOf(p), FileNameOf(p)) gives p back.
std::string FolderOf(const std::string &path);
std::string FileNameOf(const std::string &path);
// Why a folder (a drive's root) cannot be listed, in the system's words.
std::optional<std::string> FolderProblem(const std::string &folder);

// A path as the lists and the path field show it: a relative one taken from
// the folder shown, "~" the home folder, without "." and ".." parts or
// doubled separators.
std::string ShownPath(const std::string &shownFolder, const std::string &typed,
                      const std::string &home);

// A path typed into the path field above the lists: a folder to move to,
// or the folder and name of a file, taken as if picked in the lists.
struct TypedPlace {
    std::string folder;
    // Empty when the path names a folder.
    std::string name;
};
// Relative paths start from the folder shown; "~" is the home folder.
// Nothing for an empty text.
std::optional<TypedPlace> PlaceOfTypedPath(const std::string &shownFolder, const std::string &typed,
                                           const std::string &home);

class FileWindowFrontend
{
public:
    virtual ~FileWindowFrontend() = default;
    virtual void message(std::string_view text, MessageIcon icon) = 0;
    // The window closes itself after a file was taken.
    virtual void closeWindow() = 0;
};

class OpenWindowFrontend : public FileWindowFrontend
{
public:
    // The picture use: loads the file as a picture, false when it is none.
    virtual bool loadPicture(const std::string &path) = 0;
};

enum class OpenPurpose { MainWindowChordFile, EditorChordFile, BackgroundPicture };

// The open window, "FinnFil".
class FilePicker
{
public:
    // take: hands over a file that passed the checks (the chord set's load,
    // the editor's, the settings' picture); false keeps the window open.
    using Take = std::function<bool(const std::string &path)>;
    FilePicker(OpenWindowFrontend &frontend, FilePlaces &places, OpenPurpose purpose, Take take);

    OpenPurpose purpose() const { return purpose_; }
    std::string_view title() const;
    // The file type list; the first entry is chosen at the start.
    std::vector<std::string_view> filterEntries() const;
    // The remembered place to start in, else for chord files the shipped
    // chord library; nothing when the remembered place has gone or there is
    // none (the window then starts in the current folder).
    std::optional<FilePlace> startPlace() const;

    // "OK" or a double-click on a file: the file list's folder, the drive
    // list's drive and the selected file name (empty when none is selected).
    void Pick(const std::string &folder, const std::string &drive, const std::string &fileName);

private:
    FilePlace &place() const;

    OpenWindowFrontend &frontend_;
    FilePlaces &places_;
    OpenPurpose purpose_;
    Take take_;
};

// The save-as window, "LagreSom", for the chord file editor.
class ChordFileSaver
{
public:
    ChordFileSaver(FileWindowFrontend &frontend, ChordFileEditor &editor);

    // "OK" or Enter: the folder highlighted in the folder list and the typed
    // name. Copies the editor's working file there and lets the editor go on.
    void Save(const std::string &folder, const std::string &typedName);
    // "Cancel" or the close box.
    void Cancel();

private:
    // The target for a typed name, or nothing after the message.
    std::optional<std::string> Target(const std::string &folder, const std::string &typedName);

    FileWindowFrontend &frontend_;
    ChordFileEditor &editor_;
};

} // namespace fretscape
