#pragma once
// Reading the program's own files and replacing them whole. A replaced file
// is written beside the old one under a temporary name, flushed to disk and
// renamed over it, so that a failure at any step leaves the old file as it
// was.

#include <cstdint>
#include <optional>
#include <string>

namespace fretscape {

// A failed file operation: a message naming the file and the reason.
using FileError = std::optional<std::string>;

// The length of a readable regular file; nothing for anything else.
std::optional<std::uintmax_t> ReadableFileLength(const std::string &path);

// The bytes of a readable regular file of at most maxBytes; nothing when it
// is missing, larger, or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string &path, std::uintmax_t maxBytes);

// Replaces the file with the bytes, keeping its permissions (a new file gets
// the usual ones). A symbolic link stays a link: the file it leads to is
// replaced, through a temporary beside that file. On failure the message
// starts with `failurePrefix` (for example "Could not change the chord
// file NAME") and gives the reason.
FileError ReplaceFile(const std::string &path, const std::string &bytes,
                      const std::string &failurePrefix);

// The file a path names once every symbolic link on its last part has been
// followed (the path itself when it is no link, or a link that leads
// nowhere: then the link is where a new file goes).
std::string PathBehindLinks(const std::string &path);

// Whether the file may be written by this process, or, when there is no
// file yet, made in its folder.
bool MayWriteFile(const std::string &path);

// Removes what ReplaceFile left behind for this file when the program was
// killed while it wrote: the temporaries beside it (".NAME." and six letters
// or digits) that are older than this process; a younger one may be another
// copy of the program at work.
void RemoveStaleTemporaries(const std::string &path);

// The system's sentence for an errno value.
std::string SystemReason(int error);

} // namespace fretscape
