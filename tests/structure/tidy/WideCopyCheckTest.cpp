// The check that narrow and wide text convert only through Core::WideCopy and Core::NarrowCopy,
// run on the sources and on small planted trees.
#include "support/CheckRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::CheckRun;

CheckRun RunWideCopyCheck(const std::string& root)
{
    return testsupport::RunCheckScript("tools/checks/check-wide-copies.sh", root);
}

TEST(WideCopyCheck, TheSourcesConvertOnlyThroughTheTwoCopies)
{
    const CheckRun run = RunWideCopyCheck(QUENLITH_SOURCE_DIR);
    // A failure prints the script's output, which gives the file and line of each conversion
    // found.
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(WideCopyCheck, AHandMadeConversionFailsNamingFileAndLine)
{
    struct Case {
        const char* file;
        const char* source;
        const char* named;
    };
    const Case cases[] = {
        {"game/scene/A.cpp", "void F(const std::string& s)\n{\n    const std::wstring id(s.begin(), s.end());\n}\n",
         "game/scene/A.cpp:3: wide string built from iterators"},
        {"state/B.cpp", "auto w = std::wstring(name.begin(), name.end());\n", "state/B.cpp:1: wide string built"},
        {"anims/C.h", "std::string n;\nfor (wchar_t c : wide)\n    n += static_cast<char>(c);\n",
         "anims/C.h:2: text copied a character at a time (use Core::NarrowCopy)"},
        {"core2/D.cpp", "for (const wchar_t ch : w) out.push_back(static_cast<char>(ch & 0xFF));\n",
         "core2/D.cpp:1: text copied a character at a time"},
        {"app/E.cpp", "for (char c : s) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));\n",
         "app/E.cpp:1: text copied a character at a time (use Core::WideCopy)"},
    };
    // Each case gets a tree of its own, so status 1 can come only from that one file. In a shared
    // tree, one caught file would hide another that slipped through.
    for (const Case& c : cases) {
        testsupport::TempDir root;
        root.Write(c.file, c.source);
        const CheckRun run = RunWideCopyCheck(root.Str());
        EXPECT_EQ(run.status, 1) << c.file << "\n" << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
}

TEST(WideCopyCheck, LookAlikesAndTheCopiesThemselvesPass)
{
    // All the look-alikes share one tree, as a single wrong report among them is enough to fail
    // the test.
    testsupport::TempDir root;
    // The home of the two copies converts by hand on purpose.
    root.Write("core2/StringUtils.cpp", "for (wchar_t c : text) out.push_back(static_cast<char>(c & 0xFF));\n");
    // Bytes to bytes, a wide copy of a wide string, a sub-range, and tests.
    root.Write("platform/Uri.cpp", "for (unsigned char c : path) uri += static_cast<char>(c);\n");
    // The forms that pass are a wide string copied whole, a wide string cut from part of a range,
    // and a narrow string built from iterators; the check must not object to iterators as such.
    root.Write("game/scene/Fine.cpp", "const std::wstring copy(wide);\n"
                                      "const std::wstring head(w.begin(), w.begin() + 2);\n"
                                      "const std::string bytes(data.begin(), data.end());\n");
    // The same construction fails in game/scene/A.cpp above, so the tests/ folder is what exempts
    // it.
    root.Write("tests/x/T.cpp", "const std::wstring w(s.begin(), s.end());\n");
    const CheckRun run = RunWideCopyCheck(root.Str());
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
