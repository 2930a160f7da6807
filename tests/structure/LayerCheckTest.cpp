// The layer check in tools/checks/check-layers.sh, run on the sources and on small fixture trees.
#include "support/CheckRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::CheckRun;

CheckRun RunCheck(const std::string& root) { return testsupport::RunCheckScript("tools/checks/check-layers.sh", root); }

// A small tree that keeps every rule, with comments and names that only look like system calls.
void WriteSoundTree(const testsupport::TempDir& root)
{
    root.Write("game/scene/Fine.cpp", "// std::exit(1) would skip the savers\n"
                                      "void OnExitRequest(); void F() { OnExitRequest(); }\n"
                                      "struct S { void Reopen(); }; void G(S& s) { s.Reopen(); }\n");
    root.Write("platform/File.cpp", "#include <cstdio>\nvoid F() { std::fopen(\"a\", \"r\"); }\n");
    root.Write("core2/Sprite.h", "#include \"platform/EngineInterface.h\"\n");
    root.Write("game/minigames/PuzzleCore.h", "#include \"core2/Sprite.h\"\n");
    root.Write("game/scene/Scene.h", "#include \"game/minigames/PuzzleCore.h\"\n"
                                     "#include \"anims/registry/Generated.h\"\n");
    root.Write("families/minigames/PuzzlePieces.h", "#include \"game/minigames/PuzzleCore.h\"\n");
    root.Write("anims/controls/Button.h", "#include \"core2/Sprite.h\"\n");
    root.Write("game/screens/Menu.h", "#include \"anims/controls/Button.h\"\n#include \"game/scene/Scene.h\"\n"
                                      "#include \"anims/registry/Catalogue.h\"\n");
    // The one exception: a screen layout derives from the game's screen, so it stands above it.
    root.Write("families/layouts/MenuLayout.h",
               "#include \"game/screens/Menu.h\"\n#include \"anims/controls/Button.h\"\n");
    root.Write("app/Application.cpp", "#include \"game/scene/Scene.h\"\n#include \"platform/gl/Window.h\"\n");
    // A test includes its own folder's fixture, the shared ones and the sources.
    root.Write("tests/support/Kit.h", "#include \"game/scene/Scene.h\"\n");
    root.Write("tests/alpha/AlphaFixture.h", "#include \"support/Kit.h\"\n");
    root.Write("tests/alpha/AlphaTest.cpp", "#include \"AlphaFixture.h\"\n#include \"alpha/AlphaFixture.h\"\n");
}

TEST(LayerCheck, TheSourcesKeepTheirLayers)
{
    const CheckRun run = RunCheck(QUENLITH_SOURCE_DIR);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "") << "no known back-arrow is left to note";
}

TEST(LayerCheck, ASoundTreePasses)
{
    testsupport::TempDir root;
    WriteSoundTree(root);
    const CheckRun run = RunCheck(root.Str());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(LayerCheck, AWrongIncludeOrCallFailsNamingTheFileAndWhatItReaches)
{
    struct Case {
        const char* file;
        const char* source;
        const char* named;
    };
    const Case cases[] = {
        // The engine never includes the game.
        {"core2/Bad.h", "#include \"game/scene/Scene.h\"\n", "core2/Bad.h: includes game/scene/Scene.h"},
        {"platform/Bad.cpp", "#include \"core2/Sprite.h\"\n", "platform/Bad.cpp: includes core2/Sprite.h"},
        // Puzzles stand below the scene, the scene below the screens.
        {"game/minigames/Bad.cpp", "#include \"game/scene/Scene.h\"\n",
         "game/minigames/Bad.cpp: includes game/scene/Scene.h"},
        // game/ reaches a generated class by name, never by its family header.
        {"game/scene/Bad.cpp", "#include \"families/minigames/PuzzlePieces.h\"\n",
         "game/scene/Bad.cpp: includes families/minigames/PuzzlePieces.h"},
        {"game/screens/Bad.cpp", "#include \"families/minigames/PuzzlePieces.h\"\n",
         "game/screens/Bad.cpp: includes families/minigames/PuzzlePieces.h"},
        // A screen is the base its layout derives from, made by name: it never includes the layout.
        {"game/screens/Layout.cpp", "#include \"families/layouts/MenuLayout.h\"\n",
         "game/screens/Layout.cpp: includes families/layouts/MenuLayout.h"},
        {"game/scene/Hud.cpp", "#include \"families/layouts/MenuLayout.h\"\n",
         "game/scene/Hud.cpp: includes families/layouts/MenuLayout.h"},
        // Base controls and puzzle pieces stand under the game they serve.
        {"anims/controls/Bad.h", "#include \"game/scene/Scene.h\"\n",
         "anims/controls/Bad.h: includes game/scene/Scene.h"},
        {"anims/pieces/Bad.h", "#include \"game/minigames/PuzzleCore.h\"\n",
         "anims/pieces/Bad.h: includes game/minigames/PuzzleCore.h"},
        // The state floor never reaches the shell, the game or the generated classes.
        {"state/Bad.cpp", "#include \"app/Application.h\"\n", "state/Bad.cpp: includes app/Application.h"},
        {"state/Worse.cpp", "#include \"game/scene/Scene.h\"\n", "state/Worse.cpp: includes game/scene/Scene.h"},
        // The registry's ground floor stands below the game and the families.
        {"anims/registry/Bad.h", "#include \"families/minigames/PuzzlePieces.h\"\n",
         "anims/registry/Bad.h: includes families/minigames/PuzzlePieces.h"},
        // The backend is the shell's to choose.
        {"core2/Window.cpp", "#include \"platform/gl/Window.h\"\n", "core2/Window.cpp: includes platform/gl/Window.h"},
        {"game/Sdl.cpp",
         "#include <"
         "SDL2/SDL.h>\n",
         "game/Sdl.cpp:1:"},
        // The system's doors open in platform/ alone.
        {"game/scene/Open.cpp", "#include <cstdio>\nvoid F() { std::fopen(\"x\", \"r\"); }\n", "game/scene/Open.cpp"},
        {"core2/Env.cpp", "#include <cstdlib>\nconst char* F() { return getenv(\"HOME\"); }\n", "core2/Env.cpp"},
        {"app/Quit.cpp", "#include <cstdlib>\nvoid F() { std::exit(1); }\n", "app/Quit.cpp"},
        {"anims/Stream.cpp", "#include <fstream>\nstd::ifstream in(\"x\");\n", "anims/Stream.cpp"},
        // A fixture that two test folders use lives in tests/support/, not in one of them.
        {"tests/beta/BetaTest.cpp", "#include \"alpha/AlphaFixture.h\"\n",
         "tests/beta/BetaTest.cpp: includes tests/alpha/AlphaFixture.h"},
        {"tests/beta/BetaKit.h", "#include \"../alpha/AlphaFixture.h\"\n",
         "tests/beta/BetaKit.h: includes tests/alpha/AlphaFixture.h"},
        {"tests/support/Wrong.h", "#include \"alpha/AlphaFixture.h\"\n",
         "tests/support/Wrong.h: includes tests/alpha/AlphaFixture.h"},
    };
    // One tree holds every wrong file: the check names each of them, not only the first.
    testsupport::TempDir root;
    WriteSoundTree(root);
    for (const Case& c : cases)
        root.Write(c.file, c.source);
    const CheckRun run = RunCheck(root.Str());
    EXPECT_EQ(run.status, 1) << run.output;
    for (const Case& c : cases)
        EXPECT_NE(run.output.find(c.named), std::string::npos) << c.named << "\n" << run.output;
}

} // namespace
