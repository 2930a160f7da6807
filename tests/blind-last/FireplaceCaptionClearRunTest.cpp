// The fireplace's grate swung open shows its own words in its top band and nothing else written
// there: the close-up's back once carried a "fireplace" plate under that band, its words cut by
// the band's and half hidden (and wholly hidden by the shut grate).
#include "support/WordsRun.h"
#include "core2/KeyedMap.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

namespace {

class FireplaceCaptionClearRunTest : public blindlast::RemarkRun {};

TEST_F(FireplaceCaptionClearRunTest, NoCaptionLiesUnderTheOpenGratesWords)
{
    const auto room = PlayRoom("SmokeRoom", 6);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_fireplace");
    ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(*room)); }, 100)) << "the fireplace did not open";
    RunFrames(200);
    ClickPart(*room, "grate_close");
    RunFrames(200);
    const auto inset = OpenInset(*room);
    ASSERT_TRUE(inset);
    const auto grate = inset->GetNamedChildren().find("grate_open");
    ASSERT_TRUE(grate != inset->GetNamedChildren().end() && grate->second);
    const Core::Rect b = grate->second->GetBounds();
    // The open grate is a frame whose top band (a 24th of its height) carries its words; just under
    // the band lies the see-through opening, which shows the close-up's back.
    const int band = static_cast<int>((b.bottom - b.top) / 24);
    const int midX = static_cast<int>((b.left + b.right) / 2);
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("fireplace-open-band");
    int dark = 0;
    for (int y = static_cast<int>(b.top) + band + 2; y < static_cast<int>(b.top) + band + 12; ++y)
        for (int x = midX - 90; x <= midX + 90; x += 2)
            if (pixels.At(x, y).Brightness() < 90.0f) ++dark;
    EXPECT_EQ(dark, 0) << "a dark caption plate shows under the open grate's band";
}

} // namespace
