/*
 * Forks a child that prepares, limits its own address space and runs the work, then turns the way
 * it ended into the number the parent returns. The limit and whatever the work changes in memory
 * end with the child.
 */
#include "support/AllocationBound.h"
#include "support/ResidentSize.h"

#include <cstdlib>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

int RunUnderAllocationBound(const std::function<bool()>& work, int boundMb)
{
    return RunUnderAllocationBound([] { return true; }, work, boundMb);
}

int RunUnderAllocationBound(const std::function<bool()>& prepare, const std::function<bool()>& work, int boundMb)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (!prepare()) std::_Exit(kNotPrepared);
        // Measured after `prepare`, so what that took is not charged to the work.
        const double sizeKb = framecost::StatusKb("VmSize:");
        // The limit covers the whole address space, so the present size is added: 200 MB in use
        // and a bound of 64 give 264 MB.
        const rlim_t limit = static_cast<rlim_t>(sizeKb * 1024) + (static_cast<rlim_t>(boundMb) << 20);
        const rlimit bound{limit, limit};
        if (sizeKb <= 0 || ::setrlimit(RLIMIT_AS, &bound) != 0) std::_Exit(kNoBoundSet);
        try {
            std::_Exit(work() ? kWorkSucceeded : kRefusedWithinBound);
        } catch (const std::bad_alloc&) {
            std::_Exit(kAllocationFailed);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by signal 11 gives 111, clear of the named results.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

} // namespace testsupport
