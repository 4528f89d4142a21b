/*
 * Reads, decodes, encodes and changes chord files made of fixed 33-byte records. Decoding pads a
 * short record with blanks and turns its Windows-1252 text into UTF-8; encoding turns UTF-8 back
 * into that code page and pads each field. Count takes the number of records from the file length
 * alone, and Read seeks straight to one record. Write changes a record in place with pwrite and
 * fsync, while Overwrite checks the range first and then calls Write. InsertAfter and Remove load
 * the whole records through loadForRewrite, edit that string and hand it to ReplaceFile, and Copy
 * does the same with another file's bytes.
 */
#include "chordfiles/ChordFile.h"

#include "core/Text.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fretscape {

namespace {

// The two text fields take bytes 0-31, and the flag byte at 32 ends the 33-byte record.
constexpr std::size_t NameWidth = 20;
constexpr std::size_t IntervalWidth = 12;

void putField(ChordFileRecord &record, std::size_t at, std::size_t width, const std::string &utf8)
{
    // The editor refuses what the code page cannot hold as it is typed.
    std::string bytes = Utf8ToCp1252(utf8).value_or(std::string(utf8.size(), '?'));
    // When the text cannot be converted, the field holds one "?" per UTF-8 byte and not per
    // character. The resize then cuts or pads to exactly width bytes: "Maj7" becomes "Maj7"
    // followed by 16 blanks in a 20-byte field, and a 25-byte name loses its last 5 bytes.
    bytes.resize(width, ' ');
    // Exactly width bytes are copied from at, so at + width must stay within the 33-byte record.
    std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string failure(const std::string &path, const std::string &why)
{
    return "Could not change the chord file " + path + ": " + why;
}

std::optional<std::string> readAll(const std::string &path)
{
    return ReadFileBytes(path, MaxChordFileBytes);
}

FileError replaceWith(const std::string &path, const std::string &bytes)
{
    return ReplaceFile(path, bytes, "Could not change the chord file " + path);
}

// Record n counts from 1 and starts at (n - 1) * 33, so record 3 starts at 66.
std::size_t offsetOf(long long n)
{
    return static_cast<std::size_t>(n - 1) * ChordRecordSize;
}

// Exact, because loadForRewrite leaves only whole records in the string.
long long recordsIn(const std::string &wholeRecords)
{
    return static_cast<long long>(wholeRecords.size() / ChordRecordSize);
}

// The file's records for a rewrite, whole records only: a short last record
// is padded with blanks and a tail too short to count is dropped, as the
// file is read. A file the user may not write is refused: the rename would
// replace it all the same.
FileError loadForRewrite(const std::string &path, std::string &records)
{
    const auto bytes = readAll(path);
    // Both the read and ReadableFileLength must succeed, and UnreadableReason names the cause when
    // either one fails.
    if (!bytes || !ReadableFileLength(path))
        return failure(path, UnreadableReason(path));
    if (::access(path.c_str(), W_OK) != 0)
        return failure(path, SystemReason(errno));
    // RecordCountOf rounds the length. An 80-byte file (66 + 14) gives 2 records, so its 14-byte
    // tail is dropped. An 85-byte file (66 + 19) gives 3 records: 85 bytes are kept and 14 blanks
    // are added to make 99.
    const std::size_t length
        = static_cast<std::size_t>(RecordCountOf(bytes->size())) * ChordRecordSize;
    records = bytes->substr(0, length);
    records.resize(length, ' ');
    return std::nullopt;
}

} // namespace

// The checks run in order: stat, folder, regular file, read permission, size. When every check
// passes, the read itself must have failed, and EIO stands for that.
std::string UnreadableReason(const std::string &path)
{
    struct stat info {
    };
    if (::stat(path.c_str(), &info) != 0)
        return SystemReason(errno);
    if (S_ISDIR(info.st_mode))
        return SystemReason(EISDIR);
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    if (::access(path.c_str(), R_OK) != 0)
        return SystemReason(errno);
    if (info.st_size > static_cast<off_t>(MaxChordFileBytes))
        return SystemReason(EFBIG);
    return SystemReason(EIO);
}

ChordFileRecord EncodeChordRecord(const std::string &name, const std::string &intervals, char flag)
{
    ChordFileRecord record{};
    putField(record, 0, NameWidth, name);
    putField(record, NameWidth, IntervalWidth, intervals);
    // Together the two fields and the flag cover all 33 bytes of the record.
    record[ChordRecordSize - 1] = flag;
    return record;
}

ChordRecord DecodeChordRecord(std::string_view bytes)
{
    // A 10-byte tail becomes 10 bytes followed by 23 blanks, so both fields and the flag can
    // always be taken.
    std::string padded(bytes.substr(0, ChordRecordSize));
    padded.resize(ChordRecordSize, ' ');
    const std::string_view view(padded);
    // The interval count is taken from the trimmed Windows-1252 bytes, before they are converted
    // to UTF-8.
    const std::string_view intervals = TrimBlanks(view.substr(NameWidth, IntervalWidth));
    return {Cp1252ToUtf8(intervals), IntervalCountOf(intervals),
            Cp1252ToUtf8(TrimBlanks(view.substr(0, NameWidth))), padded[ChordRecordSize - 1]};
}

std::optional<std::vector<ChordRecord>> ReadChordFile(const std::string &path)
{
    if (!ReadableFileLength(path))
        return std::nullopt;
    const auto bytes = readAll(path);
    if (!bytes)
        return std::nullopt;
    return ParseChordFile(*bytes);
}

std::vector<ChordRecord> ParseChordFile(std::string_view bytes)
{
    // Because of the rounding, the last record starts at least 17 bytes before the end. A 50-byte
    // file counts 2 records, and the second one, 17 bytes long, is padded by DecodeChordRecord.
    const long long count = RecordCountOf(bytes.size());
    std::vector<ChordRecord> records;
    records.reserve(static_cast<std::size_t>(count));
    for (long long n = 0; n < count; ++n)
        records.push_back(
            DecodeChordRecord(bytes.substr(static_cast<std::size_t>(n) * ChordRecordSize)));
    return records;
}

std::optional<long long> ChordFileStorage::Count(const std::string &path)
{
    const auto length = ReadableFileLength(path);
    if (!length)
        return std::nullopt;
    return RecordCountOf(*length);
}

std::optional<ChordFileRecord> ChordFileStorage::Read(const std::string &path, long long n)
{
    const auto count = Count(path);
    // Only records 1..count can be read, and the count comes from the length alone.
    if (!count || n < 1 || n > *count)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    in.seekg((n - 1) * ChordRecordSize);
    ChordFileRecord record;
    // Blanks are filled in first, so a short last record reads as padded. A short read sets only
    // eof and fail, which is why just bad() counts as a failure.
    record.fill(' ');
    in.read(record.data(), ChordRecordSize);
    if (in.bad())
        return std::nullopt;
    return record;
}

FileError ChordFileStorage::Write(const std::string &path, long long n,
                                  const ChordFileRecord &record)
{
    const auto count = Count(path);
    if (!count)
        return failure(path, "the file cannot be read");
    // n = count + 1 writes at offset count * 33, which appends a record.
    if (n < 1 || n > *count + 1)
        return failure(path, "there is no record " + std::to_string(n));
    // The file is opened without O_CREAT or O_TRUNC, so it must already exist and its other bytes
    // stay as they are.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return failure(path, SystemReason(errno));
    struct stat before {
    };
    const off_t at = static_cast<off_t>(n - 1) * ChordRecordSize;
    bool ok = ::fstat(fd, &before) == 0;
    // pwrite may write fewer bytes than asked, so the loop goes on from where it stopped. An
    // interrupted call is tried again, and a result of 0 or an error ends the loop.
    for (std::size_t done = 0; ok && done < record.size();) {
        const ssize_t written = ::pwrite(fd, record.data() + done, record.size() - done,
                                         at + static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        if (ok)
            done += static_cast<std::size_t>(written);
    }
    // The success is reported only once the record has reached the disk.
    ok = ok && ::fsync(fd) == 0;
    // errno is saved here because ftruncate and close can change it.
    const int error = errno;
    // A record appended only in part (a full disk) would shift every later
    // one: the file goes back to its old length.
    if (!ok && at >= before.st_size) [[maybe_unused]]
        const int ignored = ::ftruncate(fd, before.st_size);
    // A close error is reported only when everything before it succeeded; otherwise the first
    // error is the one reported.
    if (::close(fd) != 0 && ok)
        return failure(path, SystemReason(errno));
    if (!ok)
        return failure(path, SystemReason(error));
    return std::nullopt;
}

FileError ChordFileStorage::InsertAfter(const std::string &path, long long n,
                                        const ChordFileRecord &record)
{
    std::string records;
    if (FileError error = loadForRewrite(path, records))
        return error;
    const long long count = recordsIn(records);
    // A file of no or one record takes the new record at its end.
    if (count <= 1)
        n = count;
    // n = 0 is allowed and puts the record first. With 5 records and n = 2, it goes in at offset
    // 66, where record 3 started.
    if (n < 0 || n > count)
        return failure(path, "there is no record " + std::to_string(n));
    records.insert(offsetOf(n + 1), record.data(), ChordRecordSize);
    return replaceWith(path, records);
}

// In place, like any write of a record: a same-size change needs no new
// file, so a link stays a link, a read-only folder does not matter and a
// full disk cannot stop it.
FileError ChordFileStorage::Overwrite(const std::string &path, long long n,
                                      const ChordFileRecord &record)
{
    const auto count = Count(path);
    if (!count)
        return failure(path, UnreadableReason(path));
    // Unlike Write, it refuses n = count + 1, so it never appends.
    if (n < 1 || n > *count)
        return failure(path, "there is no record " + std::to_string(n));
    return Write(path, n, record);
}

FileError ChordFileStorage::Remove(const std::string &path, long long n)
{
    std::string records;
    if (FileError error = loadForRewrite(path, records))
        return error;
    if (n < 1 || n > recordsIn(records))
        return failure(path, "there is no record " + std::to_string(n));
    // When the last record was padded by loadForRewrite, it is written back at the full 33 bytes.
    records.erase(offsetOf(n), ChordRecordSize);
    return replaceWith(path, records);
}

FileError ChordFileStorage::Copy(const std::string &from, const std::string &to)
{
    const auto bytes = readAll(from);
    if (!bytes || !ReadableFileLength(from))
        return "Could not read the chord file " + from + ": " + UnreadableReason(from);
    // The bytes are copied unchanged, including any tail shorter than a record.
    return ReplaceFile(to, *bytes, "Could not write the chord file " + to);
}

} // namespace fretscape
