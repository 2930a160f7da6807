// A click on the chapter's title, or one that falls just after the title ended by itself, does not
// page the dialog that follows: its first line stays on the screen to be read; a later click pages.
#include "blind-play/ChapterTitleDialogRun.h"

#include <gtest/gtest.h>

namespace {

// When the player clicks: on the title (-1), or that many frames of 0.05 s after the room showed.
class DialogAfterChapterTitleTest : public blindplay::ChapterTitleDialogRun, public testing::WithParamInterface<int> {};

TEST_P(DialogAfterChapterTitleTest, TheDialogsFirstLineStaysToBeRead)
{
    ExpectFirstLineStays(L'1', GetParam(), L"Dialogs.ch1_controlroom_1");
}

INSTANTIATE_TEST_SUITE_P(Clicks, DialogAfterChapterTitleTest, testing::Values(-1, 5, 15, 25, 35),
                         [](const auto& info) { return blindplay::ChapterTitleClickName(info.param); });

} // namespace
