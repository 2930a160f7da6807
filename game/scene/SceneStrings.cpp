/*
 * Prefix tests and replacement for strings, using the core string helpers.
 */
#include "game/scene/SceneStrings.h"
#include "core2/StringUtils.h"

namespace ISpy {

bool StartsWith(const std::string& text, const std::string& prefix, bool ignoreCase)
{
    if (ignoreCase) return Core::ToUpper(text).rfind(Core::ToUpper(prefix), 0) == 0;
    // Searching backwards from position 0 can match only at the start.
    return text.rfind(prefix, 0) == 0;
}

std::string ReplaceAll(const std::string& text, const std::string& pattern, const std::string& replacement)
{
    return Core::ReplaceAll(text, pattern, replacement);
}

} // namespace ISpy
