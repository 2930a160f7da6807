// No picture of the demo's rooms, room animations, close-ups and puzzles is drawn with a raw file
// name on it: lights, shadows and effects
// carry no words, and the things drawn carry words made from their names.
#include "blind-play/PlaceholderArtRun.h"
#include "support/TempDir.h"
#include "tools/content/PlaceholderRoles.h"
#include "tools/content/TextureManifest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using placeholder_roles::Role;

const std::string kSource = QUENLITH_SOURCE_DIR;

// The puzzle pictures players met with a raw name over them.
const std::set<std::string> kMetInPuzzles = {
    "images/Minigames/FindTheCounterfeit/imgcup.png",
    "images/Minigames/MailSorting/breloki.png",
    "images/Minigames/TubePuzzle/topShadow.png",
    "images/Minigames/TubePuzzle/bottomShadow.png",
};

bool PuzzlePiece(const std::string& path) { return path.rfind("images/Minigames/", 0) == 0; }

bool InRoomsOrCloseUps(const std::string& path)
{
    return path.rfind("Scenes/", 0) == 0 || path.rfind("images/AnimatedBGs/", 0) == 0 ||
           path.rfind("images/Insets/", 0) == 0 || kMetInPuzzles.contains(path) || PuzzlePiece(path);
}

// The words a picture is written with in place of its name: a "name" mark's, or the label of a
// "centre" mark, which the maker writes on a picture laid off its middle.
std::map<std::string, std::string> NameMarks()
{
    std::map<std::string, std::string> names;
    std::ifstream in(kSource + "/tools/content/demo/ArtMarks.csv");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("name,", 0) == 0) {
            const size_t comma = line.find(',', 5);
            names[line.substr(5, comma - 5)] = line.substr(comma + 1);
        } else if (line.rfind("centre,", 0) == 0) {
            const size_t comma = line.find(',', 7), label = line.rfind(',');
            if (label + 1 < line.size()) names[line.substr(7, comma - 7)] = line.substr(label + 1);
        }
    return names;
}

// A file name, not words: underscores, digits, a capital inside a word, a lone letter, a cut or
// glued word of a file name ("wask", "fwd", "animation"), or one of the names met. A
// puzzle piece may carry numbers standing as words of their own (a tile's place, a bottle's share),
// but no digit glued to a word, no lone letter and no words run together.
bool RawId(const std::string& text, bool piece)
{
    static const std::regex raw("[_0-9]|[a-z][A-Z]|(^| )[A-Za-z]( |$)|^(imgcup|breloki)$|"
                                "\\b(animation|wask|fwd)\\b");
    static const std::regex rawPiece("_|[a-z][A-Z]|[A-Za-z][0-9]|[0-9][A-Za-z]|(^| )[A-Za-z]( |$)|"
                                     "puzzlecoin|trunkcoin|photopuzzle|fishingrod|endofrope|knotlock|"
                                     "ropesegment|slidernote|msitem|^(imgcup|breloki)$");
    return std::regex_search(text, piece ? rawPiece : raw);
}

TEST(RawNamesDrawn, NoPictureOfTheRoomsCloseUpsOrMetPuzzlesReadsAsAFileName)
{
    std::vector<placeholder_roles::Rule> rules;
    ASSERT_TRUE(placeholder_roles::Read(kSource + "/tools/content/demo/PlaceholderRoles.csv", rules));
    const auto marks = NameMarks();
    std::vector<std::string> labelled;
    int looked = 0;
    for (const char* manifest : {"/anims/registry/TextureManifest.csv", "/tools/content/demo/SceneArt.csv"}) {
        std::vector<texture_manifest::Row> rows;
        ASSERT_TRUE(texture_manifest::Read(kSource + manifest, rows)) << manifest;
        for (const auto& row : rows) {
            if (!InRoomsOrCloseUps(row.path)) continue;
            ++looked;
            if (!placeholder_roles::WritesName(placeholder_roles::RoleOf(rules, row.path))) continue;
            const auto mark = marks.find(row.path);
            const std::string text = mark != marks.end() ? mark->second : placeholder_roles::ShownName(row.path);
            if (RawId(text, PuzzlePiece(row.path))) labelled.push_back(row.path + " reads \"" + text + "\"");
        }
    }
    EXPECT_GT(looked, 200);
    EXPECT_THAT(labelled, testing::IsEmpty());
}

