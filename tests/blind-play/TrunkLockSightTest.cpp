// The trunk lock played by sight, through the developer route: the places a click would take coins
// from (or set them down into) are lit, a click on a coin acts on the pair it lights, and the
// README's move ("click the lit pair, then where the coin lights up") opens the demo lock.
#include "core2/PointerInput.h"
#include "TrunkLockRun.h"

#include <gmock/gmock.h>
#include <set>

using namespace Minigames;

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
