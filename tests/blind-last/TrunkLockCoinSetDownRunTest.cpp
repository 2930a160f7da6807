// A trunk-lock coin set down keeps the tilt the disc gave it, as the README says, and lies centred on
// its place, not half off it, and so it stays after "Solved!".
#include "support/TrunkLockRun.h"
#include "core2/PointerInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Minigames;

namespace {

class TrunkLockCoinSetDownRunTest : public blindplay::TrunkLockRun {
protected:
    // How far from straight (any whole turn) an angle lies, in degrees.
    static float Tilt(float angle)
    {
        const float turn = 2 * std::numbers::pi_v<float>;
        const float off = std::fabs(angle - std::round(angle / turn) * turn);
        return off * 180.0f / std::numbers::pi_v<float>;
    }
};

TEST_F(TrunkLockCoinSetDownRunTest, TheCoinSetDownKeepsItsTiltCentredOnItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(LiftTopPair(6));
    // Carried on the disc the coin turns with it, facing the pointer.
    Pointer(Place(9).x, Place(9).y, 3);
    const auto& carried = core->Carried();
    const auto coin = carried[0] ? carried[0] : carried[1];
    ASSERT_TRUE(coin && coin->picture);
    EXPECT_GT(Tilt(coin->picture->GetAngle()), 20.0f) << "the disc no longer turns the coin it carries";
    const float carriedAngle = coin->picture->GetAngle();
    Click(Place(9).x, Place(9).y);
    RunFrames(40);
    ASSERT_TRUE(core->IsSolved());
    Pointer(20, 740, 4); // the disc turns away; the coin set down stays as it lies
    std::int32_t place = -1;
    for (std::int32_t k = 0; k < CTrunkLockPuzzleCore::kPlaces; ++k)
        if (core->Places()[static_cast<std::size_t>(k)] == coin) place = k;
    ASSERT_GE(place, 0) << "the coin is in no place";
    EXPECT_NEAR(coin->picture->GetAngle(), carriedAngle, 1e-4f) << "the coin set down lost the disc's tilt";
    const Core::Rect drawn = coin->picture->GetBounds();
    const Core::Vector2 middle{(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2};
    EXPECT_LT(Core::Distance(middle, Place(place)), 3.0f) << "the coin lies off its place";
    SavePngIfAsked("trunklock-coin-set");
}

} // namespace
