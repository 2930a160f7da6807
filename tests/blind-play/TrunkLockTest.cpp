// The trunk lock through the developer route: only the board takes clicks. A click while the
// opening line still shows (the one that passes it) lifts no coins, and a click off the board never
// lifts any nor lights a pair; a click on a coin of the board still lifts.
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "app/DevAttributes.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gtest/gtest.h>

using namespace Minigames;

namespace {

using Core::Vector2;

constexpr char kTrunkStart[] = "trunklockpuzzle-devdone-0";

Vector2 BoardPlace(std::int32_t k) { return testsupport::kScreenCentre + CTrunkLockPuzzleCore::PlacePosition(k); }

class TrunkLockClickAreaRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<Vector2> {
protected:
    bool Moved() const { return core->Carrying() || core->Lifting(); }
    // A place that holds a coin.
    std::int32_t CoinPlace() const
    {
        for (std::int32_t k = 0; k < CTrunkLockPuzzleCore::kPlaces; ++k)
            if (core->Places()[static_cast<std::size_t>(k)]) return k;
        return -1;
    }
    Core::THolder<CTrunkLockPuzzleCore> core;
};

TEST_F(TrunkLockClickAreaRunTest, TheClickThatPassesTheOpeningLineLiftsNothing)
{
    DevAttributes()["DevMinigame"] = kTrunkStart;
    core = Core::DynamicCast<CTrunkLockPuzzleCore>(RunToPuzzle());
    ASSERT_TRUE(core);
    // The coins have come in while the opening line still shows over the hidden frame.
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy() && core->GetWorldAlpha() >= 1.0f; }, 200));
    ASSERT_TRUE(core->FrameAnim());
    ASSERT_LT(core->FrameAnim()->GetWorldAlpha(), 1.0f) << "the opening line was gone before the coins came";
    const std::int32_t k = CoinPlace();
    ASSERT_GE(k, 0);
    for (const Vector2& at : {BoardPlace(k), Vector2{900, 400}}) {
        Pointer(at.x, at.y, 3);
        EXPECT_TRUE(core->PlacesForClick(at).empty()) << "a pair is lit under the opening line";
        Click(at.x, at.y);
        RunFrames(10);
        EXPECT_FALSE(Moved()) << "a click under the opening line lifted coins, at " << at.x << "," << at.y;
    }
}

TEST_P(TrunkLockClickAreaRunTest, AClickOffTheBoardLiftsNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, kTrunkStart));
    const Vector2 at = GetParam();
    Pointer(at.x, at.y, 3);
    EXPECT_TRUE(core->PlacesForClick(at).empty()) << "a pair is lit with the pointer off the board";
    Click(at.x, at.y);
    RunFrames(10);
    EXPECT_FALSE(Moved()) << "a click off the board lifted coins";
    // On the board, a coin's place still lifts.
    const std::int32_t k = CoinPlace();
    ASSERT_GE(k, 0);
    Pointer(BoardPlace(k).x, BoardPlace(k).y, 3);
    Click(BoardPlace(k).x, BoardPlace(k).y);
    RunFrames(10);
    EXPECT_TRUE(Moved()) << "a click on a coin lifted nothing";
}

// Right, left, under and over the board, inside the frame.
INSTANTIATE_TEST_SUITE_P(OffTheBoard, TrunkLockClickAreaRunTest,
                         testing::Values(Vector2{900, 400}, Vector2{130, 380}, Vector2{512, 640}, Vector2{700, 130}));

} // namespace
