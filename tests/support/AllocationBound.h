#pragma once
// Runs a piece of work in a child whose address space may grow by a few megabytes at most, to show
// that it refuses its input before asking for the memory the input claims.
#include <functional>

namespace testsupport {

enum AllocationBoundResult {
    kRefusedWithinBound = 0, // the work returned false and asked for nothing past the bound
    kAllocationFailed = 3,   // an allocation failed under the bound (std::bad_alloc)
    kWorkSucceeded = 4,      // the work returned true
    kNoBoundSet = 5,         // the bound could not be set
    kNotPrepared = 6,        // what the work needs could not be made ready
};

// The child's exit status (one of the above), or 100 + the signal that ended it. Not for
// AddressSanitizer builds: its shadow memory takes terabytes of address space
// (framecost::kResidentSizeMeasurable tells).
int RunUnderAllocationBound(const std::function<bool()>& work, int boundMb = 64);
// The same with `prepare` run in the child first, before the bound is set (an engine started, a
// window opened): false ends the child with kNotPrepared.
int RunUnderAllocationBound(const std::function<bool()>& prepare, const std::function<bool()>& work, int boundMb);

} // namespace testsupport
