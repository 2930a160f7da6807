// The chapters' titles and cards, and the dialog that follows a title.
#include "blind-play/ChapterTitleDialogRun.h"
#include "support/ContentPicture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// Each chapter's title and the first line of the dialog that follows it: a click on the title, or
// one that falls just after the title ended by itself, does not page the dialog, whatever the
// chapter: its first line stays on the screen to be read; a later click pages. Chapter 4's title and
// Officer Wendlow's first line also hold against long frames (the room loading on a busy machine).
namespace {

struct TitleClick {
    wchar_t chapter;
    int clickAfter; // on the title (-1), or that many frames of 0.05 s after the room showed
    const wchar_t* firstLine;
};

class ChapterTitleClickTest : public blindplay::ChapterTitleDialogRun,
                              public testing::WithParamInterface<TitleClick> {};

TEST_P(ChapterTitleClickTest, TheDialogsFirstLineStaysToBeRead)
{
    ExpectFirstLineStays(GetParam().chapter, GetParam().clickAfter, GetParam().firstLine);
}

std::vector<TitleClick> TitleClicks()
{
    std::vector<TitleClick> clicks;
    for (int after : {-1, 5, 15, 25, 35})
        clicks.push_back({L'1', after, L"Dialogs.ch1_controlroom_1"});
    for (const auto& [chapter, line] :
         {std::pair{L'2', L"Dialogs.ch2_generalroom_1"}, std::pair{L'3', L"Dialogs.ch3_staircase_1"},
          std::pair{L'5', L"Dialogs.ch5_parlor_1"}, std::pair{L'6', L"Dialogs.ch6_smokeroom_1"}})
        clicks.push_back({chapter, -1, line});
    for (int after : {-1, 1, 2, 5, 15, 25, 35})
        clicks.push_back({L'4', after, L"Dialogs.ch4_wellDeck_1"});
    return clicks;
}

INSTANTIATE_TEST_SUITE_P(Clicks, ChapterTitleClickTest, testing::ValuesIn(TitleClicks()), [](const auto& info) {
    return "Chapter" + std::string(1, char(info.param.chapter)) +
           blindplay::ChapterTitleClickName(info.param.clickAfter);
});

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

} // namespace

// The chapter cards draw their band of lines twice, the upper one mirrored top to bottom: the band's
// picture reads the same both ways up, so that neither band shows words upside down.
namespace {

int Difference(std::uint32_t a, std::uint32_t b)
{
    int d = 0;
    for (int shift : {24, 16, 8, 0})
        d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return d;
}

TEST(ChapterCardBands, TheBandReadsTheSameMirroredTopToBottom)
{
    const auto image = testsupport::ContentPicture("images/CutScenes/cut_scene_lines.png");
    ASSERT_GT(image.width, 0);
    int opaque = 0, unlike = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
            // A band a row off its middle still reads the same: the mirror is matched a row either way.
            bool like = false;
            for (int m = image.height - 2 - y; m <= image.height - y; ++m)
                like = like || (m >= 0 && m < image.height &&
                                Difference(p, image.pixels[static_cast<size_t>(m) * image.width + x]) <= 60);
            opaque += (p >> 24) > 200;
            unlike += !like;
        }
    EXPECT_GT(opaque, image.width) << "no line drawn";
    EXPECT_EQ(unlike, 0) << "pixels that differ from their mirror: the upper band reads upside down";
}

} // namespace
