// A picture in a close-up that takes no click writes no word on itself: the chair beside the
// professor's box read "chair" like every thing the player may click, and a click on it did nothing.
#include "support/WordsRun.h"

#include <gtest/gtest.h>

TEST(SceneryWritesNoWord, PicturesThatTakeNoClickAreNotNamed)
{
    for (const char* path : {"images/Insets/References/SB_WoodenPanel/chair.png"})
        EXPECT_EQ(blindlast::WrittenWords(path), "") << path;
}
