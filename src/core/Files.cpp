#include "core/Files.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fretscape {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) { }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the failure a delayed write may show only here.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string &bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string SystemReason(int error)
{
    return std::strerror(error);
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

std::optional<std::string> ReadFileBytes(const std::string &path, std::uintmax_t maxBytes)
{
    // O_NONBLOCK: a FIFO or device named by mistake must not hang the program.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return std::nullopt;
    struct stat info {
    };
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)
        || static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The file grew while it was read.
        if (bytes.size() > maxBytes)
            return std::nullopt;
    }
    return bytes;
}

namespace {

// The temporary ReplaceFile makes for a file: a dot, the file's name, a dot
// and six characters.
bool isTemporaryOf(const std::string &candidate, const std::string &name)
{
    const std::string prefix = "." + name + ".";
    return candidate.size() == prefix.size() + 6 && candidate.starts_with(prefix);
}

} // namespace

void RemoveStaleTemporaries(const std::string &path)
{
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path candidate = it->path();
        if (!isTemporaryOf(candidate.filename().string(), name) || !it->is_regular_file(ec))
            continue;
        const auto written = fs::last_write_time(candidate, ec);
        if (!ec && now - written > std::chrono::minutes(1))
            fs::remove(candidate, ec);
    }
}

FileError ReplaceFile(const std::string &path, const std::string &bytes,
                      const std::string &failurePrefix)
{
    const auto failed = [&](int error) { return failurePrefix + ": " + SystemReason(error); };
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0)
        return failed(errno);
    const auto abandon = [&](int error) {
        std::remove(temporary.c_str());
        return failed(error);
    };
    // Keep the permissions the file had; a new file gets what the user's umask allows.
    struct stat old {
    };
    mode_t mode = 0666;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    if (!writeAll(fd.get(), bytes) || ::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0)
        return abandon(errno);
    if (!fd.close())
        return abandon(errno);
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        return abandon(errno);
    return std::nullopt;
}

} // namespace fretscape
