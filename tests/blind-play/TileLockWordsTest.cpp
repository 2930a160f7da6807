// The upper tile lock's order can be followed by sight: each of its five tiles is drawn with a word
// of its own, and the remark that gives the order lists the tiles by those same words, in the order
// the lock opens at (columns showing tiles 0, 1, 4, 2, 3).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

const std::string kTiles = "images/Insets/References/AWD_NauticalLock/tile";

// The words the placeholder maker writes on the tiles in place of their file names.
std::map<int, std::string> TileWords()
{
    std::map<int, std::string> words;
    std::ifstream in(QUENLITH_SOURCE_DIR "/tools/content/demo/ArtMarks.csv");
    const std::string prefix = "name," + kTiles;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) words[line[prefix.size()] - '0'] = line.substr(line.rfind(',') + 1);
    return words;
}

std::string OrderRemark()
{
    std::ifstream in(QUENLITH_SOURCE_DIR "/tools/content/demo/campaign/insets/Texts.csv");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("ins_tilelock_order,", 0) == 0) return line;
    return {};
}

TEST(TileLockWordsTest, EachTileReadsItsOwnWordAndTheRemarkListsThemInTheOpeningOrder)
{
    const std::map<int, std::string> words = TileWords();
    ASSERT_EQ(words.size(), 5u) << "not every tile is drawn with a word of its own";
    std::set<std::string> distinct;
    for (const auto& [tile, word] : words)
        distinct.insert(word);
    EXPECT_EQ(distinct.size(), 5u) << "two tiles read alike";
    const std::string remark = OrderRemark();
    ASSERT_FALSE(remark.empty());
    std::string order;
    for (int tile : std::array{0, 1, 4, 2, 3})
        order += (order.empty() ? "" : ", ") + words.at(tile);
    EXPECT_NE(remark.find(order), std::string::npos) << "the remark \"" << remark << "\" does not give " << order;
}

} // namespace
