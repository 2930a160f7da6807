/*
 * Compares successive sorted listings of loaded pictures and prints the differences to standard
 * error. Frame remembers the last listing and passes it with the new one to Changes; without the
 * environment variable it returns early.
 */
#include "app/PictureListReport.h"

#include "core2/LoadedSheets.h"
#include "platform/OsServices.h"

#include <algorithm>
#include <iterator>
#include <cstdio>

namespace app {

std::vector<std::string> PictureListReport::Changes(const std::vector<std::string>& before,
                                                    const std::vector<std::string>& now)
{
    // Both listings are sorted.
    std::vector<std::string> came, went, changes;
    // Repeats count: a line listed once before and three times now is reported as two arrivals.
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(came));
    std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(went));
    for (const std::string& line : came)
        changes.push_back("+ " + line);
    for (const std::string& line : went)
        changes.push_back("- " + line);
    return changes;
}

void PictureListReport::Frame()
{
    // The environment is read on the first call only, so setting the variable later has no effect.
    if (!m_read) {
        m_read = true;
        m_on = !platform::EnvironmentValue("QUENLITH_PICTURE_LIST").empty();
    }
    if (!m_on) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < m_next) return;
    m_next = now + std::chrono::seconds(2);
    std::vector<std::string> listing = Core::CLoadedSheets::Instance().Listing();
    for (const std::string& change : Changes(m_last, listing))
        std::fprintf(stderr, "pictures %s\n", change.c_str());
    std::fflush(stderr);
    // Kept for the next comparison; it starts empty, so the first report shows every picture as an
    // arrival.
    m_last = std::move(listing);
}

} // namespace app
