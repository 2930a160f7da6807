#include "support/CrashChild.h"
#include "app/CrashDumpGuard.h"
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

std::string CrashChild(const std::string& dataFolder, const std::string& workFolder, int* status)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        ::dup2(pipeFds[1], 2);
        ::setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
        if (::chdir(workFolder.c_str()) != 0) ::_exit(3);
        CrashDumpGuard guard(L"");
        ::raise(SIGSEGV);
        ::_exit(4);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buf[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        said.append(buf, std::size_t(n));
    ::close(pipeFds[0]);
    int childStatus = 0;
    ::waitpid(child, &childStatus, 0);
    if (status) *status = childStatus;
    return said;
}

} // namespace testsupport
