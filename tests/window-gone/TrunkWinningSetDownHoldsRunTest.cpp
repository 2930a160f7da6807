// The trunk lock's winning set-down, clicked twice as a double click: the second click, coming while
// the coins still fly into their places, takes nothing back, and the lock opens.
#include "support/TrunkLockRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TrunkWinningSetDownHoldsRunTest : public blindplay::TrunkLockRun, public testing::WithParamInterface<int> {};

TEST_P(TrunkWinningSetDownHoldsRunTest, TheLockOpensAndStaysOpen)
{
    const int clicks = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(LiftTopPair(6));
    const Core::Vector2 free = Place(9);
    Pointer(free.x, free.y, 3);
    clickFrames = kQuickClick;
    for (int n = 0; n < clicks; ++n)
        Click(free.x, free.y);
    RunFrames(40);
    EXPECT_FALSE(core->Carrying()) << "the winning coins were lifted again";
    EXPECT_TRUE(core->IsBoardSolved()) << Board();
    EXPECT_TRUE(core->IsSolved()) << "the lock did not open: " << Board();
    EXPECT_TRUE(core->HasWinBanner());
}

INSTANTIATE_TEST_SUITE_P(Clicks, TrunkWinningSetDownHoldsRunTest, testing::Values(1, 2, 3),
                         [](const auto& info) { return "Clicks" + std::to_string(info.param); });

} // namespace
