// The hat fishing as a player chases the hat: the cross trails the pointer, so a click made with the
// cross drawn over the hat while the pointer has already moved on still catches; and a throw that
// misses says so on the screen. At a low frame rate the sway still goes from place to place.
#include "core2/TextTable.h"
#include "game/minigames/HatFishingCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Minigames;

namespace {

using Core::Vector2;

class HatCrossCatchRunTest : public testsupport::DevRouteTest {
protected:
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "hatfishing-devdone-0"));
        ASSERT_TRUE(core->Hat() && core->CrossTarget());
        // The sway held still, so that where the cross stands depends on the pointer alone.
        core->HoldSway({0, 0});
    }
    bool CrossOnHat() const
    {
        const Vector2 cross = testsupport::Middle(*core->CrossTarget());
        const Core::Rect hat = core->Hat()->GetBounds();
        return cross.x > hat.left && cross.x < hat.right && cross.y > hat.top && cross.y < hat.bottom;
    }
    Core::THolder<CHatFishingCore> core;
};

TEST_F(HatCrossCatchRunTest, AClickWithTheCrossOverTheHatCatchesWhileThePointerMovesOn)
{
    Open();
    const Vector2 hat = testsupport::Middle(*core->Hat());
    core->SetAim(hat);
    Pointer(hat.x, hat.y, 1);
    ASSERT_TRUE(CrossOnHat());
    // The pointer has swept on below the hat; the cross, trailing it, is still drawn on the hat.
    const Vector2 on = hat + Vector2{0, 90};
    Pointer(on.x, on.y, 1, true);
    ASSERT_TRUE(core->Caught() || CrossOnHat());
    Pointer(on.x, on.y, 1, false, true);
    EXPECT_TRUE(core->Caught()) << "a click with the cross drawn on the hat missed";
    for (int i = 0; i < 100 && !Logged("minigame finished: devdone"); ++i)
        RunFrames(1);
    EXPECT_TRUE(Logged("minigame finished: devdone"));
}

TEST_F(HatCrossCatchRunTest, AMissIsToldOnTheScreen)
{
    Open();
    const std::wstring missed = Core::GetText(L"hatfishing_missed", L"TEXTS");
    ASSERT_NE(missed, L"TEXTS.hatfishing_missed") << "no words for a miss";
    Pointer(150, 650, 40);
    ASSERT_FALSE(CrossOnHat());
    const auto screen = DevScreen();
    ASSERT_TRUE(screen);
    Click(150, 650);
    EXPECT_FALSE(core->Caught());
    bool said = false;
    for (int i = 0; i < 20 && !said; ++i) {
        said = bool(testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(screen),
                                                        [&](const std::wstring& text) { return text == missed; }));
        if (!said) RunFrames(1);
    }
    EXPECT_TRUE(said) << "a miss is not told on the screen";
}

// At 20 frames a second a frame's sway step is wider than the stop window round a sway target: the
// sway must still reach each target and go on to the next, not hang shaking round one of them.
TEST_F(HatCrossCatchRunTest, TheSwayGoesOnAtTwentyFramesASecond)
{
    core = Core::DynamicCast<CHatFishingCore>(StartPuzzle("hatfishing-devdone-0"));
    ASSERT_TRUE(core);
    const Vector2 hat = testsupport::Middle(*core->Hat());
    std::vector<Vector2> targets;
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (int i = 0; i < 400; ++i) { // 20 s
        Pointer(hat.x, hat.y, 1);
        if (targets.empty() || targets.back() != core->DriftTarget()) targets.push_back(core->DriftTarget());
        if (i < 300) continue;
        const Vector2 cross = testsupport::Middle(*core->CrossTarget());
        low = {std::min(low.x, cross.x), std::min(low.y, cross.y)};
        high = {std::max(high.x, cross.x), std::max(high.y, cross.y)};
    }
    EXPECT_GE(targets.size(), 10u) << "the sway hangs round one place";
    EXPECT_GT(std::max(high.x - low.x, high.y - low.y), 50.0f) << "the cross stood still over the last 5 s";
}

} // namespace
