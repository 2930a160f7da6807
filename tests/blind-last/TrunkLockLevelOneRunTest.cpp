// The trunk lock's demo level 1 ("trunklockpuzzle-devdone-1") can be played: once its coins are in,
// one place is free, and the moves beside the demo data (trunklockpuzzle-level1-moves.txt) open it
// through the screen. Skipped with a pair on the disc, the coins go back to their places, none left
// lying on the disc.
#include "core2/PointerInput.h"
#include "support/DemoLists.h"
#include "support/TrunkLockRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using Core::Vector2;
using Minigames::CTrunkLockPuzzleCore;

namespace {

constexpr char kLevelOne[] = "trunklockpuzzle-devdone-1";

class TrunkLockLevelOneRunTest : public blindplay::TrunkLockRun {};

TEST_F(TrunkLockLevelOneRunTest, TheDemoMovesOpenIt)
{
    ASSERT_NO_FATAL_FAILURE(Open(kLevelOne));
    const std::string start = Board();
    EXPECT_EQ(std::count(start.begin(), start.end(), '.'), 1) << "no free place to move a coin into: " << start;
    const auto moves = testsupport::DemoList("trunklockpuzzle-level1-moves.txt");
    ASSERT_EQ(moves.size() % 2, 0u);
    ASSERT_FALSE(moves.empty());
    for (std::size_t m = 0; m < moves.size(); m += 2) {
        ASSERT_FALSE(core->IsSolved()) << "opened before move " << m / 2 + 1;
        ClickPair(moves[m]);
        ASSERT_TRUE(core->Carrying()) << "move " << m / 2 + 1 << " lifted nothing from " << Board();
        ClickPair(moves[m + 1]);
        ASSERT_FALSE(core->Carrying()) << "move " << m / 2 + 1 << " could not set its coins down on " << Board();
    }
    EXPECT_TRUE(core->IsSolved()) << Board();
}

TEST_F(TrunkLockLevelOneRunTest, SkippedWithAPairOnTheDiscItsCoinsLieInTheirPlaces)
{
    ASSERT_NO_FATAL_FAILURE(Open(kLevelOne));
    const std::string start = Board();
    ClickPair(3); // places 3 and 2, both holding coins
    ASSERT_TRUE(core->Carrying());
    ASSERT_TRUE(core->Carried()[0] && core->Carried()[1]);
    ASSERT_NO_FATAL_FAILURE(PressSkip());
    EXPECT_FALSE(core->Carrying());
    EXPECT_FALSE(core->Carried()[0] || core->Carried()[1]) << "coins are left on the disc";
    EXPECT_EQ(Board(), start) << "the coins did not go back where they were lifted from";
    // Each coin is drawn on a place, none on the disc (under "Solved!" the lock is drawn open).
    for (const auto& coin : core->Coins()) {
        if (!coin || !coin->picture) continue;
        const Core::Rect drawn = coin->picture->GetBounds();
        const Vector2 middle{(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2};
        float nearest = 1e9f;
        for (std::int32_t k = 0; k < CTrunkLockPuzzleCore::kPlaces; ++k)
            nearest = std::min(nearest, Core::Distance(middle, Place(k)));
        EXPECT_LT(nearest, 3.0f) << "a coin lies off every place";
    }
}

} // namespace
