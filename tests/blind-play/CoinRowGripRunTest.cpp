// A pair is carried held where it was pressed: the coin under the pointer at the press stays under
// it, however the pair turns to lie along the row, so a pair let go with the pointer on two free
// places goes in, even carried from one end of the arc to the other.
#include "blind-play/DemoBoards.h"

#include <cmath>

using namespace Minigames;

namespace {

using Core::Vector2;
using blindplay::Slot;

struct GripCase {
    std::int32_t pressed;   // the coin pressed, a little towards its neighbour
    std::int32_t neighbour; // the pair's other coin
    std::int32_t to;        // the free place the pointer is carried to
};

class CoinRowGripRunTest : public blindplay::CoinRowRunTest, public testing::WithParamInterface<GripCase> {};

TEST_P(CoinRowGripRunTest, ThePairGoesWhereThePointerLetsGo)
{
    const GripCase c = GetParam();
    Open();
    Vector2 in = Slot(c.neighbour) - Slot(c.pressed);
    in = in * (8.0f / std::hypot(in.x, in.y));
    const Vector2 from = Slot(c.pressed) + in;
    const Vector2 to = Slot(c.to);
    CarryPair(from, to);
    EXPECT_EQ(core->Refusals(), 0) << "coin " << c.pressed << " let go on free place " << c.to << " went home";
    ExpectOneMoveInto(c.to);
}

// The demo's level 0: six coins in places 2 to 7, places 0, 1, 8 and 9 free; each pair crosses
// the arc, so it turns much on the way.
INSTANTIATE_TEST_SUITE_P(Carries, CoinRowGripRunTest,
                         testing::Values(GripCase{2, 3, 8}, GripCase{3, 2, 9}, GripCase{7, 6, 1}, GripCase{6, 7, 0}));

} // namespace
