// The floors of the layer table as folders: each floor is a folder of its own, the generated
// classes stand under the game (anims/) or over it (families/, catalogue/), and a source that
// stands on no floor fails the check.
#include "support/CheckRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The floors of tools/checks/floors.sh (the layer check's table): (name, folder), lowest first.
std::vector<std::pair<std::string, std::string>> FloorsOfTheTable()
{
    std::ifstream in(QUENLITH_SOURCE_DIR "/tools/checks/floors.sh");
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    const std::size_t start = script.find('\n', script.find("read -r -d '' layers")) + 1;
    const std::size_t end = script.find("\nEOF", start);
    std::vector<std::pair<std::string, std::string>> floors;
    std::istringstream rows(script.substr(start, end - start));
    for (std::string row; std::getline(rows, row);) {
        std::istringstream words(row);
        std::string name, folder, more;
        words >> name >> folder;
        EXPECT_FALSE(words >> more) << name << " names more than one folder";
        floors.emplace_back(name, folder);
    }
    return floors;
}

TEST(FloorTable, EachFloorIsAFolderOfItsOwn)
{
    const auto floors = FloorsOfTheTable();
    ASSERT_GE(floors.size(), 19u);
    for (const auto& [name, folder] : floors) {
        EXPECT_EQ(folder.back(), '/') << name;
        for (const auto& [other, inside] : floors) {
            // The one nest: the window backend over the engine interface, platform/gl/ in platform/.
            if (other == name || inside == "platform/gl/") continue;
            EXPECT_NE(inside.rfind(folder, 0), 0u) << other << " (" << inside << ") lies in " << name;
        }
    }
}

// Under the game, the game, over it: a family derives from a game base, the catalogue registers
// the families, the shell makes the game.
void WriteFloorTree(const testsupport::TempDir& root)
{
    root.Write("core2/Sprite.h", "#include <vector>\n");
    root.Write("anims/registry/Generated.h", "#include \"core2/Sprite.h\"\n");
    root.Write("anims/controls/Button.h", "#include \"anims/registry/Generated.h\"\n");
    root.Write("game/minigames/PuzzleCore.h", "#include \"anims/controls/Button.h\"\n");
    root.Write("game/screens/Menu.h", "#include \"game/minigames/PuzzleCore.h\"\n");
    root.Write("families/minigames/PuzzleLayout.h", "#include \"game/minigames/PuzzleCore.h\"\n");
    root.Write("families/layouts/MenuLayout.h",
               "#include \"game/screens/Menu.h\"\n#include \"families/minigames/PuzzleLayout.h\"\n");
    root.Write("catalogue/Menus.cpp", "#include \"families/layouts/MenuLayout.h\"\n");
    root.Write("app/Application.cpp", "#include \"game/screens/Menu.h\"\n");
}

TEST(FloorTable, TheFoldersStandInTheirOrder)
{
    testsupport::TempDir root;
    WriteFloorTree(root);
    const testsupport::CheckRun sound = testsupport::RunCheckScript("tools/checks/check-layers.sh", root.Str());
    EXPECT_EQ(sound.status, 0) << sound.output;

    struct Case {
        const char* file;
        const char* includes;
        const char* named;
    };
    const Case cases[] = {
        // The game never reaches a family or the catalogue by a header.
        {"game/screens/Bad.cpp", "families/layouts/MenuLayout.h", "(game-screens may not include families-layouts)"},
        {"game/scene/Bad.cpp", "catalogue/Menus.h", "(game-scene may not include catalogue)"},
        // The floor under the game never reaches over it.
        {"anims/controls/Bad.h", "families/minigames/PuzzleLayout.h",
         "(anims-controls may not include families-minigames)"},
        {"anims/registry/Bad.h", "catalogue/Menus.h", "(anims-registry may not include catalogue)"},
        // Inside families/, the puzzle layouts stand under the screen layouts.
        {"families/minigames/Bad.h", "families/layouts/MenuLayout.h",
         "(families-minigames may not include families-layouts)"},
        // A family never reaches the catalogue that registers it.
        {"families/insets/Bad.h", "catalogue/Menus.h", "(families-insets may not include catalogue)"},
    };
    // One tree holds every wrong file: the check names each of them.
    testsupport::TempDir wrong;
    WriteFloorTree(wrong);
    for (const Case& c : cases)
        wrong.Write(c.file, std::string("#include \"") + c.includes + "\"\n");
    const testsupport::CheckRun run = testsupport::RunCheckScript("tools/checks/check-layers.sh", wrong.Str());
    EXPECT_EQ(run.status, 1);
    for (const Case& c : cases)
        EXPECT_NE(run.output.find(std::string(c.file) + ": includes " + c.includes + " " + c.named), std::string::npos)
            << c.file << "\n"
            << run.output;
}

TEST(FloorTable, ASourceOnNoFloorFails)
{
    // The folders that hold floors hold no loose sources: each would stand on no floor.
    testsupport::TempDir root;
    WriteFloorTree(root);
    const char* strays[] = {"anims/Stray.cpp", "game/Stray.cpp", "families/Stray.h"};
    for (const char* stray : strays)
        root.Write(stray, "#include \"core2/Sprite.h\"\n");
    const testsupport::CheckRun run = testsupport::RunCheckScript("tools/checks/check-layers.sh", root.Str());
    EXPECT_EQ(run.status, 1);
    for (const char* stray : strays)
        EXPECT_NE(run.output.find(std::string(stray) + ": stands on no floor"), std::string::npos) << run.output;
}

} // namespace
