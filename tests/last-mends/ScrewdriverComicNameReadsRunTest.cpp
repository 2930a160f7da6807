// The screwdriver's comic: on its second page the lady's picture lies mostly under the professor's,
// and her name, written across her middle, read "Ms". It now stands whole in the strip left clear.
#include "support/ComicRun.h"
#include "support/PictureWordsShown.h"

#include <gtest/gtest.h>

namespace {

class ScrewdriverComicNameReadsRunTest : public blindlast::ComicRun {};

TEST_F(ScrewdriverComicNameReadsRunTest, TheLadysNameReadsBesideTheProfessor)
{
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic("CutScene0606", L"Comix81", opened));
    for (int turn = 0; turn < 20; ++turn) {
        RunUntil([&] { return !opened.comic->IsBusy(); }, 300);
        const auto current = opened.comic->GetCurrentPage();
        if (current && current->GetName() == L"Comix8_page2") break;
        ClickAt(912.0f, 24.0f);
    }
    RunFrames(60); // the page plays large, its bubble up, before the next comes over it
    SavePngIfAsked("screwdriver-second-page");
    const auto lady = Find(Find(opened.root, L"Comix8_page2"), L"msvenstry");
    ASSERT_TRUE(lady);
    EXPECT_GT(lastmends::WordsShown(
                  *engine, [&] { RunFrames(1); }, *lady, "images/CutScenes/cut0606/c0606_s_2_msvenstry.png"),
              0.9)
        << "the lady's name is cut by the pictures over her";
}

} // namespace
