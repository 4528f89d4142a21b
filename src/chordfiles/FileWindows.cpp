/*
 * Implements the path helpers and the rules of the open window and the save-as window on POSIX
 * calls. ShownPath makes typed text absolute and drops ".", ".." and empty parts. PlaceOfTypedPath
 * then splits the result into a folder to show and a file to pick. FilePicker::Pick checks a
 * picked file for its purpose, remembers its place in the shared FilePlaces, and hands the path to
 * the take callback, closing the window when that callback accepts it. ChordFileSaver checks a
 * target path, copies the editor's working file there and then lets the editor go on.
 */
#include "chordfiles/FileWindows.h"

#include "chordfiles/ChordFile.h"
#include "chordfiles/ChordFileEditor.h"
#include "chordfiles/ChordSets.h"
#include "chordfiles/FileWindowTexts.h"
#include "core/Text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fretscape {

namespace {

// Whether a file of this name could be written into the folder without
// touching a file that is there already.
bool writableTarget(const std::string &folder, const std::string &name, const std::string &target)
{
    // The name must be a single path component: no separator, no NUL, and at most NAME_MAX bytes.
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos
        || name.size() > NAME_MAX)
        return false;
    // An empty folder means the current one, and the folder must be one the process can write into
    // and search.
    const std::string where = folder.empty() ? std::string(".") : folder;
    struct stat info {
    };
    if (::stat(where.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)
        || ::access(where.c_str(), W_OK | X_OK) != 0)
        return false;
    // lstat does not follow a link, so an existing symbolic link at the target is refused. A
    // missing target is accepted only when the failure is ENOENT; any other stat error refuses.
    if (::lstat(target.c_str(), &info) != 0)
        return errno == ENOENT;
    // An existing target must be a regular file the process may write to. Whether it holds bytes
    // is checked separately by the caller.
    return S_ISREG(info.st_mode) && ::access(target.c_str(), W_OK) == 0;
}

bool holdsBytes(const std::string &path)
{
    struct stat info {
    };
    // An existing empty file counts as holding nothing, so Target lets a save go over it.
    return ::stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

} // namespace

