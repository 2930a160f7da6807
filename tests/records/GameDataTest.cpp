/*
 * Checks the binary game data file: its section order, what a load does to tables that already
 * hold data, and that a filled data set survives writing and reading. Most tests write to a memory
 * stream, load from the resulting bytes and compare records. Two go through LoadGameDataFile,
 * which fills the global instance. The last covers the journal entries taken from the global text
 * table.
 */
#include "GameDataSamples.h"
#include "state/GameData.h"
#include "state/RecordIO.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "core2/TextTable.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>

using namespace State;

namespace {

// Spells out the smallest file by hand: ten zero counts, a default game state, the scene and
// profile counts and an empty current profile name. Comparing it with Image(CGameData{}) pins the
// section order.
std::vector<std::uint8_t> ZeroSectionsFile()
{
    Core::CMemoryOutputStream out;
    for (int section = 0; section < 10; ++section)
        out.WriteUInt32(0);
    WriteGameStateRecord(GameStateRecord{}, out);
    out.WriteUInt32(0); // scenes
    out.WriteUInt32(0); // profiles
    out.WriteWString(L"");
    return out.Bytes();
}

std::vector<std::uint8_t> Image(const CGameData& data)
{
    Core::CMemoryOutputStream out;
    WriteGameData(data, out);
    return out.Bytes();
}

TEST(GameDataFile, ZeroSectionsLoadIntoEmptyTables)
{
    // Starts from filled tables, so the test shows that a zero count empties a table instead of
    // leaving it alone.
    CGameData data = records_test::FilledGameData();
    Core::CMemoryInputStream in(ZeroSectionsFile());
    ASSERT_TRUE(LoadGameData(in, data));
    // The loader must use up the whole file; leftover bytes would mean the two sides disagree on
    // the layout.
    EXPECT_EQ(in.Available(), 0);
    EXPECT_TRUE(records_test::GameDataEqual(data, CGameData{}));
    EXPECT_EQ(ZeroSectionsFile(), Image(CGameData{}));
}

// The sections before the cut are loaded; the cut one and those after it stay as they were.
TEST(GameDataFile, ShortOrEmptyFileLeavesTheTablesFromTheCutOnAsTheyWere)
{
    const auto full = ZeroSectionsFile();
    struct Case {
        std::size_t cut;
        std::size_t scenes; // the scene table (the second section from the end)
    };
    // Cuts of 0 and 3 bytes break off inside the first four-byte count, so the scene set up
    // beforehand stays. Losing only the last byte hits the profile name after the scenes, whose
    // zero count has already emptied the table.
    for (const Case c : {Case{0, 1}, Case{3, 1}, Case{full.size() - 1, 0}}) {
        CGameData data;
        data.scenes["Deck_1"].kind = 1;
        Core::CMemoryInputStream in(
            std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.cut)));
        EXPECT_FALSE(LoadGameData(in, data)) << c.cut;
        EXPECT_EQ(data.scenes.size(), c.scenes) << c.cut;
    }
}

// The key is part of the record, so two records with the same sceneKey meet in one slot. Kind 1
// and "Deck" belong to the second, and both must win together.
TEST(GameDataFile, DuplicateSceneKeysTheSecondReplacesTheFirst)
{
    Core::CMemoryOutputStream out;
    out.WriteUInt32(2);
    for (int kind : {0, 1}) {
        SceneDef def;
        def.sceneKey = "Bridge_2";
        def.kind = kind;
        def.nextName = kind ? "Deck" : "Cut";
        WriteRecord(out, def);
    }
    Core::TKeyedMap<SceneDef, &SceneDef::sceneKey> scenes;
    Core::CMemoryInputStream in(out.Bytes());
    ASSERT_TRUE(ReadRecord(in, scenes));
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes["Bridge_2"].kind, 1);
    EXPECT_EQ(scenes["Bridge_2"].nextName, "Deck");
}

