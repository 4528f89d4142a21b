#pragma once
// Runs a check in a child process that may not write files beyond a size,
// as on a full disk: a write past it fails ("File too large") instead of
// stopping the process.

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fretscape::test {

template<typename Check> bool RunWithFullDisk(rlim_t maxFileBytes, Check check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{maxFileBytes, maxFileBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    // No child: the check did not run, so it did not hold.
    if (child < 0)
        return false;
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// How RunOnFullTmpfs ends when it could not mount a file system here (not
// root, or no right to make a mount namespace).
inline constexpr int CannotMount = 77;

// Runs a check in a child process on a real tmpfs of `bytes` mounted over
// the folder, in a mount namespace of its own, so that the mount goes with
// the child whatever happens. The check makes its files and fills the disk
// (FillToTheLastByte) itself. Returns the child's exit status: 0 when the
// check held, CannotMount when no tmpfs could be mounted.
template<typename Check> int RunOnFullTmpfs(const std::string &folder, long bytes, Check check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string size = "size=" + std::to_string(bytes);
        if (::unshare(CLONE_NEWNS) != 0
            || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
            ::_exit(CannotMount);
        ::_exit(check() ? 0 : 1);
    }
    if (child < 0)
        return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes a filler file into the folder until not one more byte fits.
inline bool FillToTheLastByte(const std::string &folder)
{
    const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const std::string block(4096, 'f');
    for (std::size_t chunk = block.size(); chunk > 0; chunk /= 2) {
        while (::write(fd, block.data(), chunk) == static_cast<ssize_t>(chunk)) { }
    }
    const bool full = ::write(fd, "f", 1) < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

} // namespace fretscape::test
