// The upper tile lock of the well deck says what it wants: as it opens, the order its tiles must
// read shows in words the player sees on the tiles, readable and not under the lock's picture.
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/scene/InsetStrategy.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>

namespace {

using Core::THolder;

class TileLockOrderShownTest : public gamescreentest::ScreenRunTest {};

TEST_F(TileLockOrderShownTest, OpeningTheUpperLockShowsTheTilesOrder)
{
    const auto room = PlayRoom("ForecastleWellDeck", 4);
    ASSERT_TRUE(room);
    const auto lock = room->GetPlayer()->FindGameObject("it_tilelock");
    ASSERT_TRUE(lock && lock->IsVisible());
    const Core::Rect b = lock->GetBounds();
    ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    const std::wstring order = L"one, two, five, three, four";
    THolder<Core::CLabel> shown;
    for (int i = 0; i < 120 && !shown; ++i) {
        RunFrames(1);
        shown = testsupport::PixelCheck::ShownLabel(THolder<Core::CComponent>(Top()), [&](const std::wstring& text) {
            return text.find(order) != std::wstring::npos;
        });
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