// The bonus wallpapers are written with their rooms' words, the title's with what it shows.
TEST(RawNamesDrawn, NoBonusWallpaperReadsAsAFileName)
{
    const auto marks = NameMarks();
    std::vector<texture_manifest::Row> rows;
    ASSERT_TRUE(texture_manifest::Read(kSource + "/tools/content/demo/WallpaperArt.csv", rows));
    std::vector<std::string> labelled;
    for (const auto& row : rows) {
        const auto mark = marks.find(row.path);
        const std::string text = mark != marks.end() ? mark->second : placeholder_roles::ShownName(row.path);
        if (RawId(text, false) || text.find("menu") != std::string::npos)
            labelled.push_back(row.path + " reads \"" + text + "\"");
    }
    EXPECT_EQ(rows.size(), 29u);
    EXPECT_THAT(labelled, testing::IsEmpty());
}

// A thing lying in a room is written inside its rim, a third narrower than the picture: its words
// fit there at the placeholder font's width of about 7 pixels a letter (the mail-slot key's did not).
TEST(RawNamesDrawn, TheMailSlotKeysWordsFitInsideItsRim)
{
    const std::string path = "Scenes/ForecastleWellDeck_4/it_mailslotkey.png";
    const auto marks = NameMarks();
    const auto mark = marks.find(path);
    const std::string text = mark != marks.end() ? mark->second : placeholder_roles::ShownName(path);
    int width = 0;
    std::ifstream in(kSource + "/tools/content/demo/campaign/Objects.csv");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("ForecastleWellDeck_4,it_mailslotkey,", 0) == 0)
            std::sscanf(line.c_str(), "ForecastleWellDeck_4,it_mailslotkey,%*d,%*d,%d", &width);
    ASSERT_GT(width, 0);
    EXPECT_LE(static_cast<int>(text.size()) * 7, width - width / 3) << "\"" << text << "\" is cut by the rim";
}

// The labels written under the holes of a puzzle's board (where the door handle's screws go).
TEST(RawNamesDrawn, NoHoleOfAPuzzleIsLabelledWithAFileName)
{
    std::ifstream in(kSource + "/tools/content/demo/ArtMarks.csv");
    std::vector<std::string> labelled;
    int holes = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("hole,images/Minigames/", 0) != 0) continue;
        ++holes;
        if (std::count(line.begin(), line.end(), ',') < 5) continue;
        if (RawId(line.substr(line.rfind(',') + 1), true)) labelled.push_back(line);
    }
    EXPECT_GT(holes, 5);
    EXPECT_THAT(labelled, testing::IsEmpty());
}

TEST(RawNamesDrawn, LightsShadowsAndEffectsCarryNoWords)
{
    std::vector<placeholder_roles::Rule> rules;
    ASSERT_TRUE(placeholder_roles::Read(kSource + "/tools/content/demo/PlaceholderRoles.csv", rules));
    for (const char* path : {"images/AnimatedBGs/CompassPlatform/CompassPlatform_light.png",
                             "images/AnimatedBGs/FirstClassBaggage/FCB_light_of_control_box_opened.png",
                             "images/AnimatedBGs/Steambaths/SB_effect4.png",
                             "images/Minigames/TubePuzzle/topShadow.png", "images/Minigames/MailSorting/breloki.png"})
        EXPECT_FALSE(placeholder_roles::WritesName(placeholder_roles::RoleOf(rules, path))) << path;
    EXPECT_EQ(placeholder_roles::RoleOf(rules, "images/AnimatedBGs/Steambaths/SB_effect4.png"), Role::Glow);
}

// The placeholder maker's picture of one close-up part, with a "name" mark when one is given.
std::string MadePicture(const testsupport::TempDir& dir, const std::string& name, const std::string& path)
{
    static int made = 0;
    const std::string folder = dir.Str() + "/art-" + std::to_string(++made);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/manifest.csv") << path << ",200,120,sized,drawn,1\n";
    std::ofstream(folder + "/marks.csv") << (name.empty() ? "" : "name," + path + "," + name + "\n");
    const testsupport::ToolRun run = blindplay::MakePlaceholderArt(folder);
    EXPECT_EQ(run.status, 0) << run.out;
    return blindplay::FileBytes(folder + "/out/" + path);
}

TEST(RawNamesDrawn, TheMakerWritesACloseUpsPartInWords)
{
    const testsupport::TempDir dir;
    const std::string path = "images/Insets/References/FCPS_Safe/safe_gloves.png";
    const std::string made = MadePicture(dir, "", path);
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made, MadePicture(dir, "safe gloves", path));
    EXPECT_NE(made, MadePicture(dir, "FCPS_Safe", path));
}

} // namespace
