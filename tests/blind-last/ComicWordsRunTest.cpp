// Every picture of a comic page says in words what it shows: the opening comic's first picture (a
// page with no bubble) carries its caption from the moment it shows, and the grain laid over a
// picture of chapter 4's opening comic is see-through and says nothing, where it read "Texture".
#include "support/PictureWords.h"
#include "support/ContentPicture.h"
#include "support/ScreenRunTest.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class ComicWordsRunTest : public gamescreentest::ScreenRunTest {
protected:
    // The part of that name under the part named `parent`, anywhere in the tree.
    static Core::THolder<Core::CComponent> Find(const Core::THolder<Core::CComponent>& part, const std::wstring& parent,
                                                const std::wstring& name, bool under = false)
    {
        if (!part) return nullptr;
        if (under && part->GetName() == name) return part;
        const auto container = Core::DynamicCast<Core::CContainer>(part);
        if (!container) return nullptr;
        for (const auto& child : container->GetChildren())
            if (const auto found = Find(child, parent, name, under || part->GetName() == parent)) return found;
        return nullptr;
    }
    // Pixels of the box, a margin in from its edges, far darker than the commonest colour there.
    int InkPixels(const Core::Rect& box)
    {
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        constexpr int kMargin = 12;
        float ground = 0;
        int n = 0;
        for (int y = static_cast<int>(box.top) + kMargin; y < static_cast<int>(box.bottom) - kMargin; y += 7)
            for (int x = static_cast<int>(box.left) + kMargin; x < static_cast<int>(box.right) - kMargin; x += 7, ++n)
                ground += frame.At(x, y).Brightness();
        ground /= static_cast<float>(n ? n : 1);
        int ink = 0;
        for (int y = static_cast<int>(box.top) + kMargin; y < static_cast<int>(box.bottom) - kMargin; ++y)
            for (int x = static_cast<int>(box.left) + kMargin; x < static_cast<int>(box.right) - kMargin; ++x)
                ink += frame.At(x, y).Brightness() < ground * 0.6f ? 1 : 0;
        return ink;
    }
};

TEST_F(ComicWordsRunTest, TheOpeningComicsFirstPictureIsCaptionedAsItShows)
{
    const auto comic = OpenCutScene("CutScene0001");
    ASSERT_TRUE(comic);
    Core::THolder<Core::CComponent> picture;
    ASSERT_TRUE(RunUntil(
        [&] {
            picture = Find(Core::THolder<Core::CComponent>(comic), L"Comix1_page1", L"img");
            return picture && picture->GetWorldAlpha() > 0.95f;
        },
        200))
        << "the first page never showed";
    RunFrames(2);
    SavePngIfAsked("comic-first-picture");
    EXPECT_GT(InkPixels(picture->GetBounds()), 150) << "the first picture shows an empty frame";
}

// The pictures of the comics' pages that carry no bubble, named in words.
TEST(ComicWordsContent, PicturesOfWordlessPagesCarryTheirWords)
{
    for (const char* path :
         {"images/CutScenes/cut0001/c0001_s_1_img.png", "images/CutScenes/cut0001/c0001_s_3_img.png",
          "images/CutScenes/cut0606/c0606_s_6_img.png", "images/CutScenes/cut0606/c0606_s_12_img.png",
          "images/CutScenes/cut0607/c0607_s_2_img.png", "images/CutScenes/cut0001/c0001_s_2_img.png",
          "images/CutScenes/cut0403/c0403_s_1_img.png", "images/CutScenes/cut0505/cut0505_s_2_img.png",
          "images/CutScenes/cut0605/c0605_s_8_img.png", "images/CutScenes/cut0606/c0606_s_1_img.png",
          "images/CutScenes/cut0606/c0606_s_5_img.png", "images/CutScenes/cut0606/c0606_s_10_img.png"}) {
        EXPECT_NE(blindplay::WrittenWords(path), placeholder_roles::ShownName(path))
            << path << " has no words of its own";
        const platform::ArgbImage image = testsupport::ContentPicture(path);
        ASSERT_GT(image.width, 0) << path;
        const int fill = blindplay::FillBrightness(image);
        int ink = 0;
        for (int y = 16; y < image.height - 16; ++y)
            for (int x = 16; x < image.width - 16; ++x) {
                const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
                ink += p >> 24 == 255 && blindplay::Brightness(p) * 10 < fill * 6 ? 1 : 0;
            }
        EXPECT_GT(ink, 150) << path << " is an empty frame";
    }
}

// A grain laid over a picture shows what lies under it and writes no word of its own.
TEST(ComicWordsContent, TheGrainOverAPictureIsSeeThroughAndWordless)
{
    for (const char* path :
         {"images/CutScenes/cut0302/c0302_s_2_texture.png", "images/CutScenes/cut0605/c0605_s_5_texture.png"}) {
        const platform::ArgbImage image = testsupport::ContentPicture(path);
        ASSERT_GT(image.width, 0) << path;
        const std::uint32_t middle = testsupport::PictureAt(image, 0.5f, 0.5f);
        EXPECT_LT(middle >> 24, 200u) << path << " hides what lies under it";
        const int fill = blindplay::FillBrightness(image);
        int ink = 0;
        for (const std::uint32_t p : image.pixels)
            ink += p >> 24 == 255 && blindplay::Brightness(p) * 10 < fill * 6 ? 1 : 0;
        EXPECT_LT(ink, 50) << path << " is written on";
    }
}

} // namespace
