// Coins dropped one by one onto a pan of the counterfeit balance lie stacked a few pixels apart;
// the player counts them by the line under the pan, read on the screen, which follows each coin
// put on or taken off.
#include "ScreenPixels.h"
#include "core2/TextTable.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "blind-play/DemoBoards.h"
#include "support/PixelCheck.h"
#include "support/ShownWords.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

using namespace Minigames;

namespace {

using Core::Vector2;
using blindplay::kBalanceCentre;

class CounterfeitPanCountRunTest : public blindplay::BalanceRunTest {
protected:
    // The top coin of the first table stack onto the left pan.
    void OneCoinOntoTheLeftPan()
    {
        const auto stack =
            std::find_if(core->Places().begin(), core->Places().begin() + CFindTheCounterfeitCore::kTablePlaces,
                         [](const auto& s) { return !s.empty(); });
        ASSERT_NE(stack, core->Places().begin() + CFindTheCounterfeitCore::kTablePlaces);
        const Vector2 pan = core->PlacePositions()[CFindTheCounterfeitCore::kLeftPan];
        Drag(kBalanceCentre + stack->back()->Position(), kBalanceCentre + pan + Vector2{0, 10});
        RunFrames(20);
    }
    float Shown(const std::wstring& words) const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), words);
    }
    static std::wstring CountLine(int count)
    {
        std::wstring text = Core::GetTextByKey(L"Texts.findthecounterfeit_stack");
        const auto at = text.find(L"{0}");
        if (at != std::wstring::npos) text.replace(at, 3, std::to_wstring(count));
        return text;
    }
};

TEST_F(CounterfeitPanCountRunTest, ThePanTellsHowManyCoinsLieOnIt)
{
    blindplay::GameScreenSize(*engine);
    Open();
    ASSERT_NE(CountLine(4), L"Texts.findthecounterfeit_stack") << "no words written for a stack's count";
    for (int n = 1; n <= 4; ++n)
        OneCoinOntoTheLeftPan();
    ASSERT_EQ(core->Places()[CFindTheCounterfeitCore::kLeftPan].size(), 4u);
    EXPECT_GT(Shown(CountLine(4)), 0.5f) << "the four coins on the pan are not counted on the screen";
    const auto label = testsupport::PixelCheck::ShownLabel(
        Core::THolder<Core::CComponent>(Top()), [](const std::wstring& text) { return text == CountLine(4); });
    ASSERT_TRUE(label);
    Pointer(20, 740, 2);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckTextInside("pan count", Core::THolder<Core::CComponent>(label)), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("pan count", Core::THolder<Core::CComponent>(label)), testing::IsEmpty());
    testsupport::SaveFramePngIfAsked(
        *engine, [&] { RunFrames(1); }, "counterfeit-pan-count");
    // One coin taken back off: the count follows.
    const Vector2 top = core->Places()[CFindTheCounterfeitCore::kLeftPan].back()->Position();
    Drag(kBalanceCentre + top, kBalanceCentre + Vector2{260, 150});
    RunFrames(20);
    EXPECT_GT(Shown(CountLine(3)), 0.5f);
    EXPECT_EQ(Shown(CountLine(4)), 0.0f);
}

} // namespace
