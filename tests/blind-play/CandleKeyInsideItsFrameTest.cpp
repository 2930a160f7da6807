// The key in the candle's close-up shows inside the close-up's frame, where the player looks for it,
// not hanging out below it.
#include "game/scene/InsetStrategy.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Opens the candle's close-up by message and samples the screen over the key's bounds, sorting the
// points where the key shows into inside or outside the frame.
class CandleKeyInsideItsFrameTest : public gamescreentest::ScreenRunTest {};

TEST_F(CandleKeyInsideItsFrameTest, TheKeyShowsOnlyWithinTheFrame)
{
    const auto room = PlayRoom("MailRoom", 4);
    ASSERT_TRUE(room);
    room->GetPlayer()->SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string("insetLargeCandle")));
    RunFrames(40);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room)->GetInset();
    ASSERT_TRUE(inset);
    const auto key = inset->FindChild(L"it_key"), frame = inset->FindChild(L"Frame");
    ASSERT_TRUE(key && frame);
    SavePngIfAsked("candle-key");
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    const testsupport::PixelCheck check(*engine, quads);
    const Core::Rect k = key->GetBounds(), f = frame->GetBounds();
    int inside = 0, outside = 0;
    // Samples sit 2 pixels in from the edge and 4 apart: a key spanning x 100 to 110 is tested at
    // 102 and 106.
    for (float y = k.top + 2; y < k.bottom; y += 4)
        for (float x = k.left + 2; x < k.right; x += 4) {
            // Points where the key does not show count for neither side, so bounds that overhang
            // the frame do not fail the test by themselves.
            if (check.ShownAt({x, y}).find("it_key") == std::string::npos) continue;
            (x >= f.left && x <= f.right && y >= f.top && y <= f.bottom ? inside : outside) += 1;
        }
    // Without this check, a key drawn nowhere would pass the next one with a count of zero.
    EXPECT_GT(inside, 0) << "the key shows nowhere";
    EXPECT_EQ(outside, 0) << "the key shows outside its frame";
}

} // namespace
