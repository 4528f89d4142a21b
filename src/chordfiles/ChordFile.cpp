#include "chordfiles/ChordFile.h"

#include "core/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fretscape {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t NameWidth = 20;
constexpr std::size_t IntervalWidth = 12;

void putField(ChordFileRecord &record, std::size_t at, std::size_t width, const std::string &utf8)
{
    std::string bytes = Utf8ToLatin1(utf8);
    bytes.resize(width, ' ');
    std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string reason(int error)
{
    return std::strerror(error);
}

std::string failure(const std::string &path, const std::string &why)
{
    return "Could not change the chord file " + path + ": " + why;
}

std::optional<std::string> readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Writes the bytes to a new file beside the path and renames it over the path.
FileError replaceWith(const std::string &path, const std::string &bytes)
{
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ".chords-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return failure(path, reason(errno));
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            std::remove(pattern.c_str());
            return failure(path, reason(error));
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int error = errno;
        std::remove(pattern.c_str());
        return failure(path, reason(error));
    }
    // Keep the permissions the working file had.
    std::error_code ec;
    const auto permissions = fs::status(target, ec).permissions();
    if (!ec)
        fs::permissions(pattern, permissions, ec);
    if (std::rename(pattern.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(pattern.c_str());
        return failure(path, reason(error));
    }
    return std::nullopt;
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

std::optional<std::uintmax_t> ReadableFileLength(const std::string &path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || ec)
        return std::nullopt;
    const auto length = fs::file_size(path, ec);
    if (ec || ::access(path.c_str(), R_OK) != 0)
        return std::nullopt;
    return length;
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
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file)
        return failure(path, reason(errno));
    file.seekp((n - 1) * ChordRecordSize);
    file.write(record.data(), ChordRecordSize);
    file.flush();
    if (!file)
        return failure(path, reason(errno));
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
        return "Could not read the chord file " + from + ": " + reason(errno);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    out.close();
    if (!out)
        return "Could not write the chord file " + to + ": " + reason(errno);
    return std::nullopt;
}

} // namespace fretscape
