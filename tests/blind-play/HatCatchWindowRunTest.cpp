// The hat fishing made fair to time: with the pointer held on the hat, each pass of the swaying cross
// over the catch window lasts long enough for a click; the window is drawn round the hat; and a catch
// ends the puzzle at once, recorded once, and its remark tells it while the puzzle fades out.
#include "ScreenPixels.h"
#include "core2/TextTable.h"
#include "game/minigames/HatFishingCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <algorithm>
#include <vector>

using namespace Minigames;

namespace {

using Core::Vector2;
constexpr float kFrameSeconds = 0.05f;

class HatCatchWindowRunTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "hatfishing-devdone-0"));
        ASSERT_TRUE(core->Hat() && core->CrossTarget());
    }
    Core::THolder<CHatFishingCore> core;
};

TEST_F(HatCatchWindowRunTest, EachPassOverTheHatLastsLongEnoughToClick)
{
    Open();
    const Vector2 hat = testsupport::Middle(*core->Hat());
    std::vector<float> passes;
    float inside = 0;
    for (int i = 0; i < 300; ++i) { // 15 s with the pointer held on the hat
        Pointer(hat.x, hat.y, 1);
        if (core->InCatchWindow(testsupport::Middle(*core->CrossTarget()))) {
            inside += kFrameSeconds;
        } else if (inside > 0) {
            passes.push_back(inside);
            inside = 0;
        }
    }
    ASSERT_GE(passes.size(), 3u) << "the cross seldom passes the hat";
    std::sort(passes.begin(), passes.end());
    const float median = passes[passes.size() / 2];
    EXPECT_GE(median, 0.6f) << "a pass over the hat lasts " << median << " s";
}

TEST_F(HatCatchWindowRunTest, TheCatchWindowIsDrawnRoundTheHat)
{
    Open();
    core->HoldSway({0, 0});
    Pointer(150, 650, 30); // the cross well away from the hat
    const Core::Rect hat = core->Hat()->GetBounds();
    const Core::Rect window = core->CatchWindow();
    ASSERT_GT(window.Width(), hat.Width() + 20) << "the catch window is no wider than the hat";
    blindplay::GameScreenSize(*engine);
    const blindplay::ScreenPixels screen(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "hat-catch-window");
    const int midY = static_cast<int>((hat.top + hat.bottom) / 2);
    const int inMargin = static_cast<int>(hat.left - CHatFishingCore::kCatchMargin / 2);
    const int outside = static_cast<int>(window.left - 30);
    const float within = screen.At(inMargin, midY).Brightness();
    const float ground = screen.At(outside, midY).Brightness();
    EXPECT_GT(within - ground, 25.0f) << "the window round the hat is not told from the ground";
}

TEST_F(HatCatchWindowRunTest, ACatchEndsThePuzzleAtOnceAndIsTold)
{
    Open();
    const Vector2 hat = testsupport::Middle(*core->Hat());
    core->HoldSway({0, 0});
    core->SetAim(hat);
    Pointer(hat.x, hat.y, 2);
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    Click(hat.x, hat.y);
    ASSERT_TRUE(core->Caught());
    EXPECT_EQ(Count("minigame finished: devdone"), 1) << "the catch did not end the puzzle at once";
    EXPECT_FALSE(core->HasWinBanner()) << "the catch ran a win";
    const std::wstring caught = Core::GetText(L"hatfishing_caught", L"TEXTS");
    bool told = false;
    for (int i = 0; i < 14 && !told; ++i) {
        RunFrames(1);
        told = bool(testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(screen),
                                                        [&](const std::wstring& text) { return text == caught; }));
    }
    EXPECT_TRUE(told) << "the catch is not told while the puzzle fades";
    RunFrames(40);
    EXPECT_TRUE(core->IsClosed()) << "the caught puzzle stays open";
    EXPECT_EQ(Count("minigame finished: devdone"), 1) << "the catch was recorded twice";
}

} // namespace
