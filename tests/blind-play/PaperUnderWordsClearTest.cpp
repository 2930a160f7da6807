// The note's and the last journal page's close-ups write their words over a page picture smaller
// than the words: drawn as a card, its outline read as an empty box over the text. The pictures
// draw nothing (the page takes its click by its bounds), and the paper under the words stays a
// dark ground.
#include "support/ContentPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

struct Paper {
    const char* page; // the picture under the words
    const char* back; // the close-up's paper
};

constexpr Paper kPapers[] = {
    {"images/Insets/References/SR_NoteOnTable/notPage.png", "images/Insets/References/SR_NoteOnTable/notBack.png"},
    {"images/Insets/References/SR_LastJournalsPage/jpage.png",
     "images/Insets/References/SR_LastJournalsPage/jpBack.png"},
};

TEST(PaperUnderWordsClear, NoBoxIsDrawnOverTheWords)
{
    for (const Paper& paper : kPapers) {
        const platform::ArgbImage page = testsupport::ContentPicture(paper.page);
        ASSERT_GT(page.width, 0) << paper.page;
        const bool clear =
            std::all_of(page.pixels.begin(), page.pixels.end(), [](std::uint32_t p) { return p >> 24 == 0; });
        EXPECT_TRUE(clear) << paper.page << " draws a box over the words";
        const std::uint32_t ground = testsupport::PictureAt(testsupport::ContentPicture(paper.back), 0.5f, 0.5f);
        EXPECT_LT((ground >> 16 & 0xFF) + (ground >> 8 & 0xFF) + (ground & 0xFF), 240u)
            << paper.back << ": the words have no dark ground";
    }
}

} // namespace
