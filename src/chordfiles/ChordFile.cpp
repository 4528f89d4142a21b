#include "chordfiles/ChordFile.h"

#include "core/Text.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fretscape {

namespace {

constexpr std::size_t NameWidth = 20;
constexpr std::size_t IntervalWidth = 12;

void putField(ChordFileRecord &record, std::size_t at, std::size_t width, const std::string &utf8)
{
    std::string bytes = Utf8ToLatin1(utf8);
    bytes.resize(width, ' ');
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

} // namespace

ChordFileRecord EncodeChordRecord(const std::string &name, const std::string &intervals, char flag)
{
    ChordFileRecord record{};
    putField(record, 0, NameWidth, name);
    putField(record, NameWidth, IntervalWidth, intervals);
    record[ChordRecordSize - 1] = flag;
    return record;
}

ChordRecord DecodeChordRecord(std::string_view bytes)
{
    std::string padded(bytes.substr(0, ChordRecordSize));
    padded.resize(ChordRecordSize, ' ');
    const std::string_view view(padded);
    const std::string_view intervals = TrimBlanks(view.substr(NameWidth, IntervalWidth));
    return {Latin1ToUtf8(intervals), IntervalCountOf(intervals),
            Latin1ToUtf8(TrimBlanks(view.substr(0, NameWidth))), padded[ChordRecordSize - 1]};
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
    if (!count || n < 1 || n > *count)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    in.seekg((n - 1) * ChordRecordSize);
    ChordFileRecord record;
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
    if (n < 1 || n > *count + 1)
        return failure(path, "there is no record " + std::to_string(n));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return failure(path, SystemReason(errno));
    struct stat before {
    };
    const off_t at = static_cast<off_t>(n - 1) * ChordRecordSize;
    bool ok = ::fstat(fd, &before) == 0;
    for (std::size_t done = 0; ok && done < record.size();) {
        const ssize_t written = ::pwrite(fd, record.data() + done, record.size() - done,
                                         at + static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        if (ok)
            done += static_cast<std::size_t>(written);
    }
    ok = ok && ::fsync(fd) == 0;
    const int error = errno;
    // A record appended only in part (a full disk) would shift every later
    // one: the file goes back to its old length.
    if (!ok && at >= before.st_size) [[maybe_unused]]
        const int ignored = ::ftruncate(fd, before.st_size);
    if (::close(fd) != 0 && ok)
        return failure(path, SystemReason(errno));
    if (!ok)
        return failure(path, SystemReason(error));
    return std::nullopt;
}

FileError ChordFileStorage::InsertAfter(const std::string &path, long long n,
                                        const ChordFileRecord &record)
{
    const auto bytes = readAll(path);
    if (!bytes || !ReadableFileLength(path))
        return failure(path, "the file cannot be read");
    const long long count = RecordCountOf(bytes->size());
    if (n < 0 || n > count)
        return failure(path, "there is no record " + std::to_string(n));
    // Whole records only: a short last record is padded with blanks, a
    // tail too short to count is dropped, as the file is read.
    std::string out;
    out.reserve(static_cast<std::size_t>(count + 1) * ChordRecordSize);
    for (long long i = 1; i <= count; ++i) {
        std::string one
            = bytes->substr(static_cast<std::size_t>(i - 1) * ChordRecordSize, ChordRecordSize);
        one.resize(ChordRecordSize, ' ');
        out += one;
        if (i == n)
            out.append(record.data(), ChordRecordSize);
    }
    if (n == 0)
        out.insert(0, record.data(), ChordRecordSize);
    return replaceWith(path, out);
}

FileError ChordFileStorage::Remove(const std::string &path, long long n)
{
    const auto bytes = readAll(path);
    if (!bytes || !ReadableFileLength(path))
        return failure(path, "the file cannot be read");
    const long long count = RecordCountOf(bytes->size());
    if (n < 1 || n > count)
        return failure(path, "there is no record " + std::to_string(n));
    std::string out;
    out.reserve(static_cast<std::size_t>(count) * ChordRecordSize);
    for (long long i = 1; i <= count; ++i) {
        if (i == n)
            continue;
        std::string one
            = bytes->substr(static_cast<std::size_t>(i - 1) * ChordRecordSize, ChordRecordSize);
        one.resize(ChordRecordSize, ' ');
        out += one;
    }
    return replaceWith(path, out);
}

FileError ChordFileStorage::Copy(const std::string &from, const std::string &to)
{
    const auto bytes = readAll(from);
    if (!bytes)
        return "Could not read the chord file " + from + ": " + SystemReason(errno);
    return ReplaceFile(to, *bytes, "Could not write the chord file " + to);
}

} // namespace fretscape
