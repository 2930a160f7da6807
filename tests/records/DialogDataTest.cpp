/*
 * Checks how dialog lines and ids are normalised, how Data/Dialogs.xml is merged into a dialog map
 * and how a dialog group looks as bytes. The line cases run through MakeDialogLine as a parameter
 * table. The XML tests point the content root at a temporary directory, write a file there and
 * call LoadDialogsXml on a map they have prepared. The last test compares a written group byte by
 * byte and reads it back.
 */
#include "state/DialogData.h"
#include "state/RecordIO.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "platform/ContentResolver.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

using namespace State;

namespace {

// Inputs are narrow UTF-8 strings, the wanted results wide ones. There is no wanted field for
// localized, since it only shows up in the text.
struct LineCase {
    const char* speaker;
    const char* text;
    const char* localized;
    const char* commands;
    const wchar_t* wantSpeaker;
    const wchar_t* wantText;
    const wchar_t* wantCommands;
};

class DialogLineNormalisation : public ::testing::TestWithParam<LineCase> {};

TEST_P(DialogLineNormalisation, Attributes)
{
    const LineCase& c = GetParam();
    const DialogLine line = MakeDialogLine(c.speaker, c.text, c.localized, c.commands);
    EXPECT_EQ(line.speaker, c.wantSpeaker);
    EXPECT_EQ(line.text, c.wantText);
    EXPECT_EQ(line.commands, c.wantCommands);
}

// The speaker is trimmed and upper-cased, accented letters included. The localized key replaces
// the text only when the text is blank, as "   " is. Commas in the commands become semicolons and
// the parts are trimmed, so " a , b " gives "a;b".
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogLineNormalisation,
    ::testing::Values(LineCase{" player ", "Hello", "", "", L"PLAYER", L"Hello", L""},
                      // curly quotes around a word, then an ellipsis (UTF-8 bytes)
                      LineCase{"x", "\xE2\x80\x9CHi\xE2\x80\x9D\xE2\x80\xA6", "", "", L"X", L"\"Hi\"...", L""},
                      LineCase{"x", "It\xE2\x80\x99s \xE2\x80\x98ok\xE2\x80\x99", "", "", L"X", L"It's 'ok'", L""},
                      LineCase{"x", "a", "", "POS:R, ACT:wave", L"X", L"a", L"POS:R;ACT:wave"},
                      LineCase{"x", "   ", "Texts.Hello", "", L"X", L"Texts.Hello", L""},
                      LineCase{"x", "kept", "Texts.Hello", "", L"X", L"kept", L""},
                      LineCase{"", "", "", "", L"", L"", L""},
                      LineCase{"caf\xC3\xA9", "", "", " a , b ", L"CAF\u00E9", L"", L"a;b"}));

TEST(DialogIds, UpperCasedWithEverySpaceRemoved)
{
    EXPECT_EQ(NormaliseDialogId("captain talk"), L"CAPTAINTALK");
    EXPECT_EQ(NormaliseDialogId(" a b c "), L"ABC");
}

// The content root is shared by the whole process, so it is saved before each test and put back
// afterwards; otherwise later tests would look in a deleted directory.
class DialogsXml : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedRoot = platform::ContentRoot();
        platform::SetContentRoot(m_dir.Str());
    }
    void TearDown() override { platform::SetContentRoot(m_savedRoot); }
    void WriteDialogs(const std::string& xml) { m_dir.Write("Data/Dialogs.xml", xml); }

    testsupport::TempDir m_dir;
    std::string m_savedRoot;
};

// Ids are normalised before the lookup, so 'captain talk' joins CAPTAINTALK behind its existing
// line. The element name doesn't matter, as <anything> shows, and a line without an id goes into
// the group with the empty id.
TEST_F(DialogsXml, LinesAreAppendedAfterTheGameDataLinesOfTheSameId)
{
    WriteDialogs("<dialogs>"
                 "<line id='captain talk' speaker='captain' text='One'/>"
                 "<anything id='CAPTAINTALK' speaker='player' text='Two' commands='POS:R'/>"
                 "<line id='intro' text='Other'/>"
                 "<line/>"
                 "</dialogs>");
    DialogMap dialogs;
    dialogs[L"CAPTAINTALK"].lines.push_back(DialogLine{L"CAPTAIN", L"Zero", L""});
    dialogs[L"captaintalk"].lines.push_back(DialogLine{L"CAPTAIN", L"Lower", L""});

    LoadDialogsXml(dialogs);

    const auto& lines = dialogs[L"CAPTAINTALK"].lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, L"Zero");
    EXPECT_EQ(lines[1].text, L"One");
    EXPECT_EQ(lines[2].text, L"Two");
    EXPECT_EQ(lines[2].speaker, L"PLAYER");
    EXPECT_EQ(dialogs[L"captaintalk"].lines.size(), 1u); // a lower-case id is another group
    EXPECT_EQ(dialogs[L"INTRO"].lines.size(), 1u);
    ASSERT_TRUE(dialogs.contains(L""));
    EXPECT_EQ(dialogs[L""].lines.size(), 1u);
}

// A wrong root, an unclosed element, an empty file and finally no file at all: each leaves the map
// empty.
TEST_F(DialogsXml, OtherRootMissingOrBrokenFileAddsNothing)
{
    for (const char* xml : {"<talks><line id='a' text='x'/></talks>", "<dialogs><line id='a' text='x'>", ""}) {
        WriteDialogs(xml);
        DialogMap dialogs;
        LoadDialogsXml(dialogs);
        EXPECT_TRUE(dialogs.empty()) << xml;
    }
    std::filesystem::remove(m_dir.Path() / "Data" / "Dialogs.xml");
    DialogMap dialogs;
    LoadDialogsXml(dialogs);
    EXPECT_TRUE(dialogs.empty());
}

TEST(DialogGroupRecord, StreamFormIsCountLinesThenId)
{
    DialogGroup group;
    group.id = L"AB";
    group.lines.push_back(DialogLine{L"P", L"T", L"C"});
    Core::CMemoryOutputStream out;
    WriteRecord(out, group);
    // The line count is four little-endian bytes. Each string is a length byte followed by two
    // bytes per character, so "AB" becomes 2, 'A', 0, 'B', 0. The order is speaker, text,
    // commands, then the id.
    const std::vector<std::uint8_t> want{1, 0, 0, 0, 1, 'P', 0, 1, 'T', 0, 1, 'C', 0, 2, 'A', 0, 'B', 0};
    EXPECT_EQ(out.Bytes(), want);

    DialogGroup back;
    Core::CMemoryInputStream in(want);
    ASSERT_TRUE(ReadDialogGroup(in, back));
    EXPECT_TRUE(RecordsEqual(group, back));
}

} // namespace
