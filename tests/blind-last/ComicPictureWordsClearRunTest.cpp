// A comic picture's own words (the name written on it) show whole while the picture shows: not under
// a bubble of its page, nor under a later page playing large beside it. They were cut to "Sh",
// "Peop", "Fog over the bo", "Pro", "Crow... deck" and "Lowering the lif...".
#include "support/ComicRun.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "game/screens/Comix.h"
#include "support/ContentPicture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using Core::THolder;

class ComicPictureWordsClearRunTest : public blindlast::ComicRun {
protected:
    static int Channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFFu); }
    static int Distance(std::uint32_t a, std::uint32_t b)
    {
        int most = 0;
        for (const int shift : {0, 8, 16})
            most = std::max(most, std::abs(Channel(a, shift) - Channel(b, shift)));
        return most;
    }
    // The share of the picture's words, as its file holds them, that the next frame shows as they
    // are: the words' box is where the picture, well inside its rim, differs from its own fill.
    double WordsShown(const THolder<Core::CComponent>& sprite, const std::string& file)
    {
        const platform::ArgbImage image = testsupport::ContentPicture(file);
        if (image.width <= 0) return 0.0;
        const auto at = [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y) * image.width + x]; };
        const std::uint32_t fill = at(image.width / 2, image.height - 12);
        int left = image.width, top = image.height, right = -1, bottom = -1;
        for (int y = 10; y < image.height - 10; ++y)
            for (int x = 10; x < image.width - 10; ++x)
                if (Distance(at(x, y), fill) > 60) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (right < 0) return 0.0;
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        int looked = 0, same = 0;
        for (int y = top; y <= bottom; y += 2)
            for (int x = left; x <= right; x += 2) {
                const Core::Vector2 p = sprite->LocalToWorld({(x + 0.5f) / static_cast<float>(image.width) - 0.5f,
                                                              (y + 0.5f) / static_cast<float>(image.height) - 0.5f});
                if (p.x < 0 || p.y < 0 || p.x >= 1024 || p.y >= 768) continue;
                const blindplay::Colour c = frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
                const std::uint32_t shown = 0xFF000000u | (static_cast<std::uint32_t>(c.r) << 16) |
                                            (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b);
                ++looked;
                same += Distance(shown, at(x, y)) < 90 ? 1 : 0;
            }
        return looked ? static_cast<double>(same) / looked : 0.0;
    }
    // How tall the dark plate bearing the picture's words stands on the screen, in pixels (0 when it
    // has none): the rows more than a quarter dark.
    float PlateTallOnScreen(const THolder<Core::CComponent>& sprite, const std::string& file)
    {
        const platform::ArgbImage image = testsupport::ContentPicture(file);
        int top = image.height, bottom = -1;
        for (int y = 0; y < image.height; ++y) {
            int dark = 0;
            for (int x = 0; x < image.width; ++x)
                dark += Distance(image.pixels[static_cast<std::size_t>(y) * image.width + x], 0xFF000000u) < 60 ? 1 : 0;
            if (dark * 4 > image.width) top = std::min(top, y), bottom = std::max(bottom, y);
        }
        if (bottom < 0) return 0.0f;
        const auto screenY = [&](int y) {
            return sprite->LocalToWorld({0.0f, (y + 0.5f) / static_cast<float>(image.height) - 0.5f}).y;
        };
        return std::fabs(screenY(bottom) - screenY(top));
    }
    // Pages turned as soon as each may be, until `page` is the one playing.
    void TurnTo(Screens::CComix& comic, const std::wstring& page)
    {
        for (int turn = 0; turn < 20; ++turn) {
            RunUntil([&] { return !comic.IsBusy(); }, 300);
            const auto current = comic.GetCurrentPage();
            if (current && current->GetName() == page) return;
            ClickAt(912.0f, 24.0f);
        }
        FAIL() << "page never came";
    }
    static THolder<Core::CComponent> ChildAt(const THolder<Core::CComponent>& page, std::size_t index)
    {
        const auto container = Core::DynamicCast<Core::CContainer>(page);
        return container && index < container->GetChildren().size() ? container->GetChildren()[index] : nullptr;
    }
    // The comic turned to its fourth page, which is then sent to its place by the page button.
    void SettleFourthPage(const OpenedComic& opened, const std::wstring& fourthName)
    {
        TurnTo(*opened.comic, fourthName);
        RunUntil([&] { return !opened.comic->IsBusy(); }, 300);
        const auto fourth = Find(opened.root, fourthName);
        ASSERT_TRUE(fourth);
        ClickAt(912.0f, 24.0f);
        ASSERT_TRUE(RunUntil([&] { return fourth->GetLayer() < Screens::CComix::kRaise; }, 200))
            << "page 4 never settled";
    }
};

