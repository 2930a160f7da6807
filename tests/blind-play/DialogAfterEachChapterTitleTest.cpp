// Each chapter's title and the first line of the dialog that follows it: a click on the title does
// not page the line unread, whatever the chapter.
#include "blind-play/ChapterTitleDialogRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TitledChapter {
    wchar_t chapter;
    const wchar_t* firstLine;
};

class DialogAfterEachChapterTitleTest : public blindplay::ChapterTitleDialogRun,
                                        public testing::WithParamInterface<TitledChapter> {};

TEST_P(DialogAfterEachChapterTitleTest, AClickOnTheTitleLeavesTheFirstLineToBeRead)
{
    ExpectFirstLineStays(GetParam().chapter, -1, GetParam().firstLine);
}

INSTANTIATE_TEST_SUITE_P(Chapters, DialogAfterEachChapterTitleTest,
                         testing::Values(TitledChapter{L'2', L"Dialogs.ch2_generalroom_1"},
                                         TitledChapter{L'3', L"Dialogs.ch3_staircase_1"},
                                         TitledChapter{L'5', L"Dialogs.ch5_parlor_1"},
                                         TitledChapter{L'6', L"Dialogs.ch6_smokeroom_1"}),
                         [](const auto& info) { return "Chapter" + std::string(1, char(info.param.chapter)); });

} // namespace
