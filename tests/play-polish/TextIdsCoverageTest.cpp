// Every text id the program and the demo's scene data name has words in the built demo's text
// table, and every tutorial the program posts has a place in the demo's tutorial file: the ids are
// read from the sources (keys written out, remarks, tutorials, texts asked for by id and group), from
// the game data's scripts (remarks, puzzles at their levels, tutorials), from the scenes' task cards
// and the dialogs, each puzzle's hint line for every level the game data holds, and every item's
// tool tip.
#include "anims/registry/Folders.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/StoryRules.h"
#include "game/scene/TutorialCore.h"
#include "support/DemoContentTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace ISpy;

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The matches refer into the text: it must outlive them.
std::vector<std::smatch> AllMatches(const std::string& text, const std::regex& pattern)
{
    std::vector<std::smatch> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        out.push_back(*it);
    return out;
}

// What must have words ("Group.Id" keys) and what must have a tutorial box, each with where it is
// named.
class NamedIds {
public:
    void Key(const std::string& group, const std::string& id, const std::string& where)
    {
        keys.emplace(group + "." + id, where);
    }
    void Tutorial(const std::string& name, const std::string& where)
    {
        tutorials.emplace(name, where);
        Key("Texts", name, where);
    }
    std::multimap<std::string, std::string> keys, tutorials;
};

class TextIdsCoverageTest : public testsupport::DemoContentTest {
protected:
    static std::vector<fs::path> Sources()
    {
        std::vector<fs::path> files;
        for (const char* folder : {"game", "anims", "families", "catalogue", "app", "state"})
            for (const auto& entry : fs::recursive_directory_iterator(fs::path(QUENLITH_SOURCE_DIR) / folder)) {
                const std::string ext = entry.path().extension().string();
                if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
            }
        return files;
    }

    // Keys written out whole (a literal that code extends with "+" is a prefix, not a key); texts
    // asked for by id and group; remarks; the tutorials posted by name.
    static void ScanSource(const fs::path& file, NamedIds& ids)
    {
        static const std::regex key(R"(L?"(Texts|TEXTS|UI|Dialogs|Characters)\.([A-Za-z0-9_]+)\"(?!\s*\+))");
        static const std::regex byGroup(R"re(GetText\(L"(\w+)",\s*L"(\w+)"\))re");
        static const std::regex remark(R"((?:->|\s)Remark\(([^;]*)\);|kEntryRemark\[\]\s*=\s*("\w+"))");
        static const std::regex tutorial(
            R"(ShowTutorial,|RevealButton\(|PostTutorial\(|shownEntry =|k\w*Tutorial\w* =)");
        static const std::regex literal(R"re("(\w*)")re");
        static const std::regex tutorialName(R"re("([A-Z][a-z0-9]+(?:[A-Z][A-Za-z0-9]*)+)")re");
        const std::string text = ReadAll(file);
        const std::string where = fs::relative(file, QUENLITH_SOURCE_DIR).string();
        for (const auto& m : AllMatches(text, key))
            ids.Key(m[1], m[2], where);
        for (const auto& m : AllMatches(text, byGroup))
            ids.Key(m[2], m[1], where);
        for (const auto& m : AllMatches(text, remark)) {
            const std::string args = m[1].matched ? m[1].str() : m[2].str();
            for (const auto& l : AllMatches(args, literal))
                if (!l[1].str().empty() && !std::regex_search(args, std::regex('"' + l[1].str() + "\"\\s*\\+")))
                    ids.Key("Texts", l[1], where);
        }
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (std::regex_search(line, tutorial))
                for (const auto& t : AllMatches(line, tutorialName))
                    ids.Tutorial(t[1], where);
    }

