#pragma once
// Where the demo's level-0 coin row and balance stand on the 1024 x 768 screen, shared by the tests
// that read those boards by sight.
#include "core2/Vector2.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "support/ScreenPixels.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"

#include <algorithm>
#include <cstdint>

namespace blindplay {

inline const Core::Vector2 kRowCentre{512, 384};
inline constexpr std::int32_t kSlots = 10; // the demo level 0: six coins in slots 2 to 7

inline Core::Vector2 Slot(std::int32_t k) { return kRowCentre + Minigames::CCoinPuzzleCore::SlotPosition(k, kSlots); }

inline const Core::Vector2 kBalanceCentre{512, 384};
inline const Core::Vector2 kMeasureAt{512 + 2, 384 - 257};

// The balance of the demo's level 0 opened by its developer route, settled and ready for coins.
class BalanceRunTest : public testsupport::DevRouteTest {
protected:
    void Open() { ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "findthecounterfeit-devdone-0")); }

    // One coin (the top one of a stack on the table) dragged onto each pan, the left first; `onTheWay`
    // is given each coin and its side (0 the left) before it is lifted.
    template <class OnTheWay>
    void OneCoinOnEachPan(OnTheWay onTheWay)
    {
        const Core::Vector2 pans[] = {core->PlacePositions()[12], core->PlacePositions()[13]};
        for (int side = 0; side < 2; ++side) {
            auto stack = std::find_if(core->Places().begin(), core->Places().begin() + 12,
                                      [](const auto& s) { return !s.empty(); });
            ASSERT_NE(stack, core->Places().begin() + 12);
            onTheWay(*stack->back(), side);
            Drag(kBalanceCentre + stack->back()->Position(), kBalanceCentre + pans[side] + Core::Vector2{0, 10});
            RunFrames(10);
        }
        ASSERT_EQ(core->Places()[12].size(), 1u);
        ASSERT_EQ(core->Places()[13].size(), 1u);
    }

    Core::THolder<Minigames::CFindTheCounterfeitCore> core;
};

// The coin row of the demo's level 0 on the game's screen, opened by its developer route once its
// entry line has been read.
class CoinRowRunTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        GameScreenSize(*engine);
    }
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "coinpuzzle-devdone-0", 120)); // the entry line read
    }
    // The pointer rested at `from`, then a pair pressed there carried to `to`, held and let go; the
    // row given time to settle.
    void CarryPair(Core::Vector2 from, Core::Vector2 to)
    {
        Pointer(from.x, from.y, 2);
        testsupport::CarryAndHold([&](float x, float y, int n, bool d, bool u) { Pointer(x, y, n, d, u); }, from, to);
        RunFrames(20);
    }
    // The carry counted as one move and place `to` holds a coin.
    void ExpectOneMoveInto(std::int32_t to)
    {
        EXPECT_EQ(core->Moves(), 1);
        EXPECT_NE(core->SlotContents()[static_cast<std::size_t>(to)], Minigames::CCoinPuzzleCore::kEmpty);
    }

    Core::THolder<Minigames::CCoinPuzzleCore> core;
};

} // namespace blindplay
