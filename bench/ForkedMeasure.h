#pragma once
// A figure measured in a forked child, so each run starts from a fresh process's statics and memory,
// and sent back through a pipe. A child that fails yields a value-initialised figure.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

template <class Figures>
[[noreturn]] void SendToParent(int out, const Figures& figures)
{
    const ssize_t written = ::write(out, &figures, sizeof figures);
    ::_exit(written == sizeof figures ? 0 : 1);
}

// `child(fd)` measures and ends with SendToParent(fd, ...).
template <class Figures, class Child>
Figures MeasureInChild(Child child)
{
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        child(fds[1]);
        ::_exit(1);
    }
    ::close(fds[1]);
    Figures figures;
    if (::read(fds[0], &figures, sizeof figures) != sizeof figures) figures = {};
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return figures;
}

} // namespace bench
