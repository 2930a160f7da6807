// A trunk-lock coin keeps the disc's tilt, but its face (the words that tell its kind) never stands
// upside down: wherever the disc faces, carried or set down, it leans no more than a quarter turn
// from upright (a coin lying on its side reads either way). Set down at the bottom left, a coin once
// read "coin 1" upside down.
#include "support/TrunkLockRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace Minigames;

namespace {

class TrunkLockCoinWordsUprightRunTest : public blindplay::TrunkLockRun {
protected:
    // How far the coin's face leans from upright on the screen, in degrees (0 to 180).
    static float Lean(const CCoin& coin)
    {
        if (!coin.picture || coin.picture->GetChildren().empty()) return 180.0f;
        const auto face = coin.picture->GetChildren().front();
        const Core::Vector2 up = face->LocalToWorld({0, -10}) - face->LocalToWorld({0, 0});
        return std::fabs(std::atan2(up.x, -up.y)) * 180.0f / std::numbers::pi_v<float>;
    }
};

TEST_F(TrunkLockCoinWordsUprightRunTest, TheCoinsFaceReadsAtEveryPlace)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(LiftTopPair(20));
    const auto& carried = core->Carried();
    const auto coin = carried[0] ? carried[0] : carried[1];
    ASSERT_TRUE(coin && coin->picture);
    // The disc faced towards each pair of places in turn, as it stands when it sets a coin into
    // either of them.
    for (std::int32_t pair = 1; pair <= CTrunkLockPuzzleCore::kPlaces; ++pair) {
        const Core::Vector2 at = PairMiddle(pair);
        Pointer(at.x, at.y, 3);
        EXPECT_LE(Lean(*coin), 90.5f) << "facing pair " << pair << " the carried coin reads upside down";
        if (pair == 4) SavePngIfAsked("trunklock-coin-words-bottom-left");
    }
    // Set down, it keeps the face it had, and every coin on the board reads.
    Click(Place(9).x, Place(9).y);
    RunFrames(40);
    EXPECT_FALSE(core->Carrying()) << "the coin was not set down";
    Pointer(20, 740, 4);
    for (std::int32_t k = 0; k < CTrunkLockPuzzleCore::kPlaces; ++k) {
        const auto& placed = core->Places()[static_cast<std::size_t>(k)];
        if (placed) EXPECT_LE(Lean(*placed), 90.5f) << "the coin at place " << k << " reads upside down";
    }
}

} // namespace
