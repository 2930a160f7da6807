// The counterfeit table's pale squares, shown while a coin is held, are where the coin may start a
// stack of its own: let go with its middle anywhere on a square, even at the edge nearest a stack of
// coins, it lies there, and does not join the stack beside it nor fly back.
#include "support/DemoBoards.h"
#include "core2/Sprite.h"
#include "core2/PointerInput.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using Core::Vector2;
using Minigames::CFindTheCounterfeitCore;
using blindplay::kBalanceCentre;

namespace {

class CounterfeitFreeSquareLandsRunTest : public blindplay::BalanceRunTest {
protected:
    Vector2 TopCoin(std::size_t place) const { return kBalanceCentre + core->Places()[place].back()->Position(); }

    // On the screen, the points where a coin let go joins a stack (the stacks' tops, an empty pan's
    // middle) or is kept off (every resting coin).
    std::vector<Vector2> Obstacles() const
    {
        std::vector<Vector2> out;
        for (std::size_t p = 0; p < core->Places().size(); ++p) {
            const auto& stack = core->Places()[p];
            if (!stack.empty() || p >= CFindTheCounterfeitCore::kLeftPan)
                out.push_back(kBalanceCentre + core->PlacePositions()[p] -
                              Vector2{0, 4.0f * static_cast<float>(stack.size())});
            for (const auto& coin : stack)
                out.push_back(kBalanceCentre + coin->Position());
        }
        return out;
    }
};

TEST_F(CounterfeitFreeSquareLandsRunTest, ACoinLetGoOnASquareStartsAStackThere)
{
    blindplay::GameScreenSize(*engine);
    Open();
    // Three coins piled on place 7: its stack stands taller, beside the places they left free.
    for (std::size_t from : {0u, 1u, 6u}) {
        Drag(TopCoin(from), TopCoin(7));
        RunFrames(30);
    }
    ASSERT_EQ(core->Places()[7].size(), 4u);
    const blindplay::ScreenPixels bare(*engine, [&] { RunFrames(1); });

    // The top coin of place 2 held by its middle: the squares show.
    const Vector2 from = TopCoin(2);
    const auto held = core->Places()[2].back();
    Pointer(from.x, from.y, 2);
    Pointer(from.x, from.y, 1, true);
    Pointer(from.x + 1, from.y + 1, 2);
    ASSERT_TRUE(core->Dragging());
    ASSERT_FALSE(core->FreeSpots().empty()) << "no pale square shows while the coin is held";
    SavePngIfAsked("counterfeit-free-squares");
    const blindplay::ScreenPixels shown(*engine, [&] { RunFrames(1); });

    // Of every square, the point (its middle, a corner or an edge's middle, 1 px inside) nearest a
    // stack or a coin: the hardest place on a square to let go.
    const auto obstacles = Obstacles();
    Vector2 hardest{};
    float nearest = std::numeric_limits<float>::max();
    for (const auto& spot : core->FreeSpots()) {
        const Core::Rect b = spot->GetBounds();
        const float xs[] = {b.left + 1, (b.left + b.right) / 2, b.right - 1};
        const float ys[] = {b.top + 1, (b.top + b.bottom) / 2, b.bottom - 1};
        for (float x : xs)
            for (float y : ys)
                for (const Vector2& o : obstacles)
                    if (const float d = Core::Distance(o, {x, y}); d < nearest) {
                        nearest = d;
                        hardest = {x, y};
                    }
    }
    // The square is drawn there, pale over the bare table.
    const int hx = static_cast<int>(hardest.x), hy = static_cast<int>(hardest.y);
    EXPECT_GT(shown.At(hx, hy).Brightness() - bare.At(hx, hy).Brightness(), 10.0f)
        << "no pale square is drawn at " << hardest.x << "," << hardest.y;

    for (int i = 1; i <= 6; ++i) {
        const Vector2 at = from + (hardest - from) * (static_cast<float>(i) / 6.0f);
        Pointer(at.x, at.y, 1);
    }
    Pointer(hardest.x, hardest.y, 1, false, true);
    RunUntil([&] { return !core->IsBusy(); }, 120);
    RunFrames(10);
    // It lies alone on a place of its own, where it was let go.
    std::int32_t place = -1;
    for (std::size_t p = 0; p < core->Places().size(); ++p)
        for (const auto& coin : core->Places()[p])
            if (coin == held) place = static_cast<std::int32_t>(p);
    ASSERT_GE(place, 0) << "the coin is on no place";
    EXPECT_LT(place, CFindTheCounterfeitCore::kTablePlaces) << "the coin went onto a pan";
    EXPECT_EQ(core->Places()[static_cast<std::size_t>(place)].size(), 1u)
        << "let go on a pale square " << nearest << " px from a stack or coin, the coin joined place " << place;
    EXPECT_NE(place, 2) << "let go on a pale square, the coin flew back";
    EXPECT_LT(Core::Distance(kBalanceCentre + core->PlacePositions()[static_cast<std::size_t>(place)], hardest), 1.5f)
        << "the new stack stands away from where the coin was let go";
}

} // namespace
