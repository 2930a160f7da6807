// The upper tile lock of the well deck says what it wants: as it opens, the order its tiles must
// read shows in words the player sees on the tiles, readable and not under the lock's picture.
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/scene/InsetStrategy.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>

namespace {

using Core::THolder;

class TileLockOrderShownTest : public gamescreentest::ScreenRunTest {
protected:
    static THolder<Core::CLabel> ShownLabelWith(const THolder<Core::CComponent>& part, const std::wstring& words)
    {
        if (auto label = Core::DynamicCast<Core::CLabel>(part);
            label && label->GetText().find(words) != std::wstring::npos && testsupport::PixelCheck::Shown(*label) &&
            label->GetWorldAlpha() > 0.9f)
            return label;
        if (auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (auto found = ShownLabelWith(child, words)) return found;
        return nullptr;
    }
};

TEST_F(TileLockOrderShownTest, OpeningTheUpperLockShowsTheTilesOrder)
{
    StartSeasonedPlayer();
    Profile().location = "ForecastleWellDeck";
    Profile().chapter = 4;
    const auto room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    PressThroughRoomDialogs(*room);
    const auto lock = room->GetPlayer()->FindGameObject("it_tilelock");
    ASSERT_TRUE(lock && lock->IsVisible());
    const Core::Rect b = lock->GetBounds();
    ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    const std::wstring order = L"tile0, tile1, tile4, tile2, tile3";
    THolder<Core::CLabel> shown;
    for (int i = 0; i < 120 && !shown; ++i) {
        RunFrames(1);
        shown = ShownLabelWith(THolder<Core::CComponent>(Top()), order);
    }
    ASSERT_TRUE(Strategy<ISpy::CInsetStrategy>(*room)->GetInset()) << "the lock's inset did not open";
    ASSERT_TRUE(shown) << "the tiles' order shows nowhere";
    RunFrames(10);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckTextInside("order", THolder<Core::CComponent>(shown)), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("order", THolder<Core::CComponent>(shown)), testing::IsEmpty());
    SavePngIfAsked("tilelock-order");
}

} // namespace
