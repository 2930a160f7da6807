// The well deck's lower tile lock says what it wants as its close-up opens, as the upper one gives
// its order: any four clicks, made in one opening (closed, the lock forgets them, as it does by
// design). It once opened without a word.
#include "support/WordsRun.h"
#include "game/scene/NauticalLock.h"

#include <gtest/gtest.h>

namespace {

class TileLockLowerSaysRunTest : public blindlast::RemarkRun {};

TEST_F(TileLockLowerSaysRunTest, OpeningTheLowerLockSaysAnyFourClicksInOneOpening)
{
    const auto room = PlayRoom("ForecastleWellDeck", 4);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_tilelockA");
    const std::wstring said = WaitForRemark(*room, L"four clicks");
    ASSERT_TRUE(OpenInset(*room)) << "the lower lock's close-up did not open";
    EXPECT_NE(said.find(L"any four clicks"), std::wstring::npos) << Core::WideToUtf8(said);
    EXPECT_NE(said.find(L"in one opening"), std::wstring::npos) << Core::WideToUtf8(said);
    SavePngIfAsked("tilelock-lower-says");
}

// What the remark says holds: four clicks over two openings leave it shut, four in one open it.
TEST_F(TileLockLowerSaysRunTest, FourClicksInOneOpeningOpenItAndTwoAndTwoDoNot)
{
    const auto room = PlayRoom("ForecastleWellDeck", 4);
    ASSERT_TRUE(room);
    const auto clickTiles = [&](int clicks) {
        const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
        const auto lock = Core::DynamicCast<ISpy::CNauticalLock>(inset->GetHelperSpecial());
        ASSERT_TRUE(lock);
        for (int i = 0; i < clicks; ++i) {
            const auto button = lock->GetButtons().find("button" + std::to_string(i % 2));
            ASSERT_TRUE(button != lock->GetButtons().end() && button->second);
            const Core::Rect b = button->second->GetBounds();
            ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
            RunUntil([&] { return !lock->IsBusy(); }, 60);
        }
    };
    for (int opening = 0; opening < 2; ++opening) {
        ClickObject(*room, "it_tilelockA");
        ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(*room)); }, 100));
        RunFrames(40);
        clickTiles(2);
        RunFrames(40);
        ASSERT_TRUE(OpenInset(*room)) << "two clicks opened the lock";
        CloseInset(*room);
    }
    ASSERT_TRUE(room->GetPlayer()->FindGameObject("it_tilelockA")->IsVisible()) << "two and two clicks opened it";
    ClickObject(*room, "it_tilelockA");
    ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(*room)); }, 100));
    RunFrames(40);
    clickTiles(4);
    EXPECT_FALSE(WaitForRemark(*room, L"gives way").empty()) << "four clicks in one opening left it shut";
}

} // namespace
