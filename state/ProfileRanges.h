#pragma once
// A profile read from a file may hold numbers no game ever stored (a damaged or hostile save):
// a page of two thousand million, a chapter of minus one, a volume that is no number. Each such
// number is set to what a missing value reads as (zero, the record's default) before any screen
// sees it, and one log line names the profile and the fields.
#include "state/Records.h"
#include <string>
#include <vector>

namespace State {

// The highest journal page and record index any journal reaches: far above the game's records,
// far below where page arithmetic overflows.
inline constexpr std::int32_t kMaxJournalIndex = 100000;
// Chapters run from 0 to 6.
inline constexpr std::int32_t kLastChapter = 6;

// Mends the profile in place; returns the names of the fields it mended (empty: all in range).
std::vector<std::string> MendProfileRanges(ProfileRecord& profile);

} // namespace State
