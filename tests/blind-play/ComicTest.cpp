// The pictures laid small on a comic page say what they show in words a player reads at the size the
// page draws them: "Ms Venstry", not the glued "Msvenstry", and "Necklace" in letters that stay tall
// and wide enough on screen instead of a squeezed smudge.
#include "blind-play/PictureWords.h"
#include "support/ContentPicture.h"
#include "tools/content/PlaceholderRoles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

struct PagePicture {
    const char* path;
    int drawnWidth, drawnHeight; // as the comic page draws it
    const char* caption;
};

constexpr PagePicture kPictures[] = {
    {"images/CutScenes/cut0606/c0606_s_4_necklace.png", 64, 160, "Necklace"},
    {"images/CutScenes/cut0606/c0606_s_4_msvenstry.png", 474, 446, "Ms Venstry"},
    {"images/CutScenes/cut0606/c0606_s_2_msvenstry.png", 172, 324, "Ms Venstry"},
    {"images/CutScenes/cut0606/c0606_s_2_gun.png", 120, 100, "Gun"},
    {"images/CutScenes/cut0606/c0606_s_5_shot.png", 86, 136, "Shot"},
    {"images/CutScenes/cut0605/c0605_s_3_hand1.png", 100, 236, "Hand"},
    {"images/CutScenes/cut0505/cut0505_s_1_alert.png", 72, 72, "Alert"},
};

// The box round the letters inside the card's border, in the picture's pixels.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

InkBox LettersOf(const platform::ArgbImage& image)
{
    const int fill = blindplay::FillBrightness(image);
    const int inset = std::max(3, std::min(image.width, image.height) / 32);
    InkBox box{image.width, image.height, -1, -1};
    for (int y = inset; y < image.height - inset; ++y)
        for (int x = inset; x < image.width - inset; ++x) {
            const std::uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
            if (p >> 24 != 255 || blindplay::Brightness(p) * 10 >= fill * 6) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    return box;
}

std::string StemOf(const std::string& path)
{
    const size_t slash = path.rfind('/') + 1;
    return path.substr(slash, path.rfind('.') - slash);
}

TEST(ComicPictureWordsRead, EachPictureIsCaptionedInWords)
{
    for (const PagePicture& picture : kPictures)
        EXPECT_EQ(placeholder_roles::PanelCaption(StemOf(picture.path)), picture.caption) << picture.path;
}

TEST(ComicPictureWordsRead, EachCaptionsLettersReadAtTheSizeThePageDrawsIt)
{
    for (const PagePicture& picture : kPictures) {
        const platform::ArgbImage image = testsupport::ContentPicture(picture.path);
        ASSERT_GT(image.width, 0) << picture.path;
        const InkBox box = LettersOf(image);
        ASSERT_GT(box.Width(), 0) << picture.path << " carries no words";
        const float tall = box.Height() * static_cast<float>(picture.drawnHeight) / image.height;
        const float wide = box.Width() * static_cast<float>(picture.drawnWidth) / image.width;
        const auto letters = static_cast<float>(std::string(picture.caption).size());
        EXPECT_GE(tall, 10.0f) << picture.path << ": its letters are too low on screen";
        EXPECT_GE(wide / letters, 4.5f) << picture.path << ": its letters are too narrow on screen";
    }
}

} // namespace
