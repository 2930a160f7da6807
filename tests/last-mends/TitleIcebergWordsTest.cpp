// The title's drifting icebergs are named in words: they read "iceberg1" and "iceberg2", like ids.
#include "support/PictureWords.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <string>

namespace {

class TitleIcebergWordsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TitleIcebergWordsTest, TheIcebergSaysWhatItIs)
{
    const std::string words = blindplay::WrittenWords(GetParam());
    EXPECT_EQ(words, "iceberg");
    EXPECT_TRUE(std::none_of(words.begin(), words.end(), [](unsigned char c) { return std::isdigit(c); }))
        << "the iceberg reads like an id: " << words;
}

INSTANTIATE_TEST_SUITE_P(Title, TitleIcebergWordsTest,
                         ::testing::Values("images/ui/mainmenu/iceberg1.png", "images/ui/mainmenu/iceberg2.png",
                                           "images/ui/mainmenu/iceberg3.png"));

} // namespace
