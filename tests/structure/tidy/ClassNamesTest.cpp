// One class per name: a generated class is never named like its base or like any other class of
// the game, so that one search for a name finds one class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Scans the game's source folders line by line and checks that class names stay unique.
// ReadSources sorts what it finds into generated names with their bases and hand-written names,
// and the test then compares the two. Bases are kept as a set of spellings, so repeating the same
// pair leaves one entry while a second, different base leaves two.
struct Sources {
    std::map<std::string, std::set<std::string>> generated; // name -> its bases (a list may repeat a class)
    std::set<std::string> handWritten;
};

std::string Read(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Sources ReadSources()
{
    // X(CMenuLayout, Screens::CMenu) would give CMenuLayout and Screens::CMenu; the base keeps its
    // qualifier here.
    static const std::regex listed(R"(\bX\((C\w+),\s*([:\w]+))");
    static const std::regex declared(R"(QUENLITH_GENERATED_(?:CLASS|CLASS_STORES|LAYOUT)\((C\w+),\s*([:\w]+))");
    // The closing colon or brace must stand on the same line, so a forward declaration such as
    // class CMenu; is not counted.
    static const std::regex defined(R"(\b(?:class|struct)\s+(C\w+)(?:\s+final)?\s*[:{])");
    Sources out;
    for (const char* folder : {"platform", "core2", "state", "anims", "game", "families", "catalogue", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(QUENLITH_SOURCE_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::istringstream text(Read(entry.path()));
            for (std::string line; std::getline(text, line);) {
                std::smatch m;
                // The plain find spares most lines the much slower regex. A line adds at most one
                // class, and the generated forms are tried first.
                if (line.find("X(") != std::string::npos && std::regex_search(line, m, listed))
                    out.generated[m[1].str()].insert(m[2].str());
                else if (line.find("QUENLITH_GENERATED_") != std::string::npos && std::regex_search(line, m, declared))
                    out.generated[m[1].str()].insert(m[2].str());
                else if ((line.find("class ") != std::string::npos || line.find("struct ") != std::string::npos) &&
                         std::regex_search(line, m, defined))
                    out.handWritten.insert(m[1].str());
            }
        }
    return out;
}

// For Screens::CMenu the last colon is at 8, so the name starts at 9. Without a colon, npos + 1
// wraps to 0 and the whole name stays.
std::string Unqualified(const std::string& name) { return name.substr(name.rfind(':') + 1); }

TEST(ClassNames, NoGeneratedClassSharesANameWithAnotherClass)
{
    const Sources sources = ReadSources();
    // With no lists read, the loop below would pass without checking anything.
    ASSERT_GT(sources.generated.size(), 400u) << "the family lists were read";
    for (const auto& [name, bases] : sources.generated) {
        EXPECT_EQ(bases.size(), 1u) << name << " is generated twice";
        for (const std::string& base : bases)
            EXPECT_NE(name, Unqualified(base)) << name << " is named like its base";
        EXPECT_EQ(sources.handWritten.count(name), 0u) << name << " is named like a hand-written class";
    }
}

} // namespace
