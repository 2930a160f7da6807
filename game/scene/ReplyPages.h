#pragma once
// Cutting a dialog text into pages that fit a speech scroll. Lengths count UTF-16 units.
#include <cstdint>
#include <string>
#include <vector>

namespace ISpy {

// Whole sentences per page, never more than limit units unless one sentence alone is longer.
std::vector<std::wstring> SplitIntoPages(const std::wstring& text, std::int32_t limit);

// False when the piece ends with a title abbreviation ("Dr.", "Mr.", "Mrs."), whose full stop
// ends no sentence.
bool IsSentenceEnd(const std::wstring& piece);

} // namespace ISpy
