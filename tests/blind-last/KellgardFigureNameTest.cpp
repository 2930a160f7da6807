// Professor Kellgard's figure in the smoke room bears his name as his lines name him, in an ink
// that reads on his coat: it read "kellgard", dark on dark, like a file's name.
#include "support/ContentPicture.h"

#include <gtest/gtest.h>
#include <fstream>
#include <string>

namespace {

std::string RowAfter(const std::string& file, const std::string& start)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR) + "/" + file);
    EXPECT_TRUE(in) << file;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) return line.substr(start.size());
    return {};
}

TEST(KellgardFigureNameTest, TheFigureBearsTheNameHisLinesShow)
{
    const std::string shown = RowAfter("tools/content/demo/campaign/Characters.csv", "PROFESSORKELLGARDSCENE,");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(RowAfter("tools/content/demo/ArtMarks.csv", "figure,Scenes/SmokeRoom_6/background.png,715,562,130,206,"),
              shown);
}

TEST(KellgardFigureNameTest, TheNameReadsLightOnTheCoat)
{
    const platform::ArgbImage room = testsupport::ContentPicture("Scenes/SmokeRoom_6/background.png");
    ASSERT_EQ(room.width, 1024);
    int light = 0;
    for (int y = 562; y < 562 + 206; ++y)
        for (int x = 715; x < 715 + 130; ++x) {
            const std::uint32_t p = room.pixels[static_cast<std::size_t>(y) * room.width + x];
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            light += r > 200 && g > 190 && b > 160 && r - b > 20 ? 1 : 0; // a pale warm ink, not the room's cyan
        }
    EXPECT_GT(light, 60) << "no light name on the figure's coat";
}

} // namespace
