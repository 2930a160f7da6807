/*
 * Checks the table of folder rows and the lookups that are built on it. One group of tests reads
 * `kFolderRows` directly and compares its totals, order, kinds and keys with values written out
 * here, and with the class expectations. The other goes through the folders: a lookup, even one
 * that fails, makes a folder register its rows, after which its registered keys can be compared
 * with the table. A toy folder with two classes of its own shows the same registration apart from
 * the real catalogue.
 */
#include "ClassExpectations.h"
#include "catalogue/FolderTable.h"
#include "catalogue/RegisterRows.h"
#include "anims/registry/ResourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

namespace rowtoy {

// A folder over rows of the table's form, with classes of its own.
class CToyA : public Core::CContainer {
public:
    static Core::THolder<CToyA> Create() { return Core::THolder<CToyA>(new CToyA); }
};
// Derives from `CToyA`, so a cast to `CToyC` tells the two apart while a cast to `CToyA` would
// accept both.
class CToyC : public CToyA {
public:
    static Core::THolder<CToyC> Create() { return Core::THolder<CToyC>(new CToyC); }
};

// The row list takes the macro to apply to each row, so one list can serve several expansions.
// ToyC stands before ToyA on purpose of order: keys sorted by name would come out the other way
// round and fail the test.
#define QUENLITH_ROWS_ToyRows(ROW) \
    ROW(ToyRows, ToyC, Plain, _) \
    ROW(ToyRows, ToyA, Plain, _)

// Passing itself as the template argument gives this folder an instantiation of the base that is
// distinct from those of the real folders.
struct ToyRows : Anims::CResourceFolder<ToyRows> {
    using Base = Core::CContainer;
    void Register()
    {
        ToyRows& into = *this; // what the rows register into, as in the catalogue's registrations
        QUENLITH_ROWS_ToyRows(QUENLITH_REGISTER_ROW)
    }
};

} // namespace rowtoy

