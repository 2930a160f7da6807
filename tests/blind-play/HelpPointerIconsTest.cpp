// The help page explains the pointer by the two pictures beside its words: they are the tinted
// arrows the game's pointer shows (pale blue over a close-up, pale yellow over what can be taken),
// and the words name those colours, not a glass or a hand the player never sees.
#include "support/ContentPicture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The arrow's fill: the colour that most of the picture's opaque points away from its outline share.
std::uint32_t FillOf(const platform::ArgbImage& image)
{
    std::uint32_t best = 0;
    int bestCount = 0;
    for (float u = 0.02f; u < 1.0f; u += 0.04f)
        for (float v = 0.02f; v < 1.0f; v += 0.04f) {
            const std::uint32_t c = testsupport::PictureAt(image, u, v);
            if ((c >> 24) != 0xFFu || c == 0xFF101010u) continue;
            int count = 0;
            for (float s = 0.02f; s < 1.0f; s += 0.04f)
                for (float t = 0.02f; t < 1.0f; t += 0.04f)
                    if (testsupport::PictureAt(image, s, t) == c) ++count;
            if (count > bestCount) best = c, bestCount = count;
        }
    return best;
}

std::string HelpLine(const std::string& id)
{
    std::ifstream file(QUENLITH_SOURCE_DIR "/content/data/ui.xml");
    std::stringstream all;
    all << file.rdbuf();
    const std::string text = all.str();
    const auto at = text.find("ID=\"UI." + id + "\"");
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
}

struct HelpIcon {
    const char* icon;
    const char* pointer;
    const char* line;
    const char* colour;
};

class HelpPointerIconsTest : public testing::TestWithParam<HelpIcon> {};

TEST_P(HelpPointerIconsTest, TheIconIsThePointerItsWordsName)
{
    const HelpIcon& c = GetParam();
    const platform::ArgbImage icon = testsupport::ContentPicture(c.icon);
    EXPECT_EQ(testsupport::PictureAt(icon, 0.95f, 0.05f) >> 24, 0u)
        << c.icon << ": no arrow (its top right is not clear)";
    EXPECT_EQ(testsupport::PictureAt(icon, 0.05f, 0.98f) >> 24, 0u)
        << c.icon << ": no arrow (its bottom left is not clear)";
    EXPECT_EQ(FillOf(icon), FillOf(testsupport::ContentPicture(c.pointer)))
        << c.icon << " is not tinted as " << c.pointer;
    const std::string line = HelpLine(c.line);
    EXPECT_NE(line.find(c.colour), std::string::npos) << line;
    EXPECT_EQ(line.find("glass"), std::string::npos) << line;
    EXPECT_EQ(line.find("hand "), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    HelpPage, HelpPointerIconsTest,
    testing::Values(HelpIcon{"images/ui/mainmenu/dialog_win_glass.png", "images/cursorGlass.png", "HelpGlass", "blue"},
                    HelpIcon{"images/ui/mainmenu/dialog_win_hand.png", "images/cursorHand1.png", "HelpHand", "yellow"}),
    [](const testing::TestParamInfo<HelpIcon>& info) { return std::string(info.param.line).substr(4); });

} // namespace
