// A cut scene holds only the pictures of what it has shown so far: the comic that plays, its board
// and the pages it has reached. A comic that has faded out lets go of its pictures before the next
// one loads its own, and once the game screen has come none of the cut scene's pictures is held.
#include "support/GameRunKit.h"
#include "core2/TextureCache.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Screens;

namespace {

using gamescreentest::GameRunTest;

const std::string kFolder = "images/CutScenes/cut0001/c0001_";

// The pictures of the opening cut scene's parts, by where they show.
const std::vector<std::string> kFirstBoard = {"Background1", "s_1_back", "s_1_img"};
const std::vector<std::string> kLaterFirstPages = {"s_2_back", "s_2_img", "s_2_korvane_1", "s_3_back", "s_3_img"};
const std::vector<std::string> kSecondComic = {"Background2", "s_4_back", "s_4_img", "s_10_back"};
const std::string kOutroMask = "images/CutScenes/cut_scene_mask.png";

bool Loaded(const std::string& path)
{
    return Core::CTextureCache::Instance().GetTexture(path)->GetLoadedTexture() != 0;
}

// The pictures of the list whose being loaded is not as expected.
std::vector<std::string> NotAsExpected(const std::vector<std::string>& names, bool loaded)
{
    std::vector<std::string> wrong;
    for (const std::string& name : names)
        if (Loaded(kFolder + name + ".png") != loaded) wrong.push_back(name);
    return wrong;
}

class ComicPicturesTest : public GameRunTest {};

TEST_F(ComicPicturesTest, OnlyTheComicThatShowsAndThePagesItHasReachedHoldPictures)
{
    {
        const Core::THolder<CCutSceneScreen> screen = OpenCutScene("CutScene0001");
        ASSERT_TRUE(screen);
        const Core::THolder<CCutScene> cut = screen->GetCutScene();
        const Core::THolder<CComix> first = cut->GetCurrentComic();
        ASSERT_TRUE(first);
        ASSERT_TRUE(RunUntil([&] {
            const auto page = first->GetCurrentPage();
            return page && page->GetName() == L"Comix1_page1" && page->GetAlpha() > 0.5f;
        }));
        EXPECT_THAT(NotAsExpected(kFirstBoard, true), testing::IsEmpty()) << "on page 1, not loaded";
        EXPECT_THAT(NotAsExpected(kLaterFirstPages, false), testing::IsEmpty()) << "on page 1, loaded";
        EXPECT_THAT(NotAsExpected(kSecondComic, false), testing::IsEmpty()) << "on page 1, loaded";
        EXPECT_FALSE(Loaded(kOutroMask));

        cut->SkipComix();
        ASSERT_TRUE(RunUntil([&] { return first->GetAlpha() == 0.0f && Loaded(kFolder + "Background2.png"); }));
        RunFrames(2);
        EXPECT_THAT(NotAsExpected(kFirstBoard, false), testing::IsEmpty()) << "faded out, still loaded";
        EXPECT_THAT(NotAsExpected(kLaterFirstPages, false), testing::IsEmpty()) << "faded out, still loaded";

        // The second comic is skipped before it has faded out: the screen change lets go of it.
        cut->SkipComix();
        cut->SkipComix();
    }
    ASSERT_TRUE(RunUntilTop<CGameScreen>());
    Settle();
    for (const auto* names : {&kFirstBoard, &kLaterFirstPages, &kSecondComic})
        EXPECT_THAT(NotAsExpected(*names, false), testing::IsEmpty()) << "in the game, still loaded";
    EXPECT_FALSE(Loaded(kOutroMask));
}

TEST_F(ComicPicturesTest, ABoardTheNextComicSharesStaysLoadedWhileTheEndedComicsPagesGo)
{
    const std::string board = "images/CutScenes/cut0606/c0606_Background.png";
    const std::string firstPage = "images/CutScenes/cut0606/c0606_s_1_back.png";
    const Core::THolder<CCutSceneScreen> screen = OpenCutScene("CutScene0606");
    ASSERT_TRUE(screen);
    const Core::THolder<CCutScene> cut = screen->GetCutScene();
    const Core::THolder<CComix> first = cut->GetCurrentComic();
    ASSERT_TRUE(first);
    ASSERT_TRUE(RunUntil([&] { return Loaded(board) && Loaded(firstPage); }));
    const HTEXTURE shown = Core::CTextureCache::Instance().GetTexture(board)->GetLoadedTexture();

    cut->SkipComix();
    ASSERT_TRUE(RunUntil([&] { return first->GetAlpha() == 0.0f && !Loaded(firstPage); }));
    RunFrames(2);
    EXPECT_EQ(Core::CTextureCache::Instance().GetTexture(board)->GetLoadedTexture(), shown)
        << "the shared board was let go and loaded again";
}

} // namespace
