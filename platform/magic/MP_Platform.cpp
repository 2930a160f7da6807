/*
 * Remembers entered folders as a stack, builds paths from the current one and matches file names
 * against wildcards.
 */
#include "platform/magic/MP_Platform.h"

#include <cctype>

void MP_Platform::EnterFolder(const MP_String& folder)
{
    m_former.push_back(m_current);
    m_current = folder;
}

void MP_Platform::LeaveFolder()
{
    if (m_former.empty()) return;
    m_current = m_former.back();
    m_former.pop_back();
}

MP_String MP_Platform::PathOf(const MP_String& name) const
{
    if (m_current.empty()) return name;
    return m_current + "/" + name;
}

bool MP_Platform::MatchesPattern(const MP_String& name, const MP_String& pattern)
{
    // Iterative glob with one back-tracking point for the last "*".
    std::size_t n = 0, p = 0, star = MP_String::npos, mark = 0;
    auto same = [](char a, char b) {
        // tolower is undefined for negative values, which bytes of UTF-8 names can have as plain
        // char.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != MP_String::npos) {
            // Let the last star take one more character. For "abcb" against "*b", the first b uses
            // up the pattern too early, so the star grows until the final b fits.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // Trailing stars may match nothing: "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
