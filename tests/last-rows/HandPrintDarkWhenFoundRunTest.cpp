// The wireless panel's hand print dusted as a player sweeps it: short of whole it stays plainly pale
// (drawn at no more than the unfinished shade, however far the sweeping went), and it turns fully
// dark in the very step that counts it, so a print that looks done is done. The parts still follow
// the progress as before.
#include "support/HandPrintRun.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class HandPrintDarkWhenFoundRunTest : public testsupport::HandPrintRun<gamescreentest::ScreenRunTest> {
protected:
    // The darkest a part of the print is drawn over the close-up (which fades as it closes).
    static float DrawnAlpha(ISpy::CHandPrint& print)
    {
        float alpha = 0.0f;
        for (const auto& part : print.GetParts())
            alpha = std::max(alpha, part->GetAlpha() * print.GetAlpha());
        return alpha;
    }
};

TEST_F(HandPrintDarkWhenFoundRunTest, ItShowsFullyDarkOnlyOnceItCounts)
{
    testsupport::OpenHandPrint open;
    ASSERT_NO_FATAL_FAILURE(OpenPrintWithBrush(open));
    ISpy::CHandPrint& print = *open.print;
    ASSERT_FALSE(print.GetParts().empty());
    float darkestUnfinished = 0.0f, lastProgress = 0.0f, counted = 0.0f;
    bool nearlyWholeSeen = false;
    DustStrokes(
        PrintCentre(print), 60, [&] { return print.IsWhole(); },
        [&] {
            if (print.IsWhole()) {
                counted = DrawnAlpha(print);
                SavePngIfAsked("handprint-whole");
                return;
            }
            lastProgress = print.GetProgress();
            nearlyWholeSeen = nearlyWholeSeen || lastProgress > 0.9f * ISpy::CHandPrint::kMaximum;
            darkestUnfinished = std::max(darkestUnfinished, DrawnAlpha(print));
            if (lastProgress > 0.9f * ISpy::CHandPrint::kMaximum) SavePngIfAsked("handprint-nearly-whole");
        });
    ASSERT_TRUE(print.IsWhole()) << "the sweeping never made it whole";
    EXPECT_TRUE(nearlyWholeSeen) << "no step between 90 % and whole (last " << lastProgress << ")";
    EXPECT_LE(darkestUnfinished, 0.6f) << "the print looked dark before it counted";
    EXPECT_GE(counted, 0.99f) << "the counted print is not fully dark";
}

} // namespace
