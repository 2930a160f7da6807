#pragma once
// String helpers of the strategies (object names, event keys).
#include <string>

namespace ISpy {

// The prefix at position 0; ignoreCase compares both upper-cased.
bool StartsWith(const std::string& text, const std::string& prefix, bool ignoreCase);
// Every non-overlapping occurrence, searched left to right; an empty pattern changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& pattern, const std::string& replacement);

} // namespace ISpy
