// The format check in tools/checks/check-format.sh, run on small fixture trees styled by the
// checkout's own .clang-format.
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

const std::string kCheck = "bash '" QUENLITH_SOURCE_DIR "/tools/checks/check-format.sh' ";

// A fixture tree with the checkout's style and two sources written as clang-format writes them.
void WriteFormattedTree(const testsupport::TempDir& root)
{
    std::ifstream style(QUENLITH_SOURCE_DIR "/.clang-format");
    std::stringstream bytes;
    bytes << style.rdbuf();
    root.Write(".clang-format", bytes.str());
    root.Write("core2/Sum.h", "#pragma once\nnamespace Core {\nint Sum(int a,int b);\n}\n");
    root.Write("game/scene/Sum.cpp", "#include \"core2/Sum.h\"\nint Core::Sum(int a,int b){return a+b;}\n");
    const testsupport::ToolRun formatted =
        testsupport::RunCommand("cd '" + root.Str() + "' && clang-format -i core2/Sum.h game/scene/Sum.cpp");
    // A fatal assertion can only stand in a function returning void, and it leaves this helper,
    // not the calling test.
    ASSERT_EQ(formatted.status, 0) << formatted.out;
}

// The status is in the form wait() gives, where on Linux an exit code of 2 reads 512. A run ended
// by a signal gives -1, which matches none of the expected codes.
int ExitCode(const testsupport::ToolRun& run) { return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1; }

TEST(FormatCheck, AFormattedTreePassesQuietly)
{
    const testsupport::TempDir root;
    WriteFormattedTree(root);
    const testsupport::ToolRun run = testsupport::RunCommand(kCheck + "'" + root.Str() + "'");
    EXPECT_EQ(ExitCode(run), 0) << run.out;
    EXPECT_EQ(run.out, "");
}

TEST(FormatCheck, EachFileThatDiffersIsNamedOnce)
{
    const testsupport::TempDir root;
    WriteFormattedTree(root);
    // Several deviations in one file, which must still give a single line in the list.
    root.Write("game/screens/Menu.cpp", "int  Twice( int x ){\nreturn x*2;}\nint Thrice(int x){return x*3;}\n");
    root.Write("state/Record.h", "#pragma once\nstruct   Record{int id;};\n");
    const testsupport::ToolRun run = testsupport::RunCommand(kCheck + "'" + root.Str() + "'");
    EXPECT_EQ(ExitCode(run), 1) << run.out;
    // Compared whole, so the order of the files counts and the two formatted sources must not
    // appear.
    EXPECT_EQ(run.out, "Not formatted as .clang-format says (clang-format -i FILE):\n"
                       "game/screens/Menu.cpp\n"
                       "state/Record.h\n");
}

TEST(FormatCheck, ATreeWithoutAStyleIsAnError)
{
    const testsupport::TempDir root;
    root.Write("core2/Sum.h", "#pragma once\n");
    const testsupport::ToolRun run = testsupport::RunCommand(kCheck + "'" + root.Str() + "'");
    EXPECT_EQ(ExitCode(run), 2) << run.out;
    EXPECT_NE(run.out.find("no .clang-format"), std::string::npos) << run.out;
}

} // namespace
