#pragma once
// Chord files (.cho): fixed 33-byte records without header or separators.
// Bytes 0-19 hold the name, 20-31 the interval letters, both left-aligned and
// padded with blanks; byte 32 is the flag ("Y" chord, "N" scale). Text is
// one byte per character (Windows-1252).

#include "core/ChordTable.h"
#include "core/Files.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fretscape {

inline constexpr int ChordRecordSize = 33;
inline constexpr int MaxChordFileRecords = 30000;
// Larger files are not read at all: far beyond any chord file worth loading.
inline constexpr std::uintmax_t MaxChordFileBytes = 64u << 20;

using ChordFileRecord = std::array<char, ChordRecordSize>;

// Records of a file of this length: rounded to the nearest whole record, so
// a tail of 16 bytes or less does not count and one of 17 to 32 does.
constexpr long long RecordCountOf(std::uintmax_t length)
{
    return static_cast<long long>((length + 16) / ChordRecordSize);
}

// Builds the 33 bytes from a name and interval letters (UTF-8), cut to their fields.
ChordFileRecord EncodeChordRecord(const std::string &name, const std::string &intervals, char flag);
// The record as the chord table holds it: name and intervals without the
// surrounding blanks, the flag byte as stored. A record cut short by the
// end of the file reads as if padded with blanks.
ChordRecord DecodeChordRecord(std::string_view bytes);

// Every record of a chord file's bytes.
std::vector<ChordRecord> ParseChordFile(std::string_view bytes);

// Reads every record of a file. Nothing when the file cannot be read.
std::optional<std::vector<ChordRecord>> ReadChordFile(const std::string &path);

// Why a file cannot be read as a chord file ("No such file or directory",
// "Is a directory", ...), for messages.
std::string UnreadableReason(const std::string &path);

// The storage operations the chord file editor performs on its working file.
// Records are numbered from 1. A record is overwritten in place and flushed
// to disk. Insert and remove change the file's size: they rewrite it through
// a temporary file beside it (beside the file a link leads to), renamed over
// it, so that a failure at any step leaves the old file whole; a file the
// user may not write is refused rather than replaced.
class ChordFileStorage
{
public:
    static std::optional<long long> Count(const std::string &path);
    static std::optional<ChordFileRecord> Read(const std::string &path, long long n);
    // Overwrites record n in place; n = count + 1 appends.
    static FileError Write(const std::string &path, long long n, const ChordFileRecord &record);
    // The new record becomes record n + 1; in a file of 0 or 1 records it
    // is appended whatever n is.
    static FileError InsertAfter(const std::string &path, long long n,
                                 const ChordFileRecord &record);
    // Replaces record n (1..count) in place.
    static FileError Overwrite(const std::string &path, long long n, const ChordFileRecord &record);
    static FileError Remove(const std::string &path, long long n);
    // Replaces `to` with a copy of `from`, through a temporary file beside `to`.
    static FileError Copy(const std::string &from, const std::string &to);
};

} // namespace fretscape
