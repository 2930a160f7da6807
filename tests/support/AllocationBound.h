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
};

// The child's exit status (one of the above), or 100 + the signal that ended it. Not for
// AddressSanitizer builds: its shadow memory takes terabytes of address space
// (framecost::kResidentSizeMeasurable tells).
int RunUnderAllocationBound(const std::function<bool()>& work, int boundMb = 64);

} // namespace testsupport
