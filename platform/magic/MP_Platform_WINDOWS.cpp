/*
 * Serves the kit from the standard library: ticks from the steady clock, file names from the
 * resolved content folder and a temporary folder of its own.
 */
#include "platform/magic/MP_Platform_WINDOWS.h"

#include "platform/ContentResolver.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

unsigned long long NowNs()
{
    return static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

} // namespace

MP_Platform_WINDOWS::MP_Platform_WINDOWS() = default;

unsigned long MP_Platform_WINDOWS::TickCount()
{
    // Milliseconds since the system started, as a tick count is: far past the manager's starting
    // value of 0, so its first update is taken as a stall and passes almost nothing.
    return static_cast<unsigned long>(NowNs() / 1000000ULL);
}

std::vector<MP_String> MP_Platform_WINDOWS::FindFiles(const MP_String& pattern)
{
    std::vector<MP_String> names;
    std::optional<std::string> folder;
    // No current folder means the content root, or the working folder when no root is set.
    if (CurrentFolder().empty())
        folder = platform::ContentRoot().empty() ? std::string(".") : platform::ContentRoot();
    else
        folder = platform::ResolveContentPath(CurrentFolder());
    // A folder that does not resolve gives the same empty list as one without matches.
    if (!folder) return names;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an end iterator, and the loop
    // does not run.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        MP_String name = entry.path().filename().string();
        if (MatchesPattern(name, pattern)) names.push_back(name);
    }
    // Directory order is unspecified, so sorting is what makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

MP_String MP_Platform_WINDOWS::TempFolder()
{
    std::error_code error;
    auto folder = std::filesystem::temp_directory_path(error);
    if (error) return ".";
    folder /= "quenlith-particles";
    // An existing folder is no error here, so repeated calls return the same path.
    std::filesystem::create_directories(folder, error);
    return folder.string();
}
