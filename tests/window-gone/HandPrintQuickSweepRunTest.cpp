// The wireless panel's smudge swept over fast with the brush, as a player sweeps it: the whole print
// stands in the close-up as it fades out, and the find's remark then reads in the room.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/InsetStrategy.h"
#include "support/HandPrintRun.h"
#include "support/PartRunKit.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace {

class HandPrintQuickSweepRunTest : public testsupport::HandPrintRun<gamescreentest::ScreenRunTest> {};

TEST_F(HandPrintQuickSweepRunTest, ThePrintShowsAndTheRemarkReads)
{
    testsupport::OpenHandPrint open;
    ASSERT_NO_FATAL_FAILURE(OpenPrintWithBrush(open));
    const auto& print = open.print;
    const auto& inset = open.inset;
    const Core::Vector2 centre = PrintCentre(*print);
    const Core::Rect b = print->GetBounds();
    // Three fast strokes across the print, a frame each.
    Pointer(b.left + 4, centre.y, 2);
    for (int i = 0; i < 4; ++i)
        Pointer(i % 2 ? b.left + 4 : b.right - 4, centre.y + static_cast<float>(i) * 6, 1);
    // Found in a few frames: the whole print stands in the close-up as it fades out over 0.7 s.
    RunFrames(1);
    ASSERT_TRUE(print->IsWhole()) << "three strokes across the print did not find it";
    EXPECT_GT(print->GetWorldAlpha(), 0.9f) << "the whole print did not show as the close-up began to close";
    int shown = 0;
    for (int f = 0; f < 40 && inset->GetInset(); ++f, RunFrames(1))
        shown += print->GetWorldAlpha() > 0.5f ? 1 : 0;
    EXPECT_GE(shown, 6) << "the print was drawn for less than a third of a second";
    EXPECT_FALSE(inset->GetInset()) << "the close-up did not close once the print was found";
    RunFrames(20);
    const std::wstring line = testsupport::ReadableRemark(
        *engine, [&] { RunFrames(1); }, *open.room);
    EXPECT_EQ(line, Core::GetTextByKey(L"Texts.ins_handprint")) << Core::WideToUtf8(line);
}

} // namespace
