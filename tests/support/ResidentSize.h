#pragma once
// The process's resident size and its peak, for checks that a load costs no more than it keeps.
#include <fstream>

namespace framecost {

// AddressSanitizer keeps freed memory resident in its quarantine, so the peak says nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentSizeMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kResidentSizeMeasurable = false;
#else
constexpr bool kResidentSizeMeasurable = true;
#endif
#else
constexpr bool kResidentSizeMeasurable = true;
#endif

// The peak so far becomes the resident size now.
inline bool ResetPeak()
{
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    return static_cast<bool>(refs.flush());
}

} // namespace framecost
