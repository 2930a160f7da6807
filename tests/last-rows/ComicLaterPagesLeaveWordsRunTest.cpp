// A comic's picture words, once they read whole, read whole and large while they show: no bubble, no later page
// playing large beside them nor settled on the board covers them, and their letters stand at least
// as tall as the bubbles'. The men of the wireless room's comic read "...den" under the last
// page's bubble, the closing comic's light on the horizon went under the next page as soon as it
// came and stood 8 px tall, and the chapter's professor read "rofessor" under the next page's bubble;
// the boarding comic's professor, the fog comic's people, the boat deck's hands and the closing
// comic's ship went under the later pages or blurred thin at their small size, and so did the lifeboats,
// necklace and flares comics' pictures. A picture lying wholly under the page playing is out of sight,
// not cut: the harbour's first pages go under the third as it plays.
#include "support/ComicRun.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "support/PictureWordsShown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The bubbles' letters stand this tall from a tall letter's top to the line's foot.
constexpr float kBubbleLetters = 12.0f;

struct ComicCase {
    const char* name;
    const char* scene;
    const wchar_t* comic;
    int comicsSkipped;     // comics of the scene before this one
    bool wordless = false; // its pictures are meant to carry no words (its bubbles say it all)
};

class ComicLaterPagesLeaveWordsRunTest : public blindlast::ComicRun, public testing::WithParamInterface<ComicCase> {
protected:
    // The picture's words as its file holds them, read once.
    const lastmends::PictureWords& WordsOf(const std::string& file)
    {
        auto found = words.find(file);
        if (found == words.end())
            found = words.emplace(file, lastmends::PictureWords(testsupport::ContentPicture(file))).first;
        return found->second;
    }
    static bool Showing(Core::CComponent& part) { return part.IsVisible() && part.GetWorldAlpha() > 0.98f; }
    // Every picture of the page that shows, inside its windows too.
    void ShownPictures(const Core::THolder<Core::CComponent>& part, std::vector<Core::THolder<Core::CSprite>>& shown)
    {
        if (!part || !Showing(*part)) return;
        if (const auto sprite = Core::DynamicCast<Core::CSprite>(part)) shown.push_back(sprite);
        if (const auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                ShownPictures(child, shown);
    }
    // Whether the picture, but for `rim` of its size at each side, lies wholly inside one of the cover's
    // pictures.
    static bool WhollyUnder(Core::CSprite& picture, const std::vector<Core::THolder<Core::CSprite>>& cover,
                            Core::Vector2 rim = {0.0f, 0.0f})
    {
        for (const auto& over : cover) {
            bool inside = true;
            for (const float x : {rim.x - 0.5f, 0.5f - rim.x})
                for (const float y : {rim.y - 0.5f, 0.5f - rim.y}) {
                    const Core::Vector2 local = over->WorldToLocal(picture.LocalToWorld({x, y}));
                    inside = inside && std::fabs(local.x) <= 0.5f && std::fabs(local.y) <= 0.5f;
                }
            if (inside) return true;
        }
        return false;
    }
    // A picture, or the whole page it stands on (the page's first picture, its ground), wholly under a
    // picture of a later page is out of sight: the pictures from `pageEnd` on are the later pages'.
    static bool OutOfSight(const std::vector<Core::THolder<Core::CSprite>>& pictures, std::size_t picture,
                           std::size_t pageStart, std::size_t pageEnd, Core::Vector2 wordlessRim)
    {
        const std::vector<Core::THolder<Core::CSprite>> later(pictures.begin() + static_cast<std::ptrdiff_t>(pageEnd),
                                                              pictures.end());
        return WhollyUnder(*pictures[picture], later, wordlessRim) || WhollyUnder(*pictures[pageStart], later);
    }
    // The words of every picture on the comic's pages that show, in the next frame, but for those out
    // of sight.
    void LookAtEveryPicture(Screens::CComix& comic, const std::string& at)
    {
        std::vector<Core::THolder<Core::CSprite>> pictures;
        std::vector<std::size_t> pageEnds;
        for (const auto& [name, page] : comic.GetPages()) {
            ShownPictures(page, pictures);
            pageEnds.push_back(pictures.size());
        }
        std::size_t pageEnd = 0, pageStart = 0;
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const auto& picture = pictures[i];
            while (pageEnds[pageEnd] <= i)
                pageStart = pageEnds[pageEnd++];
            const auto& resource = picture->GetResource();
            if (!resource || !resource->GetSheet() || resource->GetSheet()->GetName().empty()) continue;
            const std::string file = resource->GetSheet()->GetName();
            const lastmends::PictureWords& read = WordsOf(file);
            if (read.image.width <= 0 || read.ShownIn(frame, *picture) < 0.0) continue;
            if (OutOfSight(pictures, i, pageStart, pageEnds[pageEnd], read.WordlessRim())) continue;
            ++looked;
            // Words that never read whole lie under a picture of their own page, out of sight.
            const double shown = read.ShownIn(frame, *picture);
            if (shown > 0.9) readWhole.insert(picture.Get());
            if (!readWhole.count(picture.Get())) continue;
            EXPECT_GT(shown, 0.9) << file << "'s words are covered at " << at << " (" << shown << ")";
            EXPECT_GE(read.LowestLineOnScreen(*picture), kBubbleLetters)
                << file << "'s words are small at " << at << " (" << read.LowestLineOnScreen(*picture) << ")";
        }
    }

