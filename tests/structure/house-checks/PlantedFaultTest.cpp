// The house checks read the game's folders from the one floor table (tools/checks/floors.sh): a
// fault planted in any folder of the table, in a copy of the tree, fails each check naming it.
#include "support/CheckRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QUENLITH_SOURCE_DIR;

// A top folder of the table and its first floor, where a planted file stands on a floor.
struct ProductFolder {
    std::string top;   // "families"
    std::string floor; // "families/ambience/"
};

// The folders of the table in tools/checks/floors.sh, each top folder once.
std::vector<ProductFolder> ProductFolders()
{
    std::ifstream in(kSource / "tools/checks/floors.sh");
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    const std::size_t start = script.find('\n', script.find("read -r -d '' layers")) + 1;
    const std::size_t end = script.find("\nEOF", start);
    std::vector<ProductFolder> folders;
    std::istringstream rows(script.substr(start, end - start));
    for (std::string row; std::getline(rows, row);) {
        std::istringstream words(row);
        std::string name, floor;
        words >> name >> floor;
        const std::string top = floor.substr(0, floor.find('/'));
        if (folders.empty() || folders.back().top != top) folders.push_back({top, floor});
    }
    return folders;
}

bool IsSource(const fs::path& file)
{
    const std::string ext = file.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".c";
}

// What the checks read of the tree: the sources of the table's folders and the lists of known debts.
void CopyTree(const std::vector<ProductFolder>& folders, const fs::path& to)
{
    for (const ProductFolder& folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder.top)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            const fs::path copy = to / fs::relative(entry.path(), kSource);
            fs::create_directories(copy.parent_path());
            fs::copy_file(entry.path(), copy);
        }
    fs::create_directories(to / "tools/checks");
    for (const char* known : {"tools/checks/known-back-arrows.txt", "tools/checks/known-namespace-strays.txt"})
        fs::copy_file(kSource / known, to / known);
}

const char* const kChecks[] = {"check-layers.sh", "check-namespaces.sh", "check-wide-copies.sh", "check-xml-entry.sh"};

testsupport::CheckRun RunHouseCheck(const std::string& check, const testsupport::TempDir& root)
{
    return testsupport::RunCheckScript("tools/checks/" + check, root.Str());
}

// A planted file and what its check says of it.
struct Plant {
    std::string check;
    std::string file;
    std::string source;
    std::string named;
};

// The namespace each floor of the game declares its names in, by the first floor of its top folder
// (the engine's folders and the shell have none of their own to keep).
std::string FloorNamespace(const ProductFolder& folder)
{
    static const std::pair<const char*, const char*> kNamespaces[] = {{"state/", "State"},
                                                                      {"anims/registry/", "Anims"},
                                                                      {"game/minigames/", "Minigames"},
                                                                      {"families/ambience/", "Anims"},
                                                                      {"catalogue/", "Anims"}};
    for (const auto& [floor, name] : kNamespaces)
        if (folder.floor == floor) return name;
    return "";
}

