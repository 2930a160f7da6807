// The namespace check in tools/checks/check-namespaces.sh, run on the sources and on small fixture trees.
#include "support/CheckRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::CheckRun;

// Each test here goes through this helper, so the sources and the fixture trees are judged by the
// same script. Only `root` differs, and a test reads the outcome from the exit status and the
// printed text.
CheckRun RunNamespaceCheck(const std::string& root)
{
    return testsupport::RunCheckScript("tools/checks/check-namespaces.sh", root);
}

// Every floor in its namespace, with forward declarations of other floors' names, sub-namespaces
// of a floor, and a source file that only uses another floor.
void WriteSoundTree(const testsupport::TempDir& root)
{
    root.Write("core2/Sprite.h",
               "#pragma once\nnamespace Core {\nclass CSprite {};\nnamespace UI {\nclass CButton;\n}\n}\n");
    // The trailing comment in this file holds the text `namespace Core {`. A check that searched
    // the raw lines would take it for a declaration outside core2/, so the tree passes only if
    // comments are left out of account.
    root.Write("state/Records.h",
               "#pragma once\n#include <string>\n\nnamespace State {\n\nstruct ProfileRecord {\n"
               "    std::string name; // namespace Core { in a comment\n};\n\n} // namespace State\n");
    root.Write("state/Traits.h",
               "namespace State {\nnamespace records_detail {\ntemplate <class T> struct IsVector {};\n}\n}\n");
    // The folder decides which namespace is right, not the file's name: this Core.h lies in
    // game/minigames/, so its Core block may only announce `CSprite`, while the definition stands
    // in Minigames.
    root.Write("game/minigames/Core.h",
               "namespace Core {\nclass CSprite;\n}\n\nnamespace Minigames {\nclass CPuzzle {};\n}\n");
    // This one header gathers the forms most easily mistaken for strays: nested blocks holding
    // only forward declarations, a whole block on one line, a forward declaration at file scope,
    // and `namespace Core {` inside a string literal. Adding a definition to the Core or State
    // block would make the tree unsound.
    root.Write("game/scene/Scene.h",
               "namespace Core {\nclass CLabel;\nnamespace UI {\nclass CCheckBox;\n}\n} // namespace Core\n"
               "namespace State { struct ProfileRecord; }\nclass TiXmlElement;\n\n"
               "namespace ISpy {\nclass CScene {\n    const char* m = \"namespace Core {\";\n};\n"
               "using CSceneAnimation = CScene;\n} // namespace ISpy\n");
    root.Write("game/scene/Scene.cpp", "#include \"game/scene/Scene.h\"\nusing namespace Core;\n\nnamespace ISpy {\n"
                                       "namespace {\nint Local() { return 1; }\n}\n}\n");
    root.Write("game/screens/Menu.h",
               "namespace Screens {\nnamespace DialogPattern {\nvoid Push();\n}\nclass CMenu {};\n}\n");
    // `CMenu` is defined here in Anims and also in Screens by game/screens/Menu.h. The same class
    // name on two floors is no fault, since each definition stands in its own namespace.
    root.Write("anims/layouts/Menu.h", "namespace Core { class CSprite; }\nnamespace Anims {\nclass CMenu {};\n}\n");
    // `main` has to stand at file scope, so the sound tree also shows that app/ may define
    // something outside a namespace.
    root.Write("app/Application.cpp",
               "using namespace Screens;\nnamespace Screens { class CMenu; }\nint main() { return 0; }\n");
}

TEST(NamespaceCheck, TheSourcesKeepTheirNamespaces)
{
    const CheckRun run = RunNamespaceCheck(QUENLITH_SOURCE_DIR);
    // Only the status is compared here, because a file on the known list leaves the status at 0
    // but still prints a note. The output is added to the failure message so that it names the
    // files at fault.
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(NamespaceCheck, ASoundTreePasses)
{
    testsupport::TempDir root;
    WriteSoundTree(root);
    const CheckRun run = RunNamespaceCheck(root.Str());
    EXPECT_EQ(run.status, 0) << run.output;
    // Silence is asked for as well as status 0: a known stray would also give 0, but with a line
    // of output.
    EXPECT_EQ(run.output, "");
}

TEST(NamespaceCheck, ANamespaceOffItsFloorFailsNamingTheFile)
{
    struct Case {
        const char* file;
        const char* source;
        const char* named;
    };
    // `named` is the part of the output that must appear for the row. The `Core::UI` row mixes a
    // forward declaration with a definition, and the definition alone makes it a stray. The
    // `minigames` row differs from the right name only in its first letter, so names are compared
    // with regard to case.
    const Case cases[] = {
        // The engine's namespace is the engine's alone, in any folder and in sources too.
        {"game/scene/Bad.h", "namespace Core {\nclass CInsetLike {};\n}\n",
         "game/scene/Bad.h: declares namespace Core outside core2/"},
        {"game/screens/Bad.h", "namespace Core::UI {\nclass CMapLike;\nclass CShipLike {};\n}\n",
         "game/screens/Bad.h: declares namespace Core::UI outside core2/"},
        {"anims/insets/Bad.h", "namespace Core {\nclass CFrameLike {};\n}\n",
         "anims/insets/Bad.h: declares namespace Core outside core2/"},
        {"game/minigames/Bad.cpp", "namespace Core { void F() {} }\n",
         "game/minigames/Bad.cpp: declares namespace Core outside core2/"},
        // A floor declares its names in its own namespace, not in a neighbour's.
        {"state/Bad.h", "namespace ISpy {\nstruct SceneLike {};\n}\n",
         "state/Bad.h: declares namespace ISpy on the floor of namespace State"},
        {"game/minigames/Lower.h", "namespace minigames {\nint Reach();\n}\n",
         "game/minigames/Lower.h: declares namespace minigames on the floor of namespace Minigames"},
        // ... and nothing at file scope.
        {"game/screens/Global.h", "#pragma once\nclass CScreenLike {};\n",
         "game/screens/Global.h: declares at file scope, outside namespace Screens"},
        {"state/Global.h", "bool EngineLike();\n", "state/Global.h: declares at file scope, outside namespace State"},
    };
    // One tree holds every wrong file: the check names each of them, not only the first.
    testsupport::TempDir root;
    // The sound files go in first, and no path in the table repeats one of theirs, so the wrong
    // files are added beside them and replace nothing.
    WriteSoundTree(root);
    for (const Case& c : cases)
        root.Write(c.file, c.source);
    const CheckRun run = RunNamespaceCheck(root.Str());
    // The status is a plain failure mark and not a count: eight wrong files still give 1.
    EXPECT_EQ(run.status, 1) << run.output;
    for (const Case& c : cases)
        EXPECT_NE(run.output.find(c.named), std::string::npos) << c.named << "\n" << run.output;
}

TEST(NamespaceCheck, AFileOnTheKnownListIsNotedNotFailed)
{
    testsupport::TempDir root;
    WriteSoundTree(root);
    // The same source fails as anims/insets/Bad.h in the test above, so the list written next is
    // what makes the difference here.
    root.Write("anims/insets/Frame.h", "namespace Core {\nclass CFrameLike {};\n}\n");
    // The list belongs to the tree being checked and holds paths relative to its root, written
    // just as the check prints them.
    root.Write("tools/checks/known-namespace-strays.txt", "anims/insets/Frame.h\n");
    const CheckRun run = RunNamespaceCheck(root.Str());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("known stray, to move: anims/insets/Frame.h"), std::string::npos) << run.output;
}

} // namespace