    std::map<std::string, lastmends::PictureWords> words;
    std::set<const Core::CSprite*> readWhole;
    int looked = 0;
};

TEST_P(ComicLaterPagesLeaveWordsRunTest, EveryPicturesWordsReadWhileTheyShow)
{
    const ComicCase& c = GetParam();
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic(c.scene, c.comic, opened));
    RunFrames(60);
    for (int skipped = 0; skipped < c.comicsSkipped; ++skipped)
        ClickAt(982.0f, 24.0f);
    Screens::CComix& comic = *opened.comic;
    ASSERT_TRUE(RunUntil([&] { return bool(comic.GetCurrentPage()); }, 300)) << "the comic never began";
    // Each page through its coming, its bubble's fading in and its play, then turned as soon as it
    // may be; the last one settled on the board.
    for (int turn = 0; turn < 20 && comic.GetCurrentPage(); ++turn) {
        RunUntil([&] { return !comic.IsBusy(); }, 300);
        const auto page = comic.GetCurrentPage();
        if (!page) break;
        // A page rolling its closing lines through its window is the comic's end: not looked at.
        for (int look = 0; look < 4 && comic.GetWorldAlpha() > 0.98f && !comic.LeavesWindowOpen(); ++look) {
            RunFrames(30);
            const std::string at =
                std::string(c.name) + "-" + Core::WideToUtf8(page->GetName()) + "-" + std::to_string(look);
            SavePngIfAsked(at);
            LookAtEveryPicture(comic, at);
        }
        ClickAt(912.0f, 24.0f);
    }
    if (c.wordless)
        EXPECT_EQ(looked, 0) << "a comic meant without picture words showed some";
    else
        EXPECT_GT(looked, 0) << "no picture's words were seen";
}

INSTANTIATE_TEST_SUITE_P(EveryComic, ComicLaterPagesLeaveWordsRunTest,
                         testing::Values(ComicCase{"harbour", "CutScene0001", L"Comix1", 0},
                                         ComicCase{"boarding", "CutScene0001", L"Comix2", 1},
                                         ComicCase{"professorsDoor", "CutScene0302", L"Comix3", 0},
                                         ComicCase{"fog", "CutScene0403", L"Comix4", 0},
                                         ComicCase{"bridge", "CutScene0505", L"Comix5", 0},
                                         ComicCase{"boatDeck", "CutScene0605", L"Comix6", 0},
                                         ComicCase{"wirelessRoom", "CutScene0605", L"Comix7", 1},
                                         ComicCase{"lifeboats", "CutScene0606", L"Comix81", 0},
                                         ComicCase{"necklace", "CutScene0606", L"Comix82", 1},
                                         ComicCase{"flares", "CutScene0606", L"Comix83", 2},
                                         ComicCase{"sideBySide", "CutScene0606", L"Comix84", 3, true},
                                         ComicCase{"closing", "CutScene0607", L"Comix12", 0}),
                         [](const testing::TestParamInfo<ComicCase>& info) { return std::string(info.param.name); });

} // namespace
