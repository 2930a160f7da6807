// The things drawn in the rooms read as words a player has met, never as file names: a cabin object
// once read "trunklock" and the well deck's lower lock "tilelock a"; the dark engine room's lamp read
// "lantern" where its remark and task card say "lamp" (chapter 3 holds the lantern). Each content
// picture is checked as drawn: the maker's picture for its words, byte for byte. The close-ups'
// pictures read as words too (the tile locks' plate once read "toplock").
#include "support/WordsRun.h"
#include "support/TempDir.h"
#include "tools/content/PlaceholderRoles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kContent = std::string(QUENLITH_BINARY_DIR) + "/content";

// The words of a text, lower case; a possessive's "'s" ("captain's") and an apostrophe after a
// plural ("ships'") belong to the word before them.
std::vector<std::string> WordsOf(const std::string& text)
{
    std::vector<std::string> words(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if (std::isalpha(c)) {
            words.back() += static_cast<char>(std::tolower(c));
        } else if (c == '\'' && !words.back().empty()) {
            if (i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'S')) ++i;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// Every word of the texts the program shows: the content's texts, remarks, names and lines.
std::set<std::string> ShownWords()
{
    std::set<std::string> words;
    static const std::regex text("Text=\"([^\"]*)\"");
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/data")) {
        if (entry.path().extension() != ".xml") continue;
        std::stringstream all;
        all << std::ifstream(entry.path()).rdbuf();
        const std::string xml = all.str();
        for (std::sregex_iterator it(xml.begin(), xml.end(), text), end; it != end; ++it)
            for (const std::string& word : WordsOf((*it)[1].str()))
                words.insert(word);
    }
    return words;
}

// The things clicked or found in the rooms: their pictures in the content's scene folders.
std::vector<std::string> RoomThings()
{
    std::vector<std::string> paths;
    for (const auto& room : std::filesystem::directory_iterator(kContent + "/Scenes"))
        for (const auto& picture : std::filesystem::directory_iterator(room.path())) {
            const std::string file = picture.path().filename().string();
            if (picture.path().extension() == ".png" && (file.rfind("it_", 0) == 0 || file.rfind("im_", 0) == 0))
                paths.push_back("Scenes/" + room.path().filename().string() + "/" + file);
        }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The pictures of the close-ups and room animations that carry words, as the maker draws them.
std::vector<std::string> WordedPictures()
{
    std::vector<placeholder_roles::Rule> rules;
    EXPECT_TRUE(
        placeholder_roles::Read(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/PlaceholderRoles.csv", rules));
    std::vector<std::string> paths;
    for (const char* folder : {"images/Insets", "images/AnimatedBGs"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent + "/" + folder)) {
            if (entry.path().extension() != ".png") continue;
            const std::string path = std::filesystem::relative(entry.path(), kContent).string();
            if (placeholder_roles::WritesName(placeholder_roles::RoleOf(rules, path))) paths.push_back(path);
        }
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(WordsRoomThings, NoThingReadsAsGluedWordsOrALoneLetter)
{
    const std::set<std::string> shown = ShownWords();
    ASSERT_GT(shown.size(), 500u);
    const auto known = [&](const std::string& w) { return shown.contains(w); };
    // Two words the game shows, run together ("trunk" "lock"): a file name's glued id.
    const auto glued = [&](const std::string& w) {
        if (known(w)) return false;
        for (size_t cut = 3; cut + 3 <= w.size(); ++cut)
            if (known(w.substr(0, cut)) && known(w.substr(cut))) return true;
        return false;
    };
    // Words of their own that no text happens to show.
    const std::set<std::string> ownWords = {"headset"};
    std::vector<std::string> raw;
    std::vector<std::string> pictures = RoomThings();
    ASSERT_GT(pictures.size(), 60u);
    const std::vector<std::string> worded = WordedPictures();
    ASSERT_GT(worded.size(), 80u);
    pictures.insert(pictures.end(), worded.begin(), worded.end());
    for (const std::string& path : pictures) {
        const std::string words = blindlast::WrittenWords(path);
        for (const std::string& word : WordsOf(words))
            if (word.size() == 1 || (glued(word) && !ownWords.contains(word)))
                raw.push_back(path + " reads \"" + words + "\"");
    }
    EXPECT_THAT(raw, testing::IsEmpty());
}

struct Thing {
    const char* path;
    int width, height;
    const char* words;
};

constexpr Thing kThings[] = {
    {"Scenes/ThirdClassCabin_2/it_trunklock.png", 130, 90, "trunk lock"},
    {"Scenes/ForecastleWellDeck_4/it_tilelockA.png", 130, 90, "lower tile lock"},
    {"Scenes/ForecastleWellDeck_4/it_tilelock.png", 130, 90, "upper tile lock"},
    {"Scenes/ReciprocatingEngineRoom_1/it_lantern.png", 64, 110, "lamp"},
};

class WordsRoomThingDrawnTest : public testing::TestWithParam<Thing> {};

TEST_P(WordsRoomThingDrawnTest, TheContentsPictureReadsItsWords)
{
    const Thing& thing = GetParam();
    testsupport::TempDir dir;
    const std::string folder = dir.Str() + "/art";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/manifest.csv")
        << thing.path << "," << thing.width << "," << thing.height << ",sized,chosen,2\n";
    std::ofstream(folder + "/marks.csv") << "name," << thing.path << "," << thing.words << "\n";
    const testsupport::ToolRun run = blindlast::MakePlaceholderArt(folder);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string made = blindlast::FileBytes(folder + "/out/" + thing.path);
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(blindlast::ContentBytes(thing.path) == made)
        << thing.path << " does not read \"" << thing.words << "\"";
}

INSTANTIATE_TEST_SUITE_P(Things, WordsRoomThingDrawnTest, testing::ValuesIn(kThings), [](const auto& info) {
    std::string name = std::filesystem::path(info.param.path).stem().string() + "_" +
                       std::filesystem::path(info.param.path).parent_path().filename().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
