/*
 * Loads text tables from small XML files written to a temporary content root and checks what
 * lookups then answer. A list file names the documents, LoadTextTable reads them in order into one
 * table shared by the whole program, and the free lookup functions search it by group and id. A
 * document that can't be read ends the load but keeps what came before it. A lookup that finds
 * nothing returns the key itself as text.
 */
#include "core2/TextTable.h"
#include "platform/ContentResolver.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

namespace {

// Builds the list file. The comment after each entry makes the loader step over nodes that are not
// elements.
std::string ListFile(const std::vector<std::string>& documents)
{
    std::string xml = "<FilesToLoadList><TextList>";
    for (const auto& d : documents)
        xml += "<File>" + d + "</File><!-- between -->";
    return xml + "</TextList></FilesToLoadList>";
}

// Wraps entries in the two outer elements the loader insists on.
std::string TextDocument(const std::string& texts)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><TextDocument><texts>" + texts + "</texts></TextDocument>";
}

class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The root is program-wide state, so the old one is kept for TearDown.
        m_oldRoot = platform::ContentRoot();
        platform::SetContentRoot(m_dir.Str());
    }
    void TearDown() override
    {
        platform::SetContentRoot(m_oldRoot);
        m_dir.Write("empty/data/textlist.xml", ListFile({}));
        Core::LoadTextTable("empty/");
    }

    testsupport::TempDir m_dir;
    std::string m_oldRoot;
};

TEST_F(TextTableTest, LoadsGroupsAndAnswersLookups)
{
    // The third document is never written, which lets the fourth show that loading stops there.
    m_dir.Write("data/textlist.xml", ListFile({"data/ui.xml", "data/texts.xml", "data/missing.xml", "data/late.xml"}));
    // Besides plain entries this holds a repeated id, an entry under another element name, ids
    // with two dots, no dot, no text or no attribute at all, and an offset with a fraction.
    m_dir.Write(
        "data/ui.xml",
        TextDocument("<t ID=\"UI.ExitGameConfirm\" Text=\"Leave the ship?\" TextSize=\"24\" TextOffset=\"12;-7\"/>"
                     "<t ID=\"UI.Twice\" Text=\"first\"/>"
                     "<other ID=\"ui.twice\" Text=\"second\"/>"
                     "<t ID=\"A.B.C\" Text=\"three pieces\"/>"
                     "<t ID=\"AB\" Text=\"no dot\"/>"
                     "<t ID=\"\" Text=\"empty id\"/>"
                     "<t Text=\"no id\"/>"
                     "<t ID=\"UI.Caf\xC3\xA9\" Text=\"caf\xC3\xA9\" TextOffset=\"3.9;1\"/>"));
    m_dir.Write("data/texts.xml", TextDocument("<t ID=\"Texts.Journal_1\" Text=\"j1\" TextOffset=\"\"/>"
                                               "<t ID=\"Texts.Journal_2\" Text=\"j2\" TextOffset=\"5\"/>"));
    m_dir.Write("data/late.xml", TextDocument("<t ID=\"Late.X\" Text=\"never read\"/>"));
    Core::LoadTextTable("");

    // Lookups ignore the case of ASCII letters, and the stored id comes back in upper case.
    const auto exit = Core::FindTextRecord(L"exitgameconfirm", L"ui");
    EXPECT_EQ(exit.id, L"EXITGAMECONFIRM");
    EXPECT_EQ(exit.text, L"Leave the ship?");
    EXPECT_EQ(exit.offset, Core::Vector2(12, -7));
    EXPECT_EQ(exit.size, 24.0f);
    EXPECT_EQ(Core::GetText(L"ExitGameConfirm", L"UI"), L"Leave the ship?");
    // The key form joins group and id with a dot, and must find the same entry as the two-part
    // form.
    EXPECT_EQ(Core::GetTextByKey(L"ui.exitgameconfirm"), L"Leave the ship?");
    EXPECT_EQ(Core::GetTextRecord(L"UI.ExitGameConfirm").offset, Core::Vector2(12, -7));

    // The first of two equal keys wins; the list holds both.
    EXPECT_EQ(Core::GetText(L"Twice", L"UI"), L"first");

    // Accented letters are not case-folded.
    const std::wstring cafe = std::wstring(L"Caf") + wchar_t(0xE9);
    EXPECT_EQ(Core::GetText(cafe, L"UI"), std::wstring(L"caf") + wchar_t(0xE9));
    // The offset 3.9;1 is cut to whole numbers, not rounded, so x is 3.
    EXPECT_EQ(Core::FindTextRecord(cafe, L"UI").offset, Core::Vector2(3, 1));
    const std::wstring upperCafe = std::wstring(L"CAF") + wchar_t(0xC9);
    // U+00C9 and U+00E9 count as different letters, so the entry is missed and the key comes back
    // as it was asked for.
    EXPECT_EQ(Core::GetText(upperCafe, L"UI"), L"UI." + upperCafe);

    // Ids with 0 or 2 dots are never loaded.
    EXPECT_EQ(Core::GetTextByKey(L"A.B.C"), L"A.B.C");
    EXPECT_EQ(Core::GetTextByKey(L"AB"), L"AB");
    std::vector<Core::TextRecord> none;
    EXPECT_FALSE(Core::ListTextIds(L"A", none));

    // Offsets: empty gives (0, 0); a single number gives y = 0.
    EXPECT_EQ(Core::FindTextRecord(L"Journal_1", L"Texts").offset, Core::Vector2(0, 0));
    EXPECT_EQ(Core::FindTextRecord(L"Journal_2", L"Texts").offset, Core::Vector2(5, 0));
    // An entry without TextSize has size 0, unlike the record for a missing key, whose size is 1.
    EXPECT_EQ(Core::FindTextRecord(L"Journal_2", L"Texts").size, 0.0f);

    // The missing third document ends the load: the fourth is not read.
    EXPECT_EQ(Core::GetText(L"X", L"Late"), L"Late.X");

    std::vector<Core::TextRecord> ui;
    ASSERT_TRUE(Core::ListTextIds(L"ui", ui));
    // ExitGameConfirm, both entries for Twice and the accented one. The element called other
    // counts, since the loader does not look at the element name, while entries without exactly
    // one dot in their id were dropped.
    ASSERT_EQ(ui.size(), 4u);
    EXPECT_EQ(ui[1].text, L"first");
    EXPECT_EQ(ui[2].text, L"second");
}

