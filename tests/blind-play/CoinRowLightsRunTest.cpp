// The coin row read by sight through the developer route: the pair a press would take lights up
// round its two coins; a pair let go where no two free places lie side by side goes home with a
// buzz and a line in words; and no mark of the board's picture crosses the free sockets.
#include "ScreenPixels.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "blind-play/DemoBoards.h"
#include "support/DevRouteTest.h"
#include "support/ShownWords.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;
using blindplay::Slot;

class CoinRowLightsRunTest : public blindplay::CoinRowRunTest {
protected:
    blindplay::ScreenPixels Pixels(const std::string& look)
    {
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, look);
        return blindplay::ScreenPixels(*engine, [&] { RunFrames(1); });
    }
    static float Shown(const Core::THolder<Core::CComponent>& part, const std::wstring& words)
    {
        return testsupport::ShownWordsAlpha(part, words);
    }
};

TEST_F(CoinRowLightsRunTest, ThePairAPressWouldTakeLightsUpRoundItsCoins)
{
    Open();
    // Outside a coin's disc, inside the square a light draws round it.
    const auto corner = [](std::int32_t k) { return Slot(k) + Vector2{0, -42}; };
    Pointer(512, 560, 10);
    const blindplay::ScreenPixels away = Pixels("coinrow-unlit");
    // On coin 3, leaning towards coin 4: the pair 3-4 is what a press takes.
    const Vector2 at = Slot(3) + (Slot(4) - Slot(3)) * 0.2f;
    Pointer(at.x, at.y, 10);
    const blindplay::ScreenPixels over = Pixels("coinrow-lit-pair");
    for (std::int32_t k = 2; k <= 7; ++k) {
        const Vector2 c = corner(k);
        const float gain = over.At(static_cast<int>(c.x), static_cast<int>(c.y)).Brightness() -
                           away.At(static_cast<int>(c.x), static_cast<int>(c.y)).Brightness();
        if (k == 3 || k == 4)
            EXPECT_GT(gain, 40) << "coin " << k << " of the pair under the pointer is not lit";
        else
            EXPECT_LT(std::fabs(gain), 5) << "coin " << k << " is lit, though a press would not take it";
    }
}

TEST_F(CoinRowLightsRunTest, APairLetGoOutsideAFreeGapGoesHomeWithWords)
{
    Open();
    const std::wstring words = Core::GetTextByKey(L"Texts.coinpuzzle_refused");
    ASSERT_FALSE(words.empty());
    const Vector2 from = Slot(2) + (Slot(3) - Slot(2)) * 0.05f, to{512, 520};
    Pointer(from.x, from.y, 2);
    Pointer(from.x, from.y, 1, true);
    for (int i = 1; i <= 8; ++i)
        Pointer(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8, 1);
    RunFrames(20);
    Pointer(to.x, to.y, 2, false, true);
    RunFrames(30);
    EXPECT_EQ(core->Refusals(), 1);
    EXPECT_EQ(core->Moves(), 0);
    EXPECT_NE(core->SlotContents()[2], CCoinPuzzleCore::kEmpty);
    EXPECT_GT(Shown(Core::THolder<Core::CComponent>(Top()), words), 0.5f) << "the refusal is not told in words";
}

TEST_F(CoinRowLightsRunTest, NoMarkOfTheBoardCrossesTheFreeSockets)
{
    Open();
    Pointer(512, 560, 10);
    const blindplay::ScreenPixels screen = Pixels("coinrow-sockets");
    // Points mirrored about each free socket's upright middle line, on its face: alike when nothing
    // crosses the socket.
    for (std::int32_t k : {0, 1, 8, 9})
        for (float dx : {10.0f, 20.0f, 26.0f})
            for (float dy : {-10.0f, 0.0f, 20.0f}) {
                const Vector2 c = Slot(k);
                const auto left = screen.At(static_cast<int>(c.x - dx), static_cast<int>(c.y + dy));
                const auto right = screen.At(static_cast<int>(c.x + dx), static_cast<int>(c.y + dy));
                EXPECT_LT(std::fabs(left.Brightness() - right.Brightness()), 20)
                    << "socket " << k << " at " << dx << ", " << dy;
            }
}

} // namespace
