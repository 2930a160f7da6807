#pragma once
// The process's resident size and its peak, for checks that a load costs no more than it keeps.
#include <fstream>
#include <string>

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

// A figure of this process's status in kB ("VmRSS:" now, "VmHWM:" its peak); 0 when not there.
inline double StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key)
        if (key == field && status >> kb) return kb;
    return 0;
}

} // namespace framecost