// One fault of each check in the folder's first floor.
std::vector<Plant> PlantsIn(const ProductFolder& folder)
{
    const std::string at = folder.floor + "Planted";
    std::vector<Plant> plants;
    // The engine's namespace is core2/'s own: anywhere else it is a stray.
    if (folder.top != "core2")
        plants.push_back({"check-namespaces.sh", at + "Stray.h",
                          "#pragma once\nnamespace Core {\nclass CStray {};\n}\n",
                          at + "Stray.h: declares namespace Core outside core2/"});
    // A floor with a namespace of its own holds no class at file scope.
    if (const std::string name = FloorNamespace(folder); !name.empty())
        plants.push_back({"check-namespaces.sh", at + "Loose.h", "#pragma once\nclass CLoose {};\n",
                          at + "Loose.h: declares at file scope, outside namespace " + name});
    plants.push_back({"check-wide-copies.sh", at + "Wide.cpp",
                      "void F(const std::string& s)\n{\n    const std::wstring w(s.begin(), s.end());\n}\n",
                      at + "Wide.cpp:3: wide string built from iterators"});
    plants.push_back({"check-xml-entry.sh", at + "Xml.cpp",
                      "#include <tinyxml.h>\nvoid F(TiXmlDocument& doc) { doc.Parse(\"<a/>\"); }\n",
                      at + "Xml.cpp: 2:"});
    // Three units that reach each other, one of them through its source file.
    const std::string a = at + "LoopA", b = at + "LoopB", c = at + "LoopC";
    plants.push_back({"check-layers.sh", a + ".h", "#pragma once\n#include \"" + b + ".h\"\n",
                      "include loop: " + a + " -> " + b + " -> " + c + " -> " + a});
    plants.push_back({"check-layers.sh", b + ".h", "#pragma once\n", ""});
    plants.push_back({"check-layers.sh", b + ".cpp", "#include \"" + b + ".h\"\n#include \"" + c + ".h\"\n", ""});
    plants.push_back({"check-layers.sh", c + ".h", "#pragma once\n#include \"" + a + ".h\"\n", ""});
    return plants;
}

class PlantedFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folders = ProductFolders();
        CopyTree(m_folders, m_copy.Path());
    }

    std::vector<ProductFolder> m_folders;
    testsupport::TempDir m_copy;
};

TEST_F(PlantedFaultTest, TheTableNamesTheFoldersOnBothSidesOfTheGame)
{
    std::vector<std::string> tops;
    for (const ProductFolder& folder : m_folders)
        tops.push_back(folder.top);
    for (const char* top : {"platform", "core2", "state", "anims", "game", "families", "catalogue", "app"})
        EXPECT_NE(std::find(tops.begin(), tops.end(), top), tops.end()) << top;
}

TEST_F(PlantedFaultTest, TheCopyPassesEveryCheck)
{
    for (const char* check : kChecks) {
        const testsupport::CheckRun run = RunHouseCheck(check, m_copy);
        EXPECT_EQ(run.status, 0) << check << "\n" << run.output;
    }
}

TEST_F(PlantedFaultTest, AFaultInEveryFolderFailsItsCheck)
{
    std::vector<Plant> plants;
    for (const ProductFolder& folder : m_folders)
        for (Plant& plant : PlantsIn(folder))
            plants.push_back(std::move(plant));
    for (const Plant& plant : plants)
        m_copy.Write(plant.file, plant.source);
    for (const char* check : kChecks) {
        const testsupport::CheckRun run = RunHouseCheck(check, m_copy);
        EXPECT_EQ(run.status, 1) << check << "\n" << run.output;
        for (const Plant& plant : plants)
            if (plant.check == check && !plant.named.empty())
                EXPECT_NE(run.output.find(plant.named), std::string::npos) << check << " misses: " << plant.named;
    }
}

TEST_F(PlantedFaultTest, AProductFolderMissingFromTheTableFailsEveryCheck)
{
    // A new top folder of the game's sources that nobody added to the table: every check fails
    // naming it, where it would otherwise read none of its files. The folders beside the game
    // (its tests and tools, the build trees) stay out of the table and pass.
    m_copy.Write("harbour/Quay.cpp", "int Quay() { return 1; }\n");
    m_copy.Write("tests/quay/QuayTest.cpp", "int QuayTest() { return 1; }\n");
    m_copy.Write("build-quay/Generated.cpp", "int Generated() { return 1; }\n");
    for (const char* check : kChecks) {
        const testsupport::CheckRun run = RunHouseCheck(check, m_copy);
        EXPECT_EQ(run.status, 1) << check << "\n" << run.output;
        EXPECT_NE(run.output.find("harbour/: holds sources but is no folder of the floor table"), std::string::npos)
            << check << "\n"
            << run.output;
        EXPECT_EQ(run.output.find("tests/:"), std::string::npos) << check << "\n" << run.output;
        EXPECT_EQ(run.output.find("build-quay/:"), std::string::npos) << check << "\n" << run.output;
    }
}

} // namespace