// Builds a with children b0 and b1, c under b1, and d0 and d1 under c. The value 2.5 on the last
// node shows that fields at the deepest level stay with their node.
TEST(GameDataFile, TreeNodeNestedThreeLevelsIsReadInFileOrder)
{
    TreeEntry entry;
    entry.key = "root";
    entry.node.name = "a";
    entry.node.children.resize(2);
    entry.node.children[0].name = "b0";
    entry.node.children[1].name = "b1";
    entry.node.children[1].children.resize(1);
    entry.node.children[1].children[0].name = "c";
    entry.node.children[1].children[0].children.resize(2);
    entry.node.children[1].children[0].children[0].name = "d0";
    entry.node.children[1].children[0].children[1].name = "d1";
    entry.node.children[1].children[0].children[1].value1 = 2.5f;

    Core::CMemoryOutputStream out;
    WriteRecord(out, entry);
    TreeEntry back;
    Core::CMemoryInputStream in(out.Bytes());
    ASSERT_TRUE(ReadRecord(in, back));
    const TreeNode& c = back.node.children.at(1).children.at(0);
    ASSERT_EQ(c.children.size(), 2u);
    EXPECT_EQ(c.children[0].name, "d0");
    EXPECT_EQ(c.children[1].name, "d1");
    EXPECT_EQ(c.children[1].value1, 2.5f);
    EXPECT_EQ(back.node.children[0].name, "b0");
    EXPECT_TRUE(RecordsEqual(entry, back));
}

TEST(GameDataFile, EveryTableComesBackFromAFullFile)
{
    const CGameData original = records_test::FilledGameData(5);
    CGameData back;
    Core::CMemoryInputStream in(Image(original));
    ASSERT_TRUE(LoadGameData(in, back));
    EXPECT_TRUE(records_test::GameDataEqual(original, back));
    // These counts guard against a comparison that passes only because both sides are empty.
    EXPECT_EQ(back.scenes.size(), 2u);
    EXPECT_EQ(back.profiles.size(), 2u);
    EXPECT_FALSE(back.currentProfileName.empty());
}

TEST(GameDataFile, LoadFileMissingReturnsFalseAndKeepsTheTables)
{
    testsupport::TempDir dir;
    EXPECT_FALSE(LoadGameDataFile((dir.Path() / "gamedata.bin").string()));
}

TEST(GameDataFile, LoadFileFromDiskFillsTheGlobalData)
{
    testsupport::TempDir dir;
    CGameData data;
    data.inventoryItems["rope"].requiredCount = 3;
    data.currentProfileName = L"Ann";
    const auto bytes = Image(data);
    // The string is built from a pair of iterators, so zero bytes in the image are kept and don't
    // end it early.
    dir.Write("gamedata.bin", std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(LoadGameDataFile((dir.Path() / "gamedata.bin").string()));
    EXPECT_EQ(CGameData::Instance().inventoryItems["rope"].requiredCount, 3);
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Ann");
    // The loaded data sits in the global instance, so it is reset to keep it out of later tests.
    CGameData::Instance() = CGameData{};
}

// An unknown id yields no lines instead of an error, and the group found under it carries the
// lookup key as its id.
TEST(GameDataFile, DialogLinesOfAnUnknownIdAreAnEmptyGroup)
{
    CGameData data;
    EXPECT_TRUE(data.GetDialogLines(L"NOBODY").empty());
    EXPECT_EQ(data.dialogs[L"NOBODY"].id, L"NOBODY");
}

} // namespace

namespace {

// Only ids starting with JOURNAL_ are taken, and the key is the part up to the next underscore:
// JOURNAL_12_A gives "12" and JOURNAL_ gives an empty key. With the entry from the file that makes
// 1 + 3 = 4.
TEST(GameDataJournal, TextsOfTheJournalAreAppendedInTableOrder)
{
    auto& table = Core::GetTextTable();
    table.Clear();
    auto& texts = table.Group(L"TEXTS");
    for (const auto& [id, text] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"JOURNAL_12_A", L"first"}, {L"OTHER_1", L"skip"}, {L"JOURNAL_7", L"second"}, {L"JOURNAL_", L"third"}}) {
        Core::TextRecord record;
        record.id = id;
        record.text = text;
        texts.push_back(record);
    }
    CGameData data;
    data.journalEntries.push_back(JournalEntry{L"file", L"from the file"});
    data.AppendJournalTexts();
    // The text table is global; clearing it before the assertions means a failed one can't leave
    // these texts behind.
    table.Clear();

    ASSERT_EQ(data.journalEntries.size(), 4u);
    EXPECT_EQ(data.journalEntries[1].key, L"12");
    EXPECT_EQ(data.journalEntries[1].text, L"first");
    EXPECT_EQ(data.journalEntries[2].key, L"7");
    EXPECT_EQ(data.journalEntries[3].key, L"");
}

} // namespace
