/*
 * Parses small XML descriptions from a temporary folder with Core::ReadFrameDescription and checks
 * the sequences, frames, sheet path and largest frame size that come back. The fixture makes that
 * folder the content root for the length of a test and then restores the old root, so the paths
 * read here are relative to it. Faulty values inside an element are tolerated, while a missing
 * part or file ends in a CXmlException.
 */
#include "core2/FrameDescriptionReader.h"
#include "core2/Xml/XmlException.h"
#include "platform/ContentResolver.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

namespace {

// The second sequence holds the odd values: no frames, a time that is no number and an empty
// mirror flag. Later tests give the same parts other tag names (seq and s, mx and m), so their
// order matters, not their names.
const char* kDescription = "<anim><sequences>"
                           "<seq><name>DoRoll</name><frames><f>a</f><f>b</f><f>c</f></frames><time>100</time>"
                           "<mx>true</mx><my>false</my></seq>"
                           "<seq><name>Empty</name><frames/><time>x</time><mx/><my>true</my></seq>"
                           "</sequences><atlases><a>atlas1.xml</a><a>atlas2.xml</a></atlases></anim>";

class FrameDescription : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldRoot = platform::ContentRoot();
        platform::SetContentRoot(m_dir.Str());
    }
    void TearDown() override { platform::SetContentRoot(m_oldRoot); }

    testsupport::TempDir m_dir;
    std::string m_oldRoot;
};

TEST_F(FrameDescription, ReadsSequencesAndAtlases)
{
    m_dir.Write("Images/Plate/Plate.xml", kDescription);
    m_dir.Write("Images/Plate/atlas1.xml",
                "<atlas><f FileName=\"a\" SheetName=\"s1.png\" Group=\"0\" Height=\"20\" Width=\"30\" X=\"0\" Y=\"0\"/>"
                "<f FileName=\"b\" SheetName=\"s1.png\" Group=\"0\" Height=\"24\" Width=\"10\" X=\"30\" Y=\"0\"/>"
                "<f FileName=\"bad\" SheetName=\"s1.png\" Group=\"0\" Height=\"h\" Width=\"99\" X=\"0\" Y=\"0\"/>"
                "<f FileName=\"nogroup\" SheetName=\"s1.png\" Height=\"99\" Width=\"99\" X=\"0\" Y=\"0\"/></atlas>");
    m_dir.Write("Images/Plate/atlas2.xml",
                "<atlas><f FileName=\"a\" SheetName=\"s2.png\" Group=\"1\" Height=\"5\" Width=\"6\" X=\"1\" Y=\"2\"/>"
                "</atlas>");
    const auto read = Core::ReadFrameDescription("Images\\Plate\\Plate.xml");
    const auto& d = read.description;
    EXPECT_EQ(d.path, "Images\\Plate\\Plate.xml");
    ASSERT_EQ(d.sequences.size(), 2u);
    const auto& roll = d.sequences.at("DoRoll");
    EXPECT_EQ(roll.frameNames, (std::vector<std::string>{"a", "b", "c"}));
    // The file gives milliseconds and the reader keeps seconds: 100 becomes 0.1. A mirror flag
    // becomes a scale factor, -1 for true and 1 otherwise.
    EXPECT_FLOAT_EQ(roll.frameTime, 0.1f);
    EXPECT_EQ(roll.mirrorX, -1.0f);
    EXPECT_EQ(roll.mirrorY, 1.0f);
    const auto& empty = d.sequences.at("Empty");
    EXPECT_TRUE(empty.frameNames.empty());
    EXPECT_EQ(empty.frameTime, 0.0f);
    EXPECT_EQ(empty.mirrorX, 1.0f);
    EXPECT_EQ(empty.mirrorY, -1.0f);

    // Faulty frame elements are skipped; a later frame of the same name replaces the earlier one;
    // the last frame read names the sheet.
    EXPECT_EQ(d.frames.size(), 2u);
    // From atlas2, which is read second: right is X 1 + Width 6 = 7, bottom is Y 2 + Height 5 = 7.
    const auto& a = d.frames.at("a");
    EXPECT_EQ(a.left, 1.0f);
    EXPECT_EQ(a.top, 2.0f);
    EXPECT_EQ(a.right, 7.0f);
    EXPECT_EQ(a.bottom, 7.0f);
    EXPECT_EQ(d.sheetPath, "Images\\Plate\\s2.png");
    // Width and height are maximised separately, and a replaced frame still counts: 30 comes from
    // the first "a", 24 from "b". The skipped frames' 99 does not.
    EXPECT_EQ(read.largestWidth, 30.0f);
    EXPECT_EQ(read.largestHeight, 24.0f);
}

TEST_F(FrameDescription, StructuralFaultsThrow)
{
    // A null text writes no file and reads a path that does not exist; the other cases overwrite
    // d.xml in turn.
    const std::pair<const char*, const char*> cases[] = {
        {"missing file", nullptr},
        {"no sequence list", "<anim/>"},
        {"no atlas list", "<anim><sequences/></anim>"},
        {"sequence without mirror y", "<anim><sequences><s><n>x</n><f/><t>1</t><m/></s></sequences><a/></anim>"},
        {"missing atlas", "<anim><sequences/><atlases><a>none.xml</a></atlases></anim>"},
        {"atlas without root", "<anim><sequences/><atlases><a>empty.xml</a></atlases></anim>"},
    };
    m_dir.Write("empty.xml", "<!-- nothing -->");
    for (const auto& [what, text] : cases) {
        if (text) m_dir.Write("d.xml", text);
        const std::string path = text ? "d.xml" : "missing.xml";
        EXPECT_THROW(Core::ReadFrameDescription(path), Core::Xml::CXmlException) << what;
    }
}

TEST_F(FrameDescription, PathWithoutBackslashHasNoFolder)
{
    m_dir.Write("plate.xml", "<anim><sequences/><atlases><a>at.xml</a></atlases></anim>");
    m_dir.Write("at.xml",
                "<r><f FileName=\"a\" SheetName=\"s.png\" Group=\"0\" Height=\"1\" Width=\"1\" X=\"0\" Y=\"0\"/></r>");
    // The sheet path is the description's folder, up to its last backslash, plus the sheet name;
    // here the folder is empty.
    EXPECT_EQ(Core::ReadFrameDescription("plate.xml").description.sheetPath, "s.png");
}

} // namespace
