// The candle's close-up: a bare click on the key stuck in its wax says why it will not come out and
// what would take it, where it once did nothing and took the opening words away.
#include "support/WordsRun.h"
#include "core2/StringUtils.h"

#include <gtest/gtest.h>

namespace {

class CandleStuckKeyRunTest : public blindlast::RemarkRun {};

TEST_F(CandleStuckKeyRunTest, AClickOnTheStuckKeySaysWhatWouldTakeIt)
{
    const auto room = PlayRoom("MailRoom", 4);
    ASSERT_TRUE(room);
    RunFrames(120);
    ClickObject(*room, "it_candle");
    ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(*room)); }, 100)) << "the candle did not open";
    ASSERT_NE(WaitForRemark(*room, L"stuck deep in the wax").find(L"My fingers cannot reach"), std::wstring::npos);
    // Clicked at once, while the opening words show, and again once they have gone.
    for (const int wait : {20, 400}) {
        RunFrames(wait);
        ClickPart(*room, "it_key");
        const std::wstring said = WaitForRemark(*room, L"fingers slip off the key", 60);
        EXPECT_NE(said.find(L"Something thin could pull it out"), std::wstring::npos)
            << "a click on the key " << wait << " frames on said: " << Core::WideToUtf8(said);
        SavePngIfAsked("candle-stuck-key-" + std::to_string(wait));
        EXPECT_TRUE(OpenInset(*room)) << "the close-up closed";
        EXPECT_FALSE(Profile().inventory.contains("waxkey")) << "the key came out without a tool";
    }
}

} // namespace
