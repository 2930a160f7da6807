// The pointer the game draws itself is a plain arrow, and a carried thing (in the inventory row and
// on the pointer while held) is a rimmed card that reads what it is.
#include "platform/ImageCodec.h"
#include "support/DemoContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

platform::ArgbImage LoadPicture(const std::string& path)
{
    std::ifstream in(testsupport::kDemoContent + "/" + path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    platform::ArgbImage image;
    EXPECT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image)) << path;
    return image;
}

std::uint32_t PixelAt(const platform::ArgbImage& image, float u, float v)
{
    if (image.width <= 0 || image.height <= 0) return 0;
    const int x = std::min(image.width - 1, static_cast<int>(u * image.width));
    const int y = std::min(image.height - 1, static_cast<int>(v * image.height));
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

// An arrow leaves the picture's top right and bottom left corners clear, where a card is opaque;
// the plain pointer's tip is its top left corner, where the pointer points.
TEST(PointerPictures, EachPointerIsAnArrow)
{
    for (const char* path : {"images/cursor.png", "images/cursorHand1.png", "images/cursorHand2.png",
                             "images/cursorGlass.png", "images/cursorGlassSmall.png", "images/cursorHand1Small.png"}) {
        const platform::ArgbImage image = LoadPicture(path);
        EXPECT_EQ(PixelAt(image, 0.95f, 0.05f) >> 24, 0u) << path << ": the top right is not clear";
        EXPECT_EQ(PixelAt(image, 0.05f, 0.98f) >> 24, 0u) << path << ": the bottom left is not clear";
    }
    EXPECT_EQ(PixelAt(LoadPicture("images/cursor.png"), 0.02f, 0.05f) >> 24, 0xFFu) << "no tip at the top left";
}

// The row's things are told apart at a glance: each card's name is written across its middle band.
TEST(PointerPictures, ACarriedThingReadsItsName)
{
    for (const char* path : {"images/Items/screwdriver.png", "images/Items/axe.png", "images/Items/binoculars.png"}) {
        const platform::ArgbImage image = LoadPicture(path);
        const std::uint32_t fill = PixelAt(image, 0.5f, 0.5f);
        int inked = 0;
        for (float u = 0.3f; u <= 0.7f; u += 0.02f)
            for (float v = 0.42f; v <= 0.58f; v += 0.02f)
                if (PixelAt(image, u, v) != fill) ++inked;
        EXPECT_GT(inked, 0) << path << ": no name across the middle";
    }
}

} // namespace
