#pragma once
// Runs a check in a child process that may not write files beyond a size,
// as on a full disk: a write past it fails ("File too large") instead of
// stopping the process.

#include <csignal>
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
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace fretscape::test
