// The professor's safe says each number it takes: the click alone left a player unsure whether the
// first turn had counted until the safe opened after the third.
#include "support/RemarkRunTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SafeNumberTakenSaidRunTest : public blindplay::RemarkRunTest {};

TEST_F(SafeNumberTakenSaidRunTest, EachNumberTakenIsSaidOnTheScreen)
{
    SafeDial safe;
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(safe));
    const std::vector<float> numbers = safe.special->GetCombination();
    ASSERT_EQ(numbers.size(), 3u);
    const wchar_t* const said[] = {L"Texts.safe_dial_taken1", L"Texts.safe_dial_taken2"};
    for (int n = 0; n < 2; ++n) {
        // Held still so the dial creeps onto its number.
        DragRing(safe, numbers[static_cast<std::size_t>(n)], 4.71f, 12, 40);
        RunFrames(5);
        ASSERT_EQ(safe.special->GetStep(), n + 1) << "number " << n + 1 << " was not taken";
        const std::wstring words = Core::GetTextByKey(said[n]);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(Said(*safe.room, Seen::InsideAndUncovered), words) << "number " << n + 1 << " was taken unseen";
        EXPECT_NE(words.find(L"Number " + std::to_wstring(n + 1) + L" of 3 taken"), std::wstring::npos);
        SavePngIfAsked("safe-number-taken-" + std::to_string(n + 1));
        RunFrames(400);
    }
    // The third opens the safe, which shows for itself.
    DragRing(safe, numbers[2], 4.71f, 12, 40);
    RunFrames(5);
    EXPECT_EQ(safe.special->GetStep(), 3);
}

} // namespace
