// Chapter 4's title and Officer Wendlow's first line: a click on the title, or one that falls just
// after it, or one that comes after long frames (the room loading on a busy machine), does not page
// the dialog: its first line stays on the screen to be read; a later click pages.
#include "blind-play/ChapterTitleDialogRun.h"

#include <gtest/gtest.h>

namespace {

// When the player clicks: on the title (-1), or that many frames of 0.05 s after the room showed.
class ChapterFourTitleClickTest : public blindplay::ChapterTitleDialogRun, public testing::WithParamInterface<int> {};

TEST_P(ChapterFourTitleClickTest, TheDialogsFirstLineStaysToBeRead)
{
    ExpectFirstLineStays(L'4', GetParam(), L"Dialogs.ch4_wellDeck_1");
}

class ChapterFourLongFramesTest : public blindplay::ChapterTitleDialogRun {};

TEST_F(ChapterFourLongFramesTest, LongFramesDoNotUseUpTheFirstLinesHold)
{
    ASSERT_TRUE(ChapterTitle(L'4'));
    ClickAt(512, 384);
    ASSERT_TRUE(RunUntil([] { return Dialog() && !LineShown(*Dialog()).empty(); }, 400));
    engine->QueueDeltas({1.5f, 1.5f});
    RunFrames(2);
    ClickAt(512, 384);
    RunFrames(10);
    const auto dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->CurrentReply, FirstSpoken(*dialog)) << "the click paged the dialog";
    EXPECT_EQ(LineShown(*dialog), Core::GetTextByKey(L"Dialogs.ch4_wellDeck_1"));
}

INSTANTIATE_TEST_SUITE_P(Clicks, ChapterFourTitleClickTest, testing::Values(-1, 1, 2, 5, 15, 25, 35),
                         [](const auto& info) { return blindplay::ChapterTitleClickName(info.param); });

} // namespace
