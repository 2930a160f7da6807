// A lit coin pair is taken alike wherever a press lands on one of its coins: pressed at a coin's
// outer edge and carried as far as the two free places, the pair goes in, as one pressed at the
// coin's middle does.
#include "blind-play/DemoBoards.h"

#include <cmath>

using namespace Minigames;

namespace {

using Core::Vector2;
using blindplay::Slot;

struct EdgeCase {
    std::int32_t pressed;   // the coin pressed
    std::int32_t neighbour; // its lit neighbour, the pair's other coin
    std::int32_t to;        // where the pressed coin's place is carried
    float edge;             // how far out from the coin's middle, away from the neighbour
};

class CoinRowEdgePressRunTest : public blindplay::CoinRowRunTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(CoinRowEdgePressRunTest, ThePairGoesIntoTheFreePlaces)
{
    const EdgeCase c = GetParam();
    Open();
    Vector2 out = Slot(c.pressed) - Slot(c.neighbour);
    out = out * (1.0f / std::hypot(out.x, out.y));
    const Vector2 from = Slot(c.pressed) + out * c.edge;
    const Vector2 to = from + (Slot(c.to) - Slot(c.pressed));
    CarryPair(from, to);
    EXPECT_EQ(core->Refusals(), 0) << "the pair pressed " << c.edge << " px out went home";
    ExpectOneMoveInto(c.to);
}

// The demo's level 0: six coins in places 2 to 7, places 0, 1, 8 and 9 free.
INSTANTIATE_TEST_SUITE_P(Presses, CoinRowEdgePressRunTest,
                         testing::Values(EdgeCase{7, 6, 9, 0}, EdgeCase{7, 6, 9, 28}, EdgeCase{2, 3, 0, 0},
                                         EdgeCase{2, 3, 0, 28}));

} // namespace
