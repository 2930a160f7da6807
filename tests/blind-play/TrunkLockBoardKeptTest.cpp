// The trunk lock through the developer route: Reset lays out the board the level began with, its
// four brought coins back in the places they came to.
#include "TrunkLockRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Core::Vector2;

class TrunkLockBoardKeptTest : public blindplay::TrunkLockRun {
protected:
    // Each place's coin kind, "." for a free place.
    std::string Board() const
    {
        std::string board;
        for (const auto& coin : core->Places())
            board += coin ? static_cast<char>('0' + coin->kind) : '.';
        return board;
    }
};

TEST_F(TrunkLockBoardKeptTest, ResetLaysOutTheBoardTheLevelBeganWith)
{
    Open();
    const std::string start = Board();
    EXPECT_EQ(std::count(start.begin(), start.end(), '.'), 1) << start;
    const Vector2 leaning = LeaningToTheFreePlace();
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
