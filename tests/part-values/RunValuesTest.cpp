// Worked values seen in the running program: a skipped puzzle fades out at once over 0.7 s, and the
// hand print's parts follow the dusting (progress / 700), the print found as soon as it is whole.
#include "game/scene/HandPrint.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "support/DevRouteTest.h"
#include "support/HandPrintRun.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace {

constexpr float kSkipX = 323.0f;
constexpr float kBarY = 42.0f;
constexpr int kChargeFrames = 820; // a little over 40 s of frames of 0.05 s

class SkipFadeValueTest : public testsupport::DevRouteTest {};

TEST_F(SkipFadeValueTest, ASkippedPuzzleFadesAtOnceOver07Seconds)
{
    const auto core = StartPuzzle("coinpuzzle-devdone-0");
    ASSERT_TRUE(core);
    RunFrames(kChargeFrames);
    ASSERT_TRUE(core->SkipButton()->IsEnabled());
    Click(kSkipX, kBarY);
    // 0.35 s on, half of the 0.7 s fade.
    RunFrames(7);
    EXPECT_NEAR(core->GetWorldAlpha(), 0.5f, 0.2f) << "the skipped puzzle does not fade at once";
    RunFrames(9);
    EXPECT_TRUE(core->IsClosed()) << "the fade lasts beyond 0.7 s";
}

class HandPrintValueTest : public testsupport::HandPrintRun<gamescreentest::ScreenRunTest> {};

TEST_F(HandPrintValueTest, PartsFollowTheDustingAndTheWholePrintIsFoundAtOnce)
{
    testsupport::OpenHandPrint open;
    ASSERT_NO_FATAL_FAILURE(OpenPrintWithBrush(open));
    const auto& print = open.print;
    ASSERT_FALSE(print->GetParts().empty());
    const Core::Vector2 centre = PrintCentre(*print);
    bool checked = false;
    DustStrokes(
        centre, 60, [&] { return print->IsWhole(); },
        [&] {
            if (print->GetProgress() > 0 && !print->IsWhole()) {
                EXPECT_NEAR(print->GetParts().front()->GetAlpha(), print->GetProgress() / 700.0f, 1e-5f);
                checked = true;
            }
        });
    EXPECT_TRUE(checked);
    ASSERT_TRUE(print->IsWhole());
    RunFrames(2);
    EXPECT_TRUE(print->WasSolvedReported()) << "the whole print is not found at once";
}

} // namespace
