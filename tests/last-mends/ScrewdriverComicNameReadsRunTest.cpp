// The screwdriver's comic: on its second page the lady's picture lies mostly under the professor's,
// and her name, written across her middle, read "Ms". It now stands whole in the strip left clear.
#include "blind-last/ComicRun.h"
#include "support/ContentPicture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>

namespace {

using Core::THolder;

class ScrewdriverComicNameReadsRunTest : public blindlast::ComicRun {
protected:
    static int Distance(std::uint32_t a, std::uint32_t b)
    {
        int most = 0;
        for (const int shift : {0, 8, 16})
            most = std::max(most,
                            std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)));
        return most;
    }
    // The share of the picture's dark words (its plate or written name) that the next frame shows.
    double WordsShown(const THolder<Core::CComponent>& sprite, const std::string& file)
    {
        const platform::ArgbImage image = testsupport::ContentPicture(file);
        if (image.width <= 0) return 0.0;
        const auto at = [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y) * image.width + x]; };
        const std::uint32_t fill = at(image.width / 2, image.height - 12);
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        int looked = 0, same = 0;
        for (int y = 10; y < image.height - 10; y += 2)
            for (int x = 10; x < image.width - 10; x += 2) {
                if (Distance(at(x, y), fill) <= 60) continue;
                const Core::Vector2 p = sprite->LocalToWorld({(x + 0.5f) / static_cast<float>(image.width) - 0.5f,
                                                              (y + 0.5f) / static_cast<float>(image.height) - 0.5f});
                ++looked;
                if (p.x < 0 || p.y < 0 || p.x >= 1024 || p.y >= 768) continue;
                const blindplay::Colour c = frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
                const std::uint32_t shown = 0xFF000000u | (static_cast<std::uint32_t>(c.r) << 16) |
                                            (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b);
                same += Distance(shown, at(x, y)) < 90 ? 1 : 0;
            }
        return looked ? static_cast<double>(same) / looked : 0.0;
    }
};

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
    EXPECT_GT(WordsShown(lady, "images/CutScenes/cut0606/c0606_s_2_msvenstry.png"), 0.9)
        << "the lady's name is cut by the pictures over her";
}

} // namespace