TEST_F(ComicPictureWordsClearRunTest, TheClosingComicsPeopleAndShipReadOnTheSettledPages)
{
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic("CutScene0607", L"Comix12", opened));
    // Page 4 goes to its place; the last page waits to come in.
    ASSERT_NO_FATAL_FAILURE(SettleFourthPage(opened, L"Comix12_page4"));
    const auto& root = opened.root;
    SavePngIfAsked("closing-settled-pages");
    const double people = WordsShown(Find(root, L"people"), "images/CutScenes/cut0607/c0607_s_1_people.png");
    const double ship =
        WordsShown(ChildAt(Find(root, L"Comix12_page3"), 2), "images/CutScenes/cut0607/c0607_s_3_ship.png");
    EXPECT_GT(people, 0.9) << "the people picture's words are covered";
    EXPECT_GT(ship, 0.9) << "the ship picture's words are covered";
}

TEST_F(ComicPictureWordsClearRunTest, TheFogPicturesWordsReadWhileTheNextPagePlays)
{
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic("CutScene0403", L"Comix4", opened));
    const auto& root = opened.root;
    TurnTo(*opened.comic, L"Comix4_page2");
    RunFrames(120); // the next page plays large beside the first at its place, its bubble up
    SavePngIfAsked("fog-beside-next-page");
    const double fog =
        WordsShown(ChildAt(Find(root, L"Comix4_page1"), 1), "images/CutScenes/cut0403/c0403_s_1_img.png");
    EXPECT_GT(fog, 0.9) << "the fog picture's words are covered by the page playing beside it";
}

// The face picture is drawn at under a third of its width: its name was about 6 px tall; it now stands
// on a plate of the size the other pictures' words read at.
TEST_F(ComicPictureWordsClearRunTest, TheFacePicturesWordsStandLarge)
{
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic("CutScene0403", L"Comix4", opened));
    TurnTo(*opened.comic, L"Comix4_page5");
    RunFrames(120);
    SavePngIfAsked("face-settled");
    const auto face = Find(Find(opened.root, L"Comix4_page4"), L"img");
    const char* file = "images/CutScenes/cut0403/c0403_s_4_face.png";
    EXPECT_GE(PlateTallOnScreen(face, file), 40.0f) << "the face picture's words are too small to read";
}

TEST_F(ComicPictureWordsClearRunTest, TheProfessorReadsBesideHisBubbleOnTheSettledPages)
{
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic("CutScene0302", L"Comix3", opened));
    // The last page goes to its place.
    ASSERT_NO_FATAL_FAILURE(SettleFourthPage(opened, L"Comix3_page4"));
    const auto& root = opened.root;
    SavePngIfAsked("professor-settled-pages");
    const double professor =
        WordsShown(Find(Find(root, L"Comix3_page2"), L"professor"), "images/CutScenes/cut0302/c0302_s_2_professor.png");
    EXPECT_GT(professor, 0.9) << "the professor picture's words are covered by the bubble";
}

TEST_F(ComicPictureWordsClearRunTest, TheFirstPagesProfessorReadsWhileTheLaterPagesPlay)
{
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic("CutScene0302", L"Comix3", opened));
    for (const wchar_t* page : {L"Comix3_page2", L"Comix3_page3", L"Comix3_page4"}) {
        TurnTo(*opened.comic, page);
        RunFrames(120); // the page plays large over the board
        const double first = WordsShown(Find(Find(opened.root, L"Comix3_page1"), L"professor"),
                                        "images/CutScenes/cut0302/c0302_s_1_professor.png");
        EXPECT_GT(first, 0.9) << "the first page's professor is covered while " << Core::WideToUtf8(page) << " plays";
    }
}

TEST_F(ComicPictureWordsClearRunTest, TheCrowdsPictureReadsUnderItsMenOnTheSettledPages)
{
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic("CutScene0605", L"Comix7", opened));
    RunFrames(60);
    ClickAt(982.0f, 24.0f); // the scene's first comic skipped
    ASSERT_TRUE(RunUntil([&] { return bool(opened.comic->GetCurrentPage()); }, 300)) << "comic 7 never began";
    ASSERT_NO_FATAL_FAILURE(SettleFourthPage(opened, L"Comix7_page4"));
    SavePngIfAsked("crowds-settled-pages");
    const double crowds =
        WordsShown(Find(Find(opened.root, L"Comix7_page3"), L"img"), "images/CutScenes/cut0605/c0605_s_8_img.png");
    EXPECT_GT(crowds, 0.9) << "the crowds picture's words are covered by its men";
}

TEST_F(ComicPictureWordsClearRunTest, TheLifeboatsPictureReadsOverItsPeople)
{
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic("CutScene0606", L"Comix81", opened));
    const auto& root = opened.root;
    TurnTo(*opened.comic, L"Comix8_page3");
    RunFrames(200); // every page at its place, the people risen into the first
    SavePngIfAsked("lifeboats-settled-pages");
    const double lifeboats =
        WordsShown(ChildAt(Find(root, L"Comix8_page1"), 1), "images/CutScenes/cut0606/c0606_s_1_img.png");
    EXPECT_GT(lifeboats, 0.9) << "the lifeboats picture's words are covered by its people";
}

} // namespace
