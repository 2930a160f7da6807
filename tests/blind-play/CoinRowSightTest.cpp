// The coin row played by sight, through the developer route: a press on either coin of a pair lifts
// the pair (as the README says, "drag two neighbouring coins at a time into the free gap"), and the
// free places are drawn as empty sockets, never with a coin's picture.
#include "core2/PointerInput.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "blind-play/DemoBoards.h"
#include "support/DevRouteTest.h"
#include "support/BoardLooks.h"

#include <set>

using namespace Minigames;

namespace {

using Core::Vector2;
using blindplay::Slot;

class CoinRowSightTest : public testsupport::DevRouteTest {
protected:
    void Open() { ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "coinpuzzle-devdone-0")); }
    testsupport::Quads Frame()
    {
        return testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    }
    Core::THolder<CCoinPuzzleCore> core;
};

// A coin pressed on its middle, far from the seam to its neighbour, and the free pair it goes to.
struct PressCase {
    std::int32_t pressed, towards, to;
};

class CoinRowPressTest : public CoinRowSightTest, public testing::WithParamInterface<PressCase> {};

TEST_P(CoinRowPressTest, APressOnEitherCoinOfAPairCarriesIt)
{
    const PressCase c = GetParam();
    Open();
    const Vector2 from = Slot(c.pressed) + (Slot(c.towards) - Slot(c.pressed)) * 0.05f;
    const Vector2 drop = (Slot(c.to) + Slot(c.to + 1)) * 0.5f;
    Pointer(from.x, from.y, 2);
    testsupport::CarryAndHold([&](float x, float y, int n, bool down, bool up) { Pointer(x, y, n, down, up); }, from,
                              drop);
    EXPECT_NE(core->SlotContents()[static_cast<std::size_t>(c.to)], CCoinPuzzleCore::kEmpty);
    EXPECT_NE(core->SlotContents()[static_cast<std::size_t>(c.to + 1)], CCoinPuzzleCore::kEmpty);
    EXPECT_EQ(core->SlotContents()[static_cast<std::size_t>(c.pressed)], CCoinPuzzleCore::kEmpty);
    EXPECT_EQ(core->SlotContents()[static_cast<std::size_t>(c.towards)], CCoinPuzzleCore::kEmpty);
    EXPECT_EQ(core->Moves(), 1);
}

// The end coins have one neighbour each; an inner coin goes with the neighbour it is pressed towards.
INSTANTIATE_TEST_SUITE_P(Coins, CoinRowPressTest,
                         testing::Values(PressCase{2, 3, 0}, PressCase{7, 6, 8}, PressCase{6, 7, 8}),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             return "slot" + std::to_string(info.param.pressed);
                         });

TEST_F(CoinRowSightTest, FreePlacesShowNoCoinPicture)
{
    Open();
    const auto quads = Frame();
    testsupport::SaveFrameIfAsked(
        *engine, [&] { RunFrames(1); }, "coinrow-opening");
    // The coins' pictures: the textures drawn last (on top) on the occupied slots.
    std::set<HTEXTURE> coinPictures;
    for (std::int32_t k = 2; k <= 7; ++k) {
        const platform::RecordedQuad* top = nullptr;
        for (const auto& q : quads)
            if (Core::Distance(testsupport::QuadMiddle(q), Slot(k)) < 3) top = &q;
        if (top) coinPictures.insert(top->quad.tex);
    }
    ASSERT_FALSE(coinPictures.empty());
    for (std::int32_t k : {0, 1, 8, 9}) {
        int drawn = 0;
        for (const auto& q : quads) {
            if (Core::Distance(testsupport::QuadMiddle(q), Slot(k)) >= 3) continue;
            // The slot's marker, a coin picture at alpha 0 until a pair is carried, shows nothing.
            if ((q.quad.v[0].col >> 24) == 0) continue;
            ++drawn;
            EXPECT_FALSE(coinPictures.count(q.quad.tex)) << "a coin's picture on free place " << k;
        }
        EXPECT_GT(drawn, 0) << "free place " << k << " is drawn";
    }
}

} // namespace
