// The professor's safe as a player sees it: numbers stand round its dial, so that where the dial
// stands can be read, and its Skip button reads only once it has charged (40 s), its label hidden
// under the recharge bar until then.
#include "core2/KeyedMap.h"
#include "core2/Label.h"
#include "families/insets/InsetPuzzles.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/SafeLock.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"
#include "ScreenPixels.h"

#include <gmock/gmock.h>
#include <cmath>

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

} // namespace
