// The trunk lock through the developer route: Reset lays out the board the level began with, its
// four brought coins back in the places they came to.
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;

Vector2 RingPlace(std::int32_t k) { return testsupport::kScreenCentre + CTrunkLockPuzzleCore::PlacePosition(k); }

class TrunkLockBoardKeptTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        core = Core::DynamicCast<CTrunkLockPuzzleCore>(StartPuzzle("trunklockpuzzle-devdone-0"));
        ASSERT_TRUE(core);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 200));
        RunFrames(10);
    }
    // Each place's coin kind, "." for a free place.
    std::string Board() const
    {
        std::string board;
        for (const auto& coin : core->Places())
            board += coin ? static_cast<char>('0' + coin->kind) : '.';
        return board;
    }
    Core::THolder<CTrunkLockPuzzleCore> core;
};

TEST_F(TrunkLockBoardKeptTest, ResetLaysOutTheBoardTheLevelBeganWith)
{
    Open();
    const std::string start = Board();
    EXPECT_EQ(std::count(start.begin(), start.end(), '.'), 1) << start;
    const Vector2 leaning = RingPlace(0) + (RingPlace(9) - RingPlace(0)) * 0.3f;
    Pointer(leaning.x, leaning.y, 3);
    Click(leaning.x, leaning.y); // the top coin onto the disc
    RunFrames(10);
    ASSERT_TRUE(core->Carrying());
    ASSERT_TRUE(core->ResetButton() && core->ResetButton()->IsEnabled());
    const Vector2 reset = core->ResetButton()->LocalToWorld({0, 0});
    Click(reset.x, reset.y);
    RunFrames(10);
    EXPECT_FALSE(core->Carrying());
    EXPECT_EQ(Board(), start);
    EXPECT_EQ(core->Coins().size(), 9u);
}

} // namespace
