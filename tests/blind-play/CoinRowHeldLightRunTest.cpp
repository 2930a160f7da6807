// The coin row's pair light read by sight: a pair pressed with no frame of the pointer resting on it
// before (a quick pointer that moves and presses at once) is lit while it is held, and once it is
// set down the lights follow the pointer again.
#include "ScreenPixels.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "blind-play/DemoBoards.h"
#include "support/DevRouteTest.h"

#include <cmath>
#include <cstdint>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;
using blindplay::Slot;

// Outside a coin's disc, inside the square a light draws round it.
const Vector2 kAboveCoin{0, -42};

struct QuickPress {
    std::int32_t pressed;
    std::int32_t towards;
    std::int32_t pair; // the first place of the pair the press takes
};

class CoinRowHeldLightRunTest : public blindplay::CoinRowRunTest {
protected:
    blindplay::ScreenPixels Pixels(const std::string& look)
    {
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, look);
        return blindplay::ScreenPixels(*engine, [&] { RunFrames(1); });
    }
    static float Gain(const blindplay::ScreenPixels& now, const blindplay::ScreenPixels& before, const Vector2& at)
    {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        return now.At(x, y).Brightness() - before.At(x, y).Brightness();
    }
};

TEST_F(CoinRowHeldLightRunTest, APressWithNoHoverBeforeLightsThePairItHolds)
{
    Open();
    const QuickPress presses[] = {{3, 4, 3}, {5, 4, 4}, {7, 6, 6}, {2, 3, 2}};
    for (const QuickPress& p : presses) {
        SCOPED_TRACE("pressed " + std::to_string(p.pressed) + " towards " + std::to_string(p.towards));
        Pointer(512, 560, 20);
        const blindplay::ScreenPixels away = Pixels("coinrow-held-away");
        const Vector2 at = Slot(p.pressed) + (Slot(p.towards) - Slot(p.pressed)) * 0.2f;
        Pointer(at.x, at.y, 1, true); // moved and pressed in one frame
        const blindplay::ScreenPixels held = Pixels("coinrow-held-" + std::to_string(p.pair));
        ASSERT_TRUE(core->Picked()[0] && core->Picked()[1]) << "the press took no pair";
        for (const auto& coin : core->Picked())
            EXPECT_GT(Gain(held, away, blindplay::kRowCentre + coin->Position() + kAboveCoin), 40)
                << "a coin of the pair held is not lit";
        for (std::int32_t k = 2; k <= 7; ++k)
            if (k < p.pair - 1 || k > p.pair + 2)
                EXPECT_LT(std::fabs(Gain(held, away, Slot(k) + kAboveCoin)), 5) << "coin " << k << " is lit";
        // Let go where it was taken: it lies down again, and with the pointer away nothing is lit.
        Pointer(at.x, at.y, 1, false, true);
        RunFrames(30);
        Pointer(512, 560, 20);
        const blindplay::ScreenPixels after = Pixels("coinrow-held-after");
        EXPECT_EQ(core->Moves(), 0);
        for (std::int32_t k = 2; k <= 7; ++k)
            EXPECT_LT(std::fabs(Gain(after, away, Slot(k) + kAboveCoin)), 5) << "coin " << k << " stays lit";
    }
}

// After a pair is set down, the light lies again on the pair the pointer rests on.
TEST_F(CoinRowHeldLightRunTest, AfterThePairIsSetDownTheLightFollowsThePointer)
{
    Open();
    Pointer(512, 560, 20);
    const blindplay::ScreenPixels away = Pixels("coinrow-held-rest");
    const Vector2 at = Slot(6) + (Slot(5) - Slot(6)) * 0.2f;
    Pointer(at.x, at.y, 1, true);
    Pointer(at.x, at.y, 5);
    Pointer(at.x, at.y, 1, false, true);
    RunFrames(30);
    const Vector2 over = Slot(2) + (Slot(3) - Slot(2)) * 0.2f;
    Pointer(over.x, over.y, 10);
    const blindplay::ScreenPixels lit = Pixels("coinrow-held-hover");
    for (std::int32_t k = 2; k <= 7; ++k) {
        const float gain = Gain(lit, away, Slot(k) + kAboveCoin);
        if (k == 2 || k == 3)
            EXPECT_GT(gain, 40) << "coin " << k << " under the pointer is not lit";
        else
            EXPECT_LT(std::fabs(gain), 5) << "coin " << k << " is lit, though the pointer is not on it";
    }
}

} // namespace