std::string JoinFolder(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string FolderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    // For example, "/home/u/a.cho" gives "/home/u/", and a bare "a.cho" gives "".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> FolderProblem(const std::string &folder)
{
    DIR *listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return SystemReason(errno);
    ::closedir(listing);
    return std::nullopt;
}

std::string ShownPath(const std::string &shownFolder, const std::string &typed,
                      const std::string &home)
{
    std::string path(TrimBlanks(typed));
    // Only "~" alone or a path starting with "~/" is expanded; "~name" stays a relative name.
    if (path == "~" || path.starts_with("~/"))
        path = home + path.substr(1);
    if (!path.starts_with('/'))
        path = JoinFolder(shownFolder, path);
    // Without "." and ".." parts and doubled separators, as the lists show paths.
    std::vector<std::string> parts;
    // The <= bound makes the part after the last separator get handled too. For example, shown
    // folder "/home/u" and typed "../x/./y//z" give "/home/u/../x/./y//z", whose parts reduce to
    // "/home/x/y/z". A ".." at the root is simply dropped.
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string part = path.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::string clean;
    for (const std::string &part : parts)
        clean += "/" + part;
    return clean.empty() ? "/" : clean;
}

std::optional<TypedPlace> PlaceOfTypedPath(const std::string &shownFolder, const std::string &typed,
                                           const std::string &home)
{
    if (TrimBlanks(typed).empty())
        return std::nullopt;
    const std::string clean = ShownPath(shownFolder, typed, home);
    if (clean == "/")
        return TypedPlace{"/", {}};
    struct stat info {
    };
    if (::stat(clean.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return TypedPlace{clean, {}};
    const std::string folder = FolderOf(clean);
    // Otherwise the last part is taken as a file name, even when no such file exists. The folder
    // loses its trailing separator except at the root: "/home/u/x.cho" gives "/home/u" and
    // "x.cho", while "/x.cho" gives "/" and "x.cho".
    return TypedPlace{folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder,
                      FileNameOf(clean)};
}

// ---------------------------------------------------------------------------

FilePicker::FilePicker(OpenWindowFrontend &frontend, FilePlaces &places, OpenPurpose purpose,
                       Take take)
    : frontend_(frontend), places_(places), purpose_(purpose), take_(std::move(take))
{
}

FilePlace &FilePicker::place() const
{
    // Both chord-file purposes share one remembered place, so the main window and the editor start
    // where either of them last picked.
    return purpose_ == OpenPurpose::BackgroundPicture ? places_.pictures : places_.chordFiles;
}

std::string_view FilePicker::title() const
{
    return purpose_ == OpenPurpose::BackgroundPicture ? texts::files::PictureTitle
                                                      : texts::files::ChordFileTitle;
}

std::vector<std::string_view> FilePicker::filterEntries() const
{
    return {purpose_ == OpenPurpose::BackgroundPicture ? texts::files::PicturePattern
                                                       : texts::files::ChordFilePattern,
            texts::files::AnyFilePattern};
}

std::optional<FilePlace> FilePicker::startPlace() const
{
    const auto isFolder = [](const std::string &path) {
        struct stat info {
        };
        return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    };
    const FilePlace &remembered = place();
    // A remembered folder that has since gone gives nothing rather than falling back to the chord
    // library.
    if (remembered.known)
        return isFolder(remembered.folder) ? std::optional(remembered) : std::nullopt;
    // Before the first pick the chord files worth looking at are the ones
    // that came with the program.
    if (purpose_ != OpenPurpose::BackgroundPicture && isFolder(places_.chordLibrary))
        return FilePlace{places_.chordLibrary, {}, false};
    return std::nullopt;
}

void FilePicker::Pick(const std::string &folder, const std::string &drive,
                      const std::string &fileName)
{
    const std::string path = JoinFolder(folder, fileName);
    if (purpose_ == OpenPurpose::BackgroundPicture) {
        if (!frontend_.loadPicture(path)) {
            frontend_.message(texts::files::NotAPicture, MessageIcon::Information);
            return;
        }
    } else if (const auto refusal = CheckChordFilePick(path)) {
        frontend_.message(refusal->text, refusal->icon);
        return;
    }
    // The place is remembered as soon as the checks pass and before take_ runs, so it stays even
    // when take_ refuses and keeps the window open.
    place() = FilePlace{folder, drive, true};
    if (take_(path))
        frontend_.closeWindow();
}

// ---------------------------------------------------------------------------

ChordFileSaver::ChordFileSaver(FileWindowFrontend &frontend, ChordFileEditor &editor)
    : frontend_(frontend), editor_(editor)
{
}

std::optional<std::string> ChordFileSaver::Target(const std::string &folder,
                                                  const std::string &typedName)
{
    const auto refuse = [this](std::string_view text) {
        frontend_.message(text, MessageIcon::Information);
        return std::nullopt;
    };
    const std::string typed(TrimBlanks(typedName));
    if (typed.empty())
        return refuse(texts::files::NoName);
    std::string name = typed;
    // The test finds ".cho" anywhere in the name and is case-sensitive. "Chords" becomes
    // "Chords.cho" and "a.chord" is kept as typed, while "x.CHO" becomes "x.CHO.cho".
    if (name.find(".cho") == std::string::npos)
        name += ".cho";
    // "TEMP.CHO" is reserved as typed, though the ".cho" test makes it "TEMP.CHO.cho".
    for (const std::string_view reserved : {"Temp.cho", "New.cho"}) {
        if (EqualIgnoringCase(typed, reserved) || EqualIgnoringCase(name, reserved))
            return refuse(texts::files::ReservedName);
    }
    std::string target = JoinFolder(folder, name);
    if (!writableTarget(folder, name, target))
        return refuse(texts::files::NotWritable);
    // Only an existing file with content is refused here. The writable check runs first, so its
    // message wins for a folder that cannot be written.
    if (holdsBytes(target))
        return refuse(texts::files::AlreadyExists);
    return target;
}

void ChordFileSaver::Save(const std::string &folder, const std::string &typedName)
{
    const auto target = Target(folder, typedName);
    if (!target)
        return;
    // The copy reaches the target whole or not at all; only then does
    // "New.cho" go.
    const std::string working = editor_.workingFilePath();
    if (const FileError error = ChordFileStorage::Copy(working, *target)) {
        frontend_.message(*error, MessageIcon::Information);
        return;
    }
    // Only a working file that was new is removed; an opened file stays where it was.
    if (editor_.workingFileIsNew())
        ::unlink(working.c_str());
    frontend_.closeWindow();
    editor_.FinishSaveAs(*target);
}

void ChordFileSaver::Cancel()
{
    frontend_.closeWindow();
    editor_.SaveAsCancelled();
}

} // namespace fretscape
