// The control room's wheel lock: its close-up showed the lock shut and said nothing of how it opens.
// It now says so as it opens, says what the click did, and opened again says the lock stands open.
#include "support/WordsRun.h"
#include "core2/StringUtils.h"

#include <gtest/gtest.h>

namespace {

class WheelLockSaysWhatItWantsRunTest : public blindlast::RemarkRun {
protected:
    std::wstring Open(const Screens::CGameScreen& room, const std::wstring& words)
    {
        ClickObject(room, "it_buswheel");
        EXPECT_TRUE(RunUntil([&] { return bool(OpenInset(room)); }, 100)) << "the wheel lock did not open";
        return WaitForRemark(room, words);
    }
};

TEST_F(WheelLockSaysWhatItWantsRunTest, ItSaysHowItOpensAndThatItIsOpen)
{
    const auto room = PlayRoom("ControlRoom", 1);
    ASSERT_TRUE(room);
    RunFrames(120);
    const std::wstring first = Open(*room, L"Click the lock");
    EXPECT_NE(first.find(L"Click the lock"), std::wstring::npos)
        << "the shut lock's close-up opens saying: " << Core::WideToUtf8(first);
    RunFrames(200);
    ClickPart(*room, "i_lock_close");
    const std::wstring sprung = WaitForRemark(*room, L"springs open");
    EXPECT_NE(sprung.find(L"springs open"), std::wstring::npos) << Core::WideToUtf8(sprung);
    RunFrames(200);
    CloseInset(*room);
    const std::wstring again = Open(*room, L"stands open");
    EXPECT_NE(again.find(L"stands open"), std::wstring::npos)
        << "the opened lock's close-up opens again saying: " << Core::WideToUtf8(again);
}

} // namespace
