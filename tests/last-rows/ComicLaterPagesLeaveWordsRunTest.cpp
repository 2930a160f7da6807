// A comic's earlier picture keeps its words readable while the later pages of its comic play large
// beside it: the men of the wireless room's comic read "...den" under the last page's bubble, and
// the closing comic's light on the horizon went under the next page as soon as it came.
#include "support/ComicRun.h"
#include "core2/StringUtils.h"
#include "support/PictureWordsShown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EarlierWords {
    const char* name;
    const char* scene;
    const wchar_t* comic;
    int comicsSkipped; // comics of the scene before this one
    const wchar_t* page;
    int child; // the picture's place on its page
    const char* file;
    std::vector<const wchar_t*> laterPages;
};

class ComicLaterPagesLeaveWordsRunTest : public blindlast::ComicRun, public testing::WithParamInterface<EarlierWords> {
protected:
    // Pages turned as soon as each may be, until `page` is the one playing.
    bool TurnTo(Screens::CComix& comic, const std::wstring& page)
    {
        for (int turn = 0; turn < 20; ++turn) {
            RunUntil([&] { return !comic.IsBusy(); }, 300);
            const auto current = comic.GetCurrentPage();
            if (current && current->GetName() == page) return true;
            ClickAt(912.0f, 24.0f);
        }
        return false;
    }
};

TEST_P(ComicLaterPagesLeaveWordsRunTest, TheWordsReadWhileEachLaterPagePlays)
{
    const EarlierWords& c = GetParam();
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic(c.scene, c.comic, opened));
    RunFrames(60);
    for (int skipped = 0; skipped < c.comicsSkipped; ++skipped)
        ClickAt(982.0f, 24.0f);
    ASSERT_TRUE(RunUntil([&] { return bool(opened.comic->GetCurrentPage()); }, 300)) << "the comic never began";
    for (const wchar_t* later : c.laterPages) {
        ASSERT_TRUE(TurnTo(*opened.comic, later)) << Core::WideToUtf8(later) << " never came";
        const auto page = Core::DynamicCast<Core::CContainer>(Find(opened.root, c.page));
        ASSERT_TRUE(page && static_cast<std::size_t>(c.child) < page->GetChildren().size());
        const auto picture = page->GetChildren()[static_cast<std::size_t>(c.child)];
        // Through the later page's coming, its bubble's fading in and its play, until the comic ends.
        for (int look = 0; look < 3; ++look) {
            RunFrames(30);
            if (opened.comic->GetWorldAlpha() < 0.98f) break;
            const std::string at = c.name + std::string("-") + Core::WideToUtf8(later) + "-" + std::to_string(look);
            SavePngIfAsked(at);
            EXPECT_GT(lastmends::WordsShown(
                          *engine, [&] { RunFrames(1); }, *picture, c.file),
                      0.9)
                << "the picture's words are covered at " << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EarlierPictures, ComicLaterPagesLeaveWordsRunTest,
                         testing::Values(EarlierWords{"wirelessRoomMen",
                                                      "CutScene0605",
                                                      L"Comix7",
                                                      1,
                                                      L"Comix7_page3",
                                                      2,
                                                      "images/CutScenes/cut0605/c0605_s_8_men.png",
                                                      {L"Comix7_page4"}},
                                         EarlierWords{"closingLightOnTheHorizon",
                                                      "CutScene0607",
                                                      L"Comix12",
                                                      0,
                                                      L"Comix12_page2",
                                                      1,
                                                      "images/CutScenes/cut0607/c0607_s_2_img.png",
                                                      {L"Comix12_page3", L"Comix12_page4", L"Comix12_page5"}}),
                         [](const testing::TestParamInfo<EarlierWords>& info) { return std::string(info.param.name); });

} // namespace