TEST_F(TextTableTest, MissingKeysYieldTheKey)
{
    m_dir.Write("data/textlist.xml", ListFile({}));
    Core::LoadTextTable("");
    // The record for a missing key is made up on the spot: the key as text, an empty id, size 1
    // and no offset. An empty id thus tells it from a loaded entry.
    const auto missing = Core::FindTextRecord(L"Nope", L"UI");
    EXPECT_EQ(missing.text, L"UI.Nope");
    EXPECT_EQ(missing.id, L"");
    EXPECT_EQ(missing.size, 1.0f);
    EXPECT_EQ(missing.offset, Core::Vector2(0, 0));
    EXPECT_EQ(Core::GetTextByKey(L"Ui.Nope"), L"Ui.Nope");
    EXPECT_EQ(Core::GetTextRecord(L"no dot").text, L"no dot");
    EXPECT_EQ(Core::GetTextRecord(L"a.b.c").text, L"a.b.c");

    // For an unknown group the caller's list is left as it was, not cleared.
    std::vector<Core::TextRecord> untouched(1);
    EXPECT_FALSE(Core::ListTextIds(L"UI", untouched));
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(TextTableTest, BrokenDocumentsEndTheLoadKeepingWhatWasRead)
{
    struct Case {
        const char* what;
        std::string second;
    };
    // Each text takes the place of the second of three documents: one does not parse, and the
    // other two parse but lack a required element.
    const Case cases[] = {
        {"malformed", "<TextDocument><texts><t ID=\"B.X\"</texts>"},
        {"no texts element", "<TextDocument><other/></TextDocument>"},
        {"no TextDocument", "<texts><t ID=\"B.X\" Text=\"x\"/></texts>"},
    };
    // The files are overwritten in each round. The entry from a.xml must survive and c.xml must
    // stay unread, though it is well formed.
    for (const auto& c : cases) {
        m_dir.Write("data/textlist.xml", ListFile({"a.xml", "b.xml", "c.xml"}));
        m_dir.Write("a.xml", TextDocument("<t ID=\"A.One\" Text=\"one\"/>"));
        m_dir.Write("b.xml", c.second);
        m_dir.Write("c.xml", TextDocument("<t ID=\"C.Three\" Text=\"three\"/>"));
        Core::LoadTextTable("");
        EXPECT_EQ(Core::GetText(L"One", L"A"), L"one") << c.what;
        EXPECT_EQ(Core::GetText(L"Three", L"C"), L"C.Three") << c.what;
    }
}

TEST_F(TextTableTest, ReloadStartsFromAnEmptyTableAndHonoursTheFolder)
{
    m_dir.Write("pack/data/textlist.xml", ListFile({"data/a.xml"}));
    m_dir.Write("pack/data/a.xml", TextDocument("<t ID=\"A.One\" Text=\"one\"/>"));
    Core::LoadTextTable("pack/");
    EXPECT_EQ(Core::GetText(L"One", L"A"), L"one");
    // The list is valid but its file name is empty, so no document is loaded. That A.One is gone
    // shows that a load clears the table first.
    m_dir.Write("data/textlist.xml", "<FilesToLoadList><TextList><File/></TextList></FilesToLoadList>");
    Core::LoadTextTable("");
    EXPECT_EQ(Core::GetText(L"One", L"A"), L"A.One");
}

} // namespace
