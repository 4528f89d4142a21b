#pragma once
// Runs a check without root's rights (in a child process as "nobody" when
// the tests run as root), so that missing permissions really refuse.

#include <sys/wait.h>
#include <unistd.h>

namespace fretscape::test {

template<typename Check> bool RunUnprivileged(Check check)
{
    if (::geteuid() != 0)
        return check();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace fretscape::test
