// Each chapter's title and the first line of the dialog that follows it: a click on the title does
// not page the line unread, whatever the chapter.
#include "blind-play/ChapterTitleDialogRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ChapterCase {
    wchar_t chapter;
    const wchar_t* firstLine;
};

class DialogAfterEachChapterTitleTest : public blindplay::ChapterTitleDialogRun,
                                        public testing::WithParamInterface<ChapterCase> {};

TEST_P(DialogAfterEachChapterTitleTest, AClickOnTheTitleLeavesTheFirstLineToBeRead)
{
    ExpectFirstLineStays(GetParam().chapter, -1, GetParam().firstLine);
}

INSTANTIATE_TEST_SUITE_P(Chapters, DialogAfterEachChapterTitleTest,
                         testing::Values(ChapterCase{L'2', L"Dialogs.ch2_generalroom_1"},
                                         ChapterCase{L'3', L"Dialogs.ch3_staircase_1"},
                                         ChapterCase{L'5', L"Dialogs.ch5_parlor_1"},
                                         ChapterCase{L'6', L"Dialogs.ch6_smokeroom_1"}),
                         [](const auto& info) { return "Chapter" + std::string(1, char(info.param.chapter)); });

} // namespace
