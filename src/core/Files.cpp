#include "core/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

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

// The folder a file is in; "." for a bare name.
fs::path folderOf(const fs::path &file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The temporary ReplaceFile makes for a file: a dot, the file's name, a dot
// and the six letters or digits mkstemp puts in.
bool isTemporaryOf(const std::string &candidate, const std::string &name)
{
    const std::string prefix = "." + name + ".";
    if (candidate.size() != prefix.size() + 6 || !candidate.starts_with(prefix))
        return false;
    return std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       candidate.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

constexpr double CoarseClockLag = 0.025;

// When this process started, in seconds of the real-time clock: the start
// as the kernel counts it (clock ticks since boot) moved onto the real-time
// clock. Nothing when the kernel does not tell.
std::optional<double> processStart()
{
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold blanks; field 22 counts from
    // field 3, the first after it.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) { }
    if (!fields)
        return std::nullopt;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    timespec boot{}, real{};
    if (ticks <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &boot) != 0
        || ::clock_gettime(CLOCK_REALTIME, &real) != 0)
        return std::nullopt;
    const double sinceBoot = std::strtod(field.c_str(), nullptr) / static_cast<double>(ticks);
    const auto seconds = [](const timespec &t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    return seconds(real) - (seconds(boot) - sinceBoot);
}

} // namespace

std::string PathBehindLinks(const std::string &path)
{
    fs::path at(path);
    // As many links as the system itself follows.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec)) || ec)
            return at.string();
        const fs::path next = fs::read_symlink(at, ec);
        if (ec)
            return at.string();
        const fs::path following = next.is_absolute() ? next : at.parent_path() / next;
        // A link that leads nowhere is replaced as it is.
        if (!fs::exists(following, ec) && !fs::is_symlink(fs::symlink_status(following, ec)))
            return at.string();
        at = following;
    }
    return at.string();
}

bool MayWriteFile(const std::string &path)
{
    const std::string file = PathBehindLinks(path);
    if (::access(file.c_str(), F_OK) == 0)
        return ::access(file.c_str(), W_OK) == 0;
    const fs::path folder = folderOf(file);
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void RemoveStaleTemporaries(const std::string &path)
{
    const auto start = processStart();
    if (!start)
        return;
    std::vector<std::string> places{path};
    // Files written before they were followed through links left theirs beside the link.
    if (const std::string behind = PathBehindLinks(path); behind != path)
        places.push_back(behind);
    for (const std::string &place : places) {
        const fs::path target(place);
        const fs::path folder = folderOf(target);
        const std::string name = target.filename().string();
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path candidate = it->path();
            struct stat info {
            };
            if (!isTemporaryOf(candidate.filename().string(), name)
                || ::lstat(candidate.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
                continue;
            const double written = static_cast<double>(info.st_mtim.tv_sec)
                + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
            // File times come from the kernel's coarse clock, which may lag
            // the real one by a tick: a file written just after the start
            // can look a few milliseconds older than the process.
            if (written < *start - CoarseClockLag)
                fs::remove(candidate, ec);
            ec.clear();
        }
    }
}

FileError ReplaceFile(const std::string &path, const std::string &bytes,
                      const std::string &failurePrefix)
{
    const auto failed = [&](int error) { return failurePrefix + ": " + SystemReason(error); };
    const std::string file = PathBehindLinks(path);
    const fs::path target(file);
    const fs::path folder = folderOf(target);
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) {
        const int error = errno;
        // The file itself may be writable: say that its folder is what refuses.
        if (error == EACCES || error == EROFS || error == EPERM)
            return failurePrefix + ": " + SystemReason(error) + " (no new file can be made in "
                + folder.string() + ")";
        return failed(error);
    }
    const auto abandon = [&](int error) {
        std::remove(temporary.c_str());
        return failed(error);
    };
    // Keep the permissions the file had; a new file gets what the user's umask allows.
    struct stat old {
    };
    mode_t mode = 0666;
    if (::stat(file.c_str(), &old) == 0) {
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
    if (std::rename(temporary.c_str(), file.c_str()) != 0)
        return abandon(errno);
    // The rename itself reaches the disk with the folder.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

} // namespace fretscape
