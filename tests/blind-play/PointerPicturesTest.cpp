// The pointer the game draws itself is a plain arrow, and a carried thing (in the inventory row and
// on the pointer while held) is a rimmed card that reads what it is.
#include "support/ContentPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An arrow leaves the picture's top right and bottom left corners clear, where a card is opaque;
// the plain pointer's tip is its top left corner, where the pointer points.
TEST(PointerPictures, EachPointerIsAnArrow)
{
    for (const char* path : {"images/cursor.png", "images/cursorHand1.png", "images/cursorHand2.png",
                             "images/cursorGlass.png", "images/cursorGlassSmall.png", "images/cursorHand1Small.png"}) {
        const platform::ArgbImage image = testsupport::ContentPicture(path);
        EXPECT_EQ(testsupport::PictureAt(image, 0.95f, 0.05f) >> 24, 0u) << path << ": the top right is not clear";
        EXPECT_EQ(testsupport::PictureAt(image, 0.05f, 0.98f) >> 24, 0u) << path << ": the bottom left is not clear";
    }
    EXPECT_EQ(testsupport::PictureAt(testsupport::ContentPicture("images/cursor.png"), 0.02f, 0.05f) >> 24, 0xFFu)
        << "no tip at the top left";
}

// The row's things are told apart at a glance: each card's name is written across its middle band.
TEST(PointerPictures, ACarriedThingReadsItsName)
{
    for (const char* path : {"images/Items/screwdriver.png", "images/Items/axe.png", "images/Items/binoculars.png"}) {
        const platform::ArgbImage image = testsupport::ContentPicture(path);
        const std::uint32_t fill = testsupport::PictureAt(image, 0.5f, 0.5f);
        int inked = 0;
        for (float u = 0.3f; u <= 0.7f; u += 0.02f)
            for (float v = 0.42f; v <= 0.58f; v += 0.02f)
                if (testsupport::PictureAt(image, u, v) != fill) ++inked;
        EXPECT_GT(inked, 0) << path << ": no name across the middle";
    }
}

} // namespace
