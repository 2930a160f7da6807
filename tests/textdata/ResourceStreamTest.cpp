/*
 * Reads content files through CResourceInputStream with a headless engine installed and the
 * content root moved to a temporary folder. SetUp must do both before a stream opens a name. Open
 * answers true for a missing name too, so a caller sees it only as an empty stream.
 */
#include "core2/ResourceInputStream.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

namespace {

class ResourceStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::InstallEngine(std::make_unique<platform::HeadlessEngine>());
        m_oldRoot = platform::ContentRoot();
        platform::SetContentRoot(m_dir.Str());
    }
    void TearDown() override
    {
        platform::SetContentRoot(m_oldRoot);
        platform::UninstallEngine();
    }

    testsupport::TempDir m_dir;
    std::string m_oldRoot;
};

TEST_F(ResourceStream, ReadsAContentFileThroughTheEngine)
{
    // The length 8 keeps the zero bytes: 02 00 00 00 is the int32 2, then 03 counts the bytes of
    // xyz.
    m_dir.Write("fonts/Arial.bin", std::string("\x02\x00\x00\x00\x03xyz", 8));
    auto in = Core::CResourceInputStream::Create();
    ASSERT_TRUE(in->Open(L"Fonts\\arial.bin"));
    EXPECT_EQ(in->ReadInt32(), 2);
    std::string s;
    in->ReadString(s);
    EXPECT_EQ(s, "xyz");
    EXPECT_EQ(in->Available(), 0);
    // Nothing is left, yet the one read that meets the end is counted.
    EXPECT_EQ(in->Skip(5), 1);
}

TEST_F(ResourceStream, MissingFileOpensEmptyAndReadsZeros)
{
    auto in = Core::CResourceInputStream::Create();
    EXPECT_TRUE(in->Open(L"fonts/none.bin"));
    EXPECT_EQ(in->Available(), 0);
    EXPECT_EQ(in->ReadInt32(), 0);
    EXPECT_EQ(in->ReadVarUInt(), 0u);
    std::wstring w = L"x";
    in->ReadWString(w);
    EXPECT_EQ(w, L"");
}

TEST_F(ResourceStream, NamesOutsideTheContentRootReadAsMissing)
{
    auto in = Core::CResourceInputStream::Create();
    EXPECT_TRUE(in->Open(L"../../etc/passwd"));
    EXPECT_EQ(in->Available(), 0);
}

} // namespace
