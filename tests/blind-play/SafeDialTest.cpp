// The professor's safe dial.
#include "ScreenPixels.h"
#include "blind-play/RemarkRunTest.h"
#include "core2/KeyedMap.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "families/insets/InsetPuzzles.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/SafeLock.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// The professor's safe as a player sees it: numbers stand round its dial, so that where the dial
// stands can be read, and its Skip button reads only once it has charged (40 s), its label hidden
// under the recharge bar until then; the figures and the dial read clear of any other picture's words.
namespace {

using Core::THolder;

// Where the figures stand, from the dial's centre: just outside its grip ring.
constexpr float kNumbersRadius = 92;

class SafeDialSightTest : public gamescreentest::ScreenRunTest {
protected:
    // The safe's close-up opened in the professor's room; its dial's rules, or empty.
    THolder<Anims::CSafeLockAnim> OpenSafe()
    {
        StartSeasonedPlayer();
        Core::InsertKeyed(Profile().scenes, Profile().location + "_" + std::to_string(Profile().chapter)).stateChanged =
            0;
        room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return nullptr;
        const auto safe = room->GetPlayer()->FindGameObject("it_safe");
        if (!safe) return nullptr;
        const Core::Rect b = safe->GetBounds();
        ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        RunFrames(20);
        const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
        return inset ? Core::DynamicCast<Anims::CSafeLockAnim>(inset->GetHelperSpecial()) : nullptr;
    }

    // Whether the skip button's label shows: nothing opaque of another part lies over it.
    bool SkipLabelShows(Anims::CSafeLockAnim& dial)
    {
        ISpy::CSafeLock::ControlHolder skip;
        if (!dial.GetSkip(skip)) return false;
        const auto label = skip->FindChild(L"Label");
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        return label && testsupport::PixelCheck::Shown(*label) && label->GetWorldAlpha() > 0.5f &&
               check.CheckUncovered("skip label", THolder<Core::CComponent>(label)).empty();
    }