    // The scripts of the built game data: remarks (kind 12), puzzles (kind 15) and tutorials (34).
    static void ScanGameData(NamedIds& ids)
    {
        const std::string data = ReadAll(QUENLITH_BINARY_DIR "/gamedata.xml");
        static const std::regex action(R"re(<action kind="(12|15|34)" name="([^"]+)")re");
        for (const auto& m : AllMatches(data, action)) {
            const std::string kind = m[1], name = m[2];
            if (kind == "12") ids.Key("Texts", name, "gamedata.xml remark");
            if (kind == "34") ids.Tutorial(name, "gamedata.xml script");
            if (kind != "15") continue;
            const std::vector<std::string> parts = Core::Split(name, "-", -1);
            if (parts.size() == 3) ids.Key("Texts", parts[0] + "_hint_" + parts[2], "gamedata.xml puzzle " + name);
        }
        // Every puzzle's hint line for every level of the game data (a puzzle without levels has 0).
        static const std::regex levels(R"re(<(\w+)Levels>([\s\S]*?)</\1Levels>)re"), levelTag("<level\\b");
        std::map<std::string, int> counts;
        for (const auto& m : AllMatches(data, levels))
            counts[m[1]] = static_cast<int>(
                std::distance(std::sregex_iterator(m[2].first, m[2].second, levelTag), std::sregex_iterator()));
        for (const std::string& puzzle : Anims::MinigamesList::GetRegisteredKeys())
            for (int level = 0; level < std::max(1, counts[puzzle]); ++level)
                ids.Key("Texts", puzzle + "_hint_" + std::to_string(level), "the hint wheel in " + puzzle);
    }

    // The scenes' task cards, the dialogs' lines and speakers, the tutorials of the story's rules.
    static void ScanScenes(NamedIds& ids)
    {
        static const std::regex caption(R"(<caption>(\w+)\.(\w+)</caption>)");
        for (const auto& entry : fs::recursive_directory_iterator(testsupport::kDemoContent + "/Scenes")) {
            const std::string file = entry.path().filename().string();
            if (file.find("(data).xml") == std::string::npos) continue;
            const std::string data = ReadAll(entry.path());
            for (const auto& m : AllMatches(data, caption))
                ids.Key(m[1], m[2], file);
            const std::string scene = entry.path().parent_path().filename().string();
            if (const ISpy::TeachingSceneRule* rule = ISpy::FindTeachingScene(scene)) {
                ids.Tutorial(rule->startTutorial, scene);
                ids.Tutorial(rule->hintTutorial, scene);
            }
            if (const char* tutorial = ISpy::CompletedIconTutorial(scene)) ids.Tutorial(tutorial, scene);
        }
        static const std::regex line(R"re(<line [^>]*speaker="(\w+)" text="(\w+)\.(\w+)")re");
        const std::string dialogs = ReadAll(testsupport::kDemoContent + "/data/Dialogs.xml");
        for (const auto& m : AllMatches(dialogs, line)) {
            ids.Key("Dialogs", m[3], "Dialogs.xml");
            if (m[1] != "PLAYER") ids.Key("Characters", m[1], "Dialogs.xml");
        }
    }

    // Every item picture the inventory can make shows its name as a tool tip ("Texts." + its id).
    static void ScanItems(NamedIds& ids)
    {
        (void)Anims::Items::Create(""); // a folder registers on its first lookup
        for (const std::string& item : Anims::Items::GetRegisteredKeys())
            if (item != "ItemBase") ids.Key("Texts", item, "the inventory's tool tip");
    }

    static NamedIds Everything()
    {
        NamedIds ids;
        for (const fs::path& file : Sources())
            ScanSource(file, ids);
        ScanGameData(ids);
        ScanScenes(ids);
        ScanItems(ids);
        return ids;
    }
};

TEST_F(TextIdsCoverageTest, EveryNamedIdHasWords)
{
    const NamedIds ids = Everything();
    ASSERT_GT(ids.keys.size(), 200u);
    std::set<std::string> missing;
    for (const auto& [key, where] : ids.keys)
        if (Core::GetTextRecord(Core::Utf8ToWide(key)).id.empty()) missing.insert(key + " (" + where + ")");
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(TextIdsCoverageTest, EveryPostedTutorialHasABox)
{
    const NamedIds ids = Everything();
    ASSERT_GE(ids.tutorials.size(), 12u);
    std::set<std::string> missing;
    for (const auto& [name, where] : ids.tutorials)
        if (!CTutorialCore::HasEntry(Core::Utf8ToWide(name))) missing.insert(name + " (" + where + ")");
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
