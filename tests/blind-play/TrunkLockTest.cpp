// The trunk lock.
#include "ScreenPixels.h"
#include "TrunkLockRun.h"
#include "app/DevAttributes.h"
#include "core2/PointerInput.h"
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace Minigames;

// The trunk lock played by sight, through the developer route: the places a click would take coins
// from (or set them down into) are lit, a click on a coin acts on the pair it lights, and the
// README's move ("click the lit pair, then where the coin lights up") opens the demo lock.
namespace {

using Core::Vector2;

// The colour a lit place is drawn with.
constexpr std::uint32_t kLit = 0x00FFD23C;

class TrunkLockSightTest : public blindplay::TrunkLockRun {
protected:
    // The places drawn lit in the next frame, found by the lit colour of the quads drawn there.
    std::set<std::int32_t> LitPlaces()
    {
        std::set<std::int32_t> lit;
        for (const auto& recorded : NextFrameQuads()) {
            const std::uint32_t colour = recorded.quad.v[0].col;
            if ((colour & 0x00FFFFFF) != kLit || (colour >> 24) < 128) continue;
            for (std::int32_t k = 0; k < CTrunkLockPuzzleCore::kPlaces; ++k)
                if (Core::Distance(testsupport::QuadMiddle(recorded), Place(k)) < 10) lit.insert(k);
        }
        return lit;
    }
};

TEST_F(TrunkLockSightTest, ThePairAClickWouldTakeIsLit)
{
    Open();
    const Vector2 leaning = LeaningToTheFreePlace();
    Pointer(leaning.x, leaning.y, 3);
    EXPECT_EQ(LitPlaces(), (std::set<std::int32_t>{0, 9}));
    SavePngIfAsked("trunklock-lit-pair");
    // Outside the ring, facing the gap between two pairs: a click does nothing, and nothing is lit.
    const Vector2 gap = testsupport::kScreenCentre + CTrunkLockPuzzleCore::PlacePosition(3) * (210.0f / 145.0f);
    Pointer(gap.x, gap.y, 3);
    EXPECT_THAT(LitPlaces(), testing::IsEmpty());
}

TEST_F(TrunkLockSightTest, AClickOnACoinTakesThePairItLights)
{
    Open();
    // Straight on the top coin, a little towards the free place.
    const Vector2 on = Place(0) + Vector2{6, 0};
    Pointer(on.x, on.y, 3);
    EXPECT_EQ(LitPlaces(), (std::set<std::int32_t>{0, 9}));
    Click(on.x, on.y);
    RunFrames(6);
    EXPECT_TRUE(core->Carrying());
    EXPECT_FALSE(core->Places()[0]);
    // Carrying, the place the coin would go to is lit: on the free place, that place.
    Pointer(Place(9).x, Place(9).y, 3);
    EXPECT_EQ(LitPlaces(), (std::set<std::int32_t>{9}));
}

TEST_F(TrunkLockSightTest, TheReadmeMoveOpensTheLock)
{
    Open();
    const Vector2 leaning = LeaningToTheFreePlace();
    Pointer(leaning.x, leaning.y, 3);
    ASSERT_EQ(LitPlaces(), (std::set<std::int32_t>{0, 9}));
    Click(leaning.x, leaning.y);
    RunFrames(6);
    Pointer(Place(9).x, Place(9).y, 3);
    ASSERT_EQ(LitPlaces(), (std::set<std::int32_t>{9}));
    SavePngIfAsked("trunklock-lit-landing");
    Click(Place(9).x, Place(9).y);
    RunFrames(40);
    SavePngIfAsked("trunklock-solved");
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
}

} // namespace

// The trunk lock through the developer route: only the board takes clicks. A click while the
// opening line still shows (the one that passes it) lifts no coins, and a click off the board never
// lifts any nor lights a pair; a click on a coin of the board still lifts.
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

// The trunk lock through the developer route: Reset lays out the board the level began with, its
// four brought coins back in the places they came to.
namespace {

using Core::Vector2;

class TrunkLockBoardKeptTest : public blindplay::TrunkLockRun {};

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

// The trunk lock's free place is drawn as a faint empty socket all the time, not only once it
// lights under the pointer: with the pointer away from the ring, the free place reads brighter
// than the bare board just inside the ring beside it.
namespace {

using Core::Vector2;

class TrunkLockFreePlaceSightTest : public blindplay::TrunkLockRun {
protected:
    // The mean brightness of a 21 x 21 patch round `at` on the screen.
    static float Patch(const blindplay::ScreenPixels& pixels, const Vector2& at)
    {
        float sum = 0;
        int n = 0;
        for (int dy = -10; dy <= 10; dy += 2)
            for (int dx = -10; dx <= 10; dx += 2, ++n)
                sum += pixels.At(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy).Brightness();
        return sum / static_cast<float>(n);
    }
};

TEST_F(TrunkLockFreePlaceSightTest, TheFreePlaceIsDrawnUnlit)
{
    blindplay::GameScreenSize(*engine);
    Open();
    ASSERT_FALSE(core->Places()[9]) << "place 9 is the demo's free place";
    Pointer(60, 700, 3);
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "trunklock-free-place");
    const Vector2 inside = testsupport::kScreenCentre + CTrunkLockPuzzleCore::PlacePosition(9) * (95.0f / 145.0f);
    const float place = Patch(pixels, Place(9)), board = Patch(pixels, inside);
    EXPECT_GT(std::abs(place - board), 10.0f) << "free place " << place << " against the board " << board;
}

} // namespace