namespace {

using Anims::FolderRow;
using Anims::kFolderRows;
using Anims::RowKind;

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The parameter is `unsigned char` because `std::tolower` is undefined for negative values,
    // which a plain `char` may hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The keys of one folder in table order, duplicates included; an unknown folder gives an empty
// vector.
std::vector<std::string> KeysOf(std::string_view folder)
{
    std::vector<std::string> keys;
    for (const FolderRow& row : kFolderRows)
        if (row.folder == folder) keys.emplace_back(row.key);
    return keys;
}

TEST(FolderTable, EveryFolderHasItsRows)
{
    // These counts add up to the 336 rows checked below, so a row moved between folders changes
    // the map even though the total stays the same.
    const std::map<std::string_view, int> expected = {
        {"Backs", 71},         {"Animations", 3},        {"Items", 80},           {"InsetsAnim", 30},
        {"Characters", 19},    {"CutScenes", 10},        {"Chapters", 7},         {"JImages", 9},
        {"JournalRecords", 3}, {"MinigamesList", 17},    {"AWD_NauticalLock", 6}, {"PianoButtons", 3},
        {"SlideButtons", 18},  {"FirstAidFitPipes", 18}, {"RushHourPuzzle", 10},  {"FlashCards", 6},
        {"MailSorting", 26}};
    std::map<std::string_view, int> counted;
    for (const FolderRow& row : kFolderRows)
        ++counted[row.folder];
    EXPECT_EQ(std::size(kFolderRows), 336u);
    EXPECT_EQ(counted, expected);
    for (std::string_view folder : Anims::kFolderNames)
        EXPECT_TRUE(Anims::IsKnownFolder(folder)) << folder;
    // Folder names are matched with their case: "Backs" is known, "backs" is not.
    EXPECT_FALSE(Anims::IsKnownFolder("backs"));
}

TEST(FolderTable, RowsAreGroupedByFolderInTheOrderOfTheStatics)
{
    std::vector<std::string_view> order;
    // Only a change of folder adds a name, so a folder whose rows are split in two appears twice.
    // The four-iterator `std::equal` also compares lengths, which makes such a repeat, or a
    // missing folder, fail.
    for (const FolderRow& row : kFolderRows)
        if (order.empty() || order.back() != row.folder) order.push_back(row.folder);
    EXPECT_TRUE(std::equal(order.begin(), order.end(), Anims::kFolderNames.begin(), Anims::kFolderNames.end()));
}

TEST(FolderTable, KindsAsTheCreationRoutesCountThem)
{
    // The kinds split the same 336 rows another way. "Items" has 80 rows but only 79 are of kind
    // Item, because "ItemBase" is Plain.
    const std::map<RowKind, int> expected = {
        {RowKind::Plain, 86},    {RowKind::SelfPlaying, 61}, {RowKind::Animation, 22},  {RowKind::Item, 79},
        {RowKind::Portrait, 19}, {RowKind::Placeholder, 3},  {RowKind::JournalPage, 2}, {RowKind::Minigame, 17},
        {RowKind::Inset, 30},    {RowKind::ChapterMap, 7},   {RowKind::CutScene, 10}};
    std::map<RowKind, int> counted;
    for (const FolderRow& row : kFolderRows)
        ++counted[row.kind];
    EXPECT_EQ(counted, expected);
}

TEST(FolderTable, SpotRowsHaveTheirKind)
{
    struct Case {
        std::string_view folder, key;
        RowKind kind;
    };
    // The folder alone does not settle the kind: "Items", "Backs" and "JournalRecords" each appear
    // here with two different kinds.
    const Case cases[] = {{"Items", "ItemBase", RowKind::Plain},
                          {"Items", "gmlletter", RowKind::Item},
                          {"Backs", "REC_Light3", RowKind::SelfPlaying},
                          {"Backs", "FCB_par", RowKind::Animation},
                          {"FlashCards", "Letter_0", RowKind::Animation},
                          {"AWD_NauticalLock", "it_boxsheet", RowKind::Plain},
                          {"JournalRecords", "journalslidenote", RowKind::Animation},
                          {"JournalRecords", "jpage_left", RowKind::JournalPage},
                          {"Characters", "PLAYER", RowKind::Portrait},
                          {"Animations", "flyAway", RowKind::Placeholder},
                          {"Chapters", "chapter0", RowKind::ChapterMap}};
    for (const Case& c : cases) {
        auto it = std::find_if(std::begin(kFolderRows), std::end(kFolderRows),
                               [&](const FolderRow& r) { return r.folder == c.folder && r.key == c.key; });
        ASSERT_NE(it, std::end(kFolderRows)) << c.key;
        EXPECT_EQ(it->kind, c.kind) << c.key;
    }
}

TEST(FolderTable, KeysAreDistinctAlsoIgnoringCase)
{
    // One set serves all folders, so a key may not recur in another folder either, even with
    // different capitals.
    std::set<std::string> seen;
    for (const FolderRow& row : kFolderRows)
        EXPECT_TRUE(seen.insert(Lower(row.key)).second) << row.key;
}

TEST(FolderTable, EveryMiniGameNamesItsPuzzleCore)
{
    for (const FolderRow& row : kFolderRows)
        EXPECT_EQ(row.kind == RowKind::Minigame, !row.core.empty()) << row.key;
    const std::map<std::string_view, std::string_view> cases = {
        {"coinpuzzle", "CCoinPuzzleCore"},
        {"raletters", "CRALettersCore"},
        {"cryptographicsequenser", "CCryptographicSequencerCore"},
        {"pipespuzzle", "CPipeMiniGameCore"}};
    for (const FolderRow& row : kFolderRows)
        if (cases.count(row.key)) {
            EXPECT_EQ(row.core, cases.at(row.key));
        }
}

// Every row has its class expectation, which agrees on the base.
TEST(FolderTable, EveryRowHasAClassExpectation)
{
    for (const FolderRow& row : kFolderRows) {
        // The class name is the key with "C" in front, its case untouched: "chapter0" becomes
        // "Cchapter0".
        const std::string cls = "C" + std::string(row.key);
        const glue::ClassExpectation* e = glue::FindExpectation(cls);
        ASSERT_NE(e, nullptr) << cls;
        // Only mini-game rows carry a core, so only they have a base to compare.
        if (row.kind == RowKind::Minigame) {
            EXPECT_EQ(e->base, row.core) << cls;
        }
    }
}

// Registration happens at the first lookup, registers exactly the rows, in table order.
TEST(FolderTable, FoldersRegisterTheirRowsInTableOrder)
{
    for (std::string_view folder : Anims::kFolderNames) {
        // The failed lookup has to come first, since it is what triggers the registration whose
        // keys the next line reads.
        EXPECT_FALSE(Anims::CreateFromFolder(folder, "no such key")) << folder;
        EXPECT_EQ(Anims::RegisteredKeysOf(folder), KeysOf(folder)) << folder;
    }
}

TEST(FolderTable, RowsRegisterInRowOrder)
{
    using rowtoy::ToyRows;
    // From a fresh registration, whatever an earlier test or run looked up.
    ToyRows::ReleaseAll();
    EXPECT_FALSE(ToyRows::IsRegistered());
    // "ToyB" is in no row. The lookup finds nothing but still registers both rows.
    EXPECT_FALSE(ToyRows::Create("ToyB"));
    EXPECT_EQ(ToyRows::GetRegisteredKeys(), (std::vector<std::string>{"ToyC", "ToyA"}));
    Core::THolder<Core::CContainer> c = ToyRows::Create("ToyC");
    EXPECT_TRUE(dynamic_cast<rowtoy::CToyC*>(c.Get()));
    Core::THolder<Core::CContainer> a = ToyRows::Create("ToyA");
    // The cast must fail here: a `CToyC` is also a `CToyA`, so a mix-up of the two factories would
    // otherwise go unseen.
    EXPECT_TRUE(a && !dynamic_cast<rowtoy::CToyC*>(a.Get()));
}

TEST(FolderTable, NearMissesFindNothing)
{
    struct Case {
        std::string_view folder;
        std::string key;
    };
    // Keys are matched exactly, with no folding of case, trimming or correction of spelling.
    // "Chapter0" misses "chapter0", "itemBase" misses "ItemBase", and "cryptographicsequencer"
    // misses the row spelled "cryptographicsequenser".
    const Case cases[] = {{"Chapters", "Chapter3"},
                          {"Chapters", "chapter3 "},
                          {"Items", "itemBase"},
                          {"Chapters", "chapter7"},
                          {"Backs", "it_b_4"},
                          {"Chapters", "Chapter0"},
                          {"Backs", "insetSafe"},
                          {"InsetsAnim", "chapter3"},
                          {"Items", ""},
                          {"MinigamesList", "cryptographicsequencer"}};
    for (const Case& c : cases) {
        EXPECT_FALSE(Anims::CreateFromFolder(c.folder, c.key)) << c.folder << " \"" << c.key << "\"";
        // The second lookup meets a folder that is already registered, and the first miss must not
        // have left an entry behind.
        EXPECT_FALSE(Anims::CreateFromFolder(c.folder, c.key)) << "asked twice";
    }
}

} // namespace
