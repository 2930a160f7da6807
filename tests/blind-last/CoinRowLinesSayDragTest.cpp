// The coin row moves a pair only by a drag (a click lifts nothing), so its every line says drag:
// the opening lines and the hint wheel's lines never tell the player to click.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

TEST(CoinRowLinesSayDrag, EveryCoinRowLineSaysDragNeverClick)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR) + "/content/data/puzzletexts.xml");
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::regex line(R"re(<t ID="Texts\.(coinpuzzle_(entry|hint)\w*)" Text="([^"]*)")re");
    int lines = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), line); it != std::sregex_iterator(); ++it) {
        const std::string id = (*it)[1].str(), words = (*it)[3].str();
        EXPECT_EQ(words.find("lick"), std::string::npos) << id << " says click: " << words;
        EXPECT_TRUE(words.find("Drag") != std::string::npos || words.find("drag") != std::string::npos)
            << id << " does not say drag: " << words;
        ++lines;
    }
    EXPECT_EQ(lines, 4) << "two opening lines and two hint lines";
}

TEST(CoinRowLinesSayDrag, TheFirstHintNamesThePairAndWhereItGoes)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR) + "/content/data/puzzletexts.xml");
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(xml.find("<t ID=\"Texts.coinpuzzle_hint_0\" Text=\"Drag two neighbouring coins at once into two free "
                       "places side by side."),
              std::string::npos);
}

} // namespace