    THolder<Screens::CGameScreen> room;
};

TEST_F(SafeDialSightTest, TheSkipReadsOnlyOnceCharged)
{
    const auto dial = OpenSafe();
    ASSERT_TRUE(dial);
    RunFrames(10);
    EXPECT_FALSE(SkipLabelShows(*dial)) << "Skip reads at once, before it can be pressed";
    SavePngIfAsked("safe-skip-charging");
    RunFrames(800); // 40 s
    EXPECT_TRUE(SkipLabelShows(*dial)) << "Skip does not read once charged";
    SavePngIfAsked("safe-skip-charged");
}

TEST_F(SafeDialSightTest, NumbersStandRoundTheDial)
{
    const auto dial = OpenSafe();
    ASSERT_TRUE(dial);
    ISpy::CSafeLock::PartHolder lock;
    ASSERT_TRUE(dial->GetLock(lock));
    RunFrames(10);
    const Core::Vector2 centre = lock->LocalToWorld({0, 0});
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    // Round a circle just outside the dial's grip ring, printed figures make light and dark alternate
    // many times; a plain door gives none.
    int changes = 0;
    bool wasLight = false;
    for (int i = 0; i <= 720; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 360.0f;
        const bool light = pixels
                               .At(static_cast<int>(centre.x + kNumbersRadius * std::cos(a)),
                                   static_cast<int>(centre.y + kNumbersRadius * std::sin(a)))
                               .Brightness() > 128;
        if (i > 0 && light != wasLight) ++changes;
        wasLight = light;
    }
    EXPECT_GE(changes, 24) << "no figures round the dial";
    SavePngIfAsked("safe-dial-numbers");
}

// The figures' plates on the safe's door, in the door picture's pixels: left, top (26 x 18 each).
constexpr int kPlates[][2] = {{197, 134}, {243, 146}, {277, 180}, {289, 226}, {277, 272}, {243, 306},
                              {197, 318}, {151, 306}, {117, 272}, {105, 226}, {117, 180}, {151, 146}};
constexpr int kPlateWidth = 26, kPlateHeight = 18;

// Every figure reads on its dark plate, nothing laid over it, on a plain door: no other picture's
// name stands among the figures, and the dial's middle, under its pointer, is plain too.
TEST_F(SafeDialSightTest, TheFiguresAndTheDialReadClearOfOtherWords)
{
    const auto dial = OpenSafe();
    ASSERT_TRUE(dial);
    ISpy::CSafeLock::PartHolder lock;
    ASSERT_TRUE(dial->GetLock(lock));
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset());
    const auto door = inset->GetInset()->FindChild(L"safe_door");
    ASSERT_TRUE(door);
    RunFrames(10);
    const Core::Rect d = door->GetBounds();
    const Core::Vector2 centre = lock->LocalToWorld({0, 0});
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("safe-dial-words");
    const auto onPlate = [&](int x, int y, int margin) {
        for (const auto& p : kPlates)
            if (x >= d.left + p[0] - margin && x < d.left + p[0] + kPlateWidth + margin && y >= d.top + p[1] - margin &&
                y < d.top + p[1] + kPlateHeight + margin)
                return true;
        return false;
    };
    // The plates' edges are as dark as a bare plate.
    for (const auto& p : kPlates) {
        const int x = static_cast<int>(d.left) + p[0], y = static_cast<int>(d.top) + p[1];
        for (const auto& [px, py] :
             {std::pair{x + 1, y + 1}, std::pair{x + kPlateWidth - 2, y + 1}, std::pair{x + 1, y + kPlateHeight - 2},
              std::pair{x + kPlateWidth - 2, y + kPlateHeight - 2}})
            EXPECT_LT(pixels.At(px, py).Brightness(), 60) << "the plate at " << p[0] << ", " << p[1] << " is covered";
    }
    // Round the dial, where the figures stand, the door between the plates is of one even colour.
    const auto strays = [&](float inner, float outer, bool skipPointer) {
        std::vector<float> seen;
        for (int y = static_cast<int>(centre.y - outer); y <= static_cast<int>(centre.y + outer); ++y)
            for (int x = static_cast<int>(centre.x - outer); x <= static_cast<int>(centre.x + outer); ++x) {
                const float r = std::hypot(x - centre.x, y - centre.y);
                if (r < inner || r > outer || onPlate(x, y, 2)) continue;
                if (skipPointer && std::fabs(x - centre.x) < 6 && y < centre.y + 6) continue;
                seen.push_back(pixels.At(x, y).Brightness());
            }
        std::vector<float> sorted = seen;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const float median = sorted[sorted.size() / 2];
        const auto off = std::count_if(seen.begin(), seen.end(), [&](float b) { return std::fabs(b - median) > 40; });
        return static_cast<float>(off) / static_cast<float>(seen.size());
    };
    EXPECT_LT(strays(84, 112, false), 0.02f) << "words stand among the figures round the dial";
    EXPECT_LT(strays(0, 38, true), 0.02f) << "words stand in the dial's middle, under its pointer";
}

} // namespace

// A click on the safe dial's plain middle says where the dial is taken, however quick the click:
// a mouse's press and release may both come within one frame, so the button is never seen held.
namespace {

struct DialClick {
    const char* name;
    float below;    // pixels below the dial's middle
    int heldFrames; // frames between press and release; 0: both in one frame
};

class SafeDialQuickClickRunTest : public blindplay::RemarkRunTest, public testing::WithParamInterface<DialClick> {};

TEST_P(SafeDialQuickClickRunTest, TheRemarkComesAtOnce)
{
    SafeDial safe;
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(safe));
    const DialClick& c = GetParam();
    const float x = safe.centre.x;
    const float y = safe.centre.y + c.below;
    Pointer(x, y, 2);
    if (c.heldFrames == 0) {
        Pointer(x, y, 1, true, true);
    } else {
        Pointer(x, y, c.heldFrames, true);
        Pointer(x, y, 1, false, true);
    }
    RunFrames(10); // well within the second and a half a player waits
    EXPECT_FALSE(safe.special->IsDragging());
    EXPECT_EQ(Said(*safe.room, Seen::Inside), Core::GetTextByKey(L"Texts.safe_dial_grip"));
    SavePngIfAsked(std::string("safe-dial-click-") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Clicks, SafeDialQuickClickRunTest,
                         testing::Values(DialClick{"QuickOnTheMiddle", 0.0f, 0},
                                         DialClick{"QuickBelowTheMiddle", 20.0f, 0},
                                         DialClick{"HeldBelowTheMiddle", 20.0f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
