// The file-local name check in tools/checks/check-local-names.pl, run on the build and on small fixture trees.
#include "support/CheckRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::CheckRun;

// Runs the name check on a build folder and expects it to fail when two sources of one target
// define the same file-local name. WriteTree lays out the sources with a compile_commands.json and
// returns the build folder, which goes straight into this function. kFirst and kSecond form a pair
// that passes, and the clash test plants further sources beside them. The temporary tree must
// outlive the run, since the commands point into it by absolute path.
CheckRun RunNamesCheck(const std::string& build)
{
    return testsupport::RunCheckScript("tools/checks/check-local-names.pl", build);
}

// One source of a fixture tree. The target becomes part of the object path in the compile command,
// and sources that leave it out all share lib.
struct Source {
    std::string path; // below the tree
    std::string text;
    std::string target = "lib";
};

// A tree of sources and a build folder whose compile commands name each source's target.
std::string WriteTree(const testsupport::TempDir& root, const std::vector<Source>& sources)
{
    std::string commands = "[\n";
    for (const Source& source : sources) {
        const std::string file = root.Str() + "/" + source.path;
        root.Write(source.path, source.text);
        // The opening bracket and its newline are two characters, so a longer string already holds
        // an entry and needs a comma before the next.
        if (commands.size() > 2) commands += ",\n";
        // For a/First.cpp in lib the object path is CMakeFiles/lib.dir/a/First.cpp.o, the only
        // place where the target's name appears.
        commands += "{\"directory\": \"" + root.Str() + "/build\", \"command\": \"c++ -o CMakeFiles/" + source.target +
                    ".dir/" + source.path + ".o -c " + file + "\", \"file\": \"" + file + "\"}";
    }
    root.Write("build/compile_commands.json", commands + "\n]\n");
    return root.Str() + "/build";
}

// Names that only look alike: members, locals, overloads in classes, another namespace, aliases
// of the same type, comments and strings.
const char* const kFirst = "namespace {\n"
                           "using Names = std::vector<int>;\n"
                           "struct Piece { int kStep = 1; void Draw(); };\n"
                           "int Twice(int v) { const int kLocal = 2; return v * kLocal; }\n"
                           "} // namespace\n"
                           "// constexpr float kPi = 3.14f;\n"
                           "const char* text = \"static int Count;\";\n";
// Twice stands inside board here, so it does not meet the Twice of kFirst, and it is what the
// board::Twice case below clashes with.
const char* const kSecond = "namespace {\n"
                            "using Names = std::vector<int>;\n"
                            "struct Other { int kStep = 2; void Draw(); };\n"
                            "} // namespace\n"
                            "namespace board {\n"
                            "namespace {\n"
                            "int Twice(int v) { return v + v; }\n"
                            "}\n"
                            "}\n"
                            "TEST(Suite, Case) { const int kLocal = 3; }\n";

// Holds the real build to the same rule as the fixtures, so a clash added to its sources fails
// here with the script's output.
TEST(LocalNamesCheck, TheBuildHasNoClash)
{
    const CheckRun run = RunNamesCheck(QUENLITH_BINARY_DIR);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(LocalNamesCheck, NamesThatOnlyLookAlikePass)
{
    testsupport::TempDir root;
    const CheckRun run = RunNamesCheck(WriteTree(root, {{"a/First.cpp", kFirst}, {"a/Second.cpp", kSecond}}));
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(LocalNamesCheck, APlantedClashFailsNamingThePlaces)
{
    // The texts of two more sources and the start of the expected message. The fourth is empty
    // where the third alone clashes with kFirst or kSecond.
    struct Case {
        const char* third;
        const char* fourth;
        const char* named;
    };
    // Equal bodies do not excuse a clash, as PlayOnce shows, and neither does a different kind:
    // the constant board::Twice meets a function. An alias clashes only when its type differs, so
    // vector<long> fails against the vector<int> of kFirst. Names at file scope count as well, as
    // with kStep and Piece.
    const Case cases[] = {
        {"namespace {\nvoid PlayOnce(const char* s) { Play(s); }\n}\n",
         "namespace {\nvoid PlayOnce(const char* s) { Play(s); }\n}\n", "lib: PlayOnce defined in "},
        {"namespace {\nconstexpr float kPi = 3.1415927f;\n}\n", "namespace {\n\nconst float kPi = 3.14f;\n}\n",
         "lib: kPi defined in "},
        {"constexpr int kStep = 4;\n", "namespace {\nconstexpr int kStep = 5;\n}\n", "lib: kStep defined in "},
        {"#define STEP 1\n", "#define STEP 2\n", "lib: #define STEP defined in "},
        // Against a name of the sound sources.
        {"namespace {\nvoid Twice(int v) {}\n}\n", "", "lib: Twice defined in "},
        {"static int Twice(int v) { return 2 * v; }\n", "", "lib: Twice defined in "},
        {"namespace board { namespace {\nconst int Twice = 2;\n} }\n", "", "lib: board::Twice defined in "},
        {"namespace {\nusing Names = std::vector<long>;\n}\n", "", "lib: Names defined in "},
        {"struct Piece {\n  int size;\n};\n", "", "lib: Piece defined in "},
    };
    // A fresh tree for each case, so that no clash is left over from the one before.
    for (const Case& c : cases) {
        testsupport::TempDir root;
        const CheckRun run = RunNamesCheck(WriteTree(root, {{"a/First.cpp", kFirst},
                                                            {"a/Second.cpp", kSecond},
                                                            {"a/Third.cpp", c.third},
                                                            {"a/Fourth.cpp", c.fourth}}));
        EXPECT_EQ(run.status, 1) << c.third << run.output;
        // The expected text stops at "defined in"; the next line looks for the planted file's own
        // place by path and colon.
        EXPECT_NE(run.output.find(c.named), std::string::npos) << c.third << run.output;
        EXPECT_NE(run.output.find("a/Third.cpp:"), std::string::npos) << c.third << run.output;
    }
}

TEST(LocalNamesCheck, SourcesOfOtherTargetsMayShareNames)
{
    testsupport::TempDir root;
    // The same text twice, so Names, Piece and Twice all repeat and only the differing targets
    // keep them apart.
    const CheckRun run = RunNamesCheck(WriteTree(root, {{"a/First.cpp", kFirst}, {"a/Twin.cpp", kFirst, "other"}}));
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
