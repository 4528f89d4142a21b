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
// the usual ones). On failure the message starts with `failurePrefix`
// (for example "Could not change the chord file NAME") and gives the reason.
FileError ReplaceFile(const std::string &path, const std::string &bytes,
                      const std::string &failurePrefix);

// Removes what ReplaceFile left behind for this file when the program was
// killed while it wrote: temporaries beside it older than a minute (a
// younger one may be another copy of the program at work).
void RemoveStaleTemporaries(const std::string &path);

// The system's sentence for an errno value.
std::string SystemReason(int error);

} // namespace fretscape
