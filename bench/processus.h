#pragma once
// Whole processes for the benchmarks that time what a user waits for.

#include <functional>

#include <fcntl.h>
#include <unistd.h>

// Starts the program of `argv` (its first element, the list ended by a
// null) in a child process whose output is thrown away, once `preparer`
// has run in the child (its environment, say); the child's pid, -1 when
// no process could be made.
inline pid_t LancerMuet(char* const argv[], const std::function<void()>& preparer = {})
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    const int nul = ::open("/dev/null", O_WRONLY);
    ::dup2(nul, 1);
    ::dup2(nul, 2);
    if (preparer)
        preparer();
    ::execv(argv[0], argv);
    ::_exit(127);
}
