// The one vocabulary of the room and inset scripts, and the steps the two share: the event key,
// the journal lookup and the giving of an item.
#include "state/GameData.h"
#include "core2/Container.h"
#include "core2/StringUtils.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/ScriptSteps.h"
#include "game/scene/ScriptVerb.h"
#include "support/scene/SceneHarness.h"

#include <gtest/gtest.h>

using namespace State;

namespace {

using ISpy::ScriptVerb;
using testsupport::scene::SceneTest;

TEST(ScriptVocabulary, RoomsAndInsetsNumberTheVerbsApart)
{
    // One script number read in both ways: `room` is what a room makes of it, `inset` what an
    // inset does.
    struct Case {
        std::int32_t kind;
        ScriptVerb room;
        ScriptVerb inset;
    };
    // The same number can mean opposite things: 1 takes an item in a room but shows or hides in an
    // inset, and 2 is the other way round. In the rows here inset numbers end at 10, and from 11
    // on an inset answers `None`. The rows for 39 and -1 pin that a number outside the range gives
    // `None` too.
    const Case cases[] = {
        {0, ScriptVerb::None, ScriptVerb::None},
        {1, ScriptVerb::TakeItem, ScriptVerb::SetShown},
        {2, ScriptVerb::SetShown, ScriptVerb::TakeItem},
        {3, ScriptVerb::GoToLocation, ScriptVerb::SetActive},
        {4, ScriptVerb::OpenInset, ScriptVerb::SetShownAndActive},
        {5, ScriptVerb::StartDialog, ScriptVerb::PostEvent},
        {6, ScriptVerb::OpenLocation, ScriptVerb::CloseInset},
        {7, ScriptVerb::SetActive, ScriptVerb::SelectJournalEntry},
        {8, ScriptVerb::TakeInHand, ScriptVerb::PostEventNoHint},
        {9, ScriptVerb::SetShownAndActive, ScriptVerb::CountPart},
        {10, ScriptVerb::AdvanceObject, ScriptVerb::CursorShape},
        {11, ScriptVerb::SetPendingEvent, ScriptVerb::None},
        {13, ScriptVerb::AddJournalRecord, ScriptVerb::None},
        {18, ScriptVerb::SpendItem, ScriptVerb::None},
        {19, ScriptVerb::DelayedEvent, ScriptVerb::None},
        {24, ScriptVerb::BeginHiddenObjectPart, ScriptVerb::None},
        {28, ScriptVerb::CursorShape, ScriptVerb::None},
        {30, ScriptVerb::NoHint, ScriptVerb::None},
        {32, ScriptVerb::RandomCardPriority, ScriptVerb::None},
        {35, ScriptVerb::ClickListedObject, ScriptVerb::None},
        {38, ScriptVerb::ChangeLocationWithMusic, ScriptVerb::None},
        {39, ScriptVerb::None, ScriptVerb::None},
        {-1, ScriptVerb::None, ScriptVerb::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ISpy::RoomVerb(c.kind), c.room) << "room kind " << c.kind;
        EXPECT_EQ(ISpy::InsetVerb(c.kind), c.inset) << "inset kind " << c.kind;
    }
}

TEST(ScriptVocabulary, TheEventKeyAddsTheCounterAboveZeroAndTheHeldItem)
{
    struct Case {
        const char* object;
        std::int32_t counter;
        const char* held;
        const char* key;
    };
    // The parts are joined by underscores in a fixed order: object, counter, held item. With
    // "it_door", 3 and "key" the result is "it_door_3_key"; with counter 0 the number and its
    // underscore drop out, giving "it_door_key". A counter of -1 is treated as 0 is.
    const Case cases[] = {
        {"it_door", 0, "", "it_door"},        {"it_door", 2, "", "it_door_2"},        {"it_door", -1, "", "it_door"},
        {"it_door", 0, "key", "it_door_key"}, {"it_door", 3, "key", "it_door_3_key"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ISpy::ScriptEventKey(c.object, c.counter, c.held), c.key)
            << c.object << " " << c.counter << " " << c.held;
}

// The journal entries live in the one `CGameData` instance that the whole test program shares. The
// fixture puts them back after each test, so a list made here can't leak into another test.
class ScriptJournalTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // This is a copy of the whole list, taken after the base set-up so that it holds whatever
        // that left there.
        m_saved = CGameData::Instance().journalEntries;
    }
    void TearDown() override
    {
        // The entries go back before the base fixture is taken down, in the reverse order of
        // `SetUp`.
        CGameData::Instance().journalEntries = m_saved;
        SceneTest::TearDown();
    }
    static void Entries(std::initializer_list<std::string> ids)
    {
        // A reference is needed here: with a plain `auto` the ids would go into a copy and the
        // lookups would still see the old list.
        auto& entries = CGameData::Instance().journalEntries;
        entries.clear();
        for (const std::string& id : ids)
            entries.push_back({Core::WideCopy(id), L"text"});
    }

private:
    std::vector<JournalEntry> m_saved;
};

TEST_F(ScriptJournalTest, AnInsetChoosesAnEntryWhoseIdHasBytesAbove0x7F)
{
    // A name of the Latin-1 range: widened with its sign its bytes would match no id.
    Entries({"note", "caf\xe9_\xfc", "other"});
    // Kind 7 is the number that insets read as `SelectJournalEntry`. The method is called directly
    // below, so the name is what decides the entry. Where `char` is signed and `wchar_t` has 32
    // bits, the byte 0xE9 widened with its sign would become 0xFFFFFFE9 instead of 0xE9.
    GroupItem action;
    action.kind = 7;
    action.name = "caf\xe9_\xfc";
    const Core::THolder<ISpy::CInsetStrategy> inset = ISpy::CInsetStrategy::Create();
    inset->SelectJournalEntry(action);
    // Entries are counted from 0, so 1 is the second id given above.
    EXPECT_EQ(Scenario().Profile().journalEntry, 1);
}

TEST_F(ScriptJournalTest, RoomsMatchTheStartInAnyCaseAndInsetsTheWholeId)
{
    // The order matters, since the cases below expect positions in this list: "NOTE_A" is 0 and
    // the last "caf\xe9" is 5.
    Entries({"NOTE_A", "note", "NOTE_B", "CAF\xe9_X", "OTHER", "caf\xe9"});
    struct Case {
        const char* name;
        ISpy::JournalMatch match;
        int entry; // -1: none
    };
    // For a prefix match the name is put in upper case but the ids are not: "caf\xe9" becomes
    // "CAF\xe9" and finds 3, whereas folding the ids too would let the later entry 5 win. The byte
    // 0xE9 must stay as it is in that step. "note" starts both 0 and 2, and the later one is
    // taken.
    const Case cases[] = {
        {"note", ISpy::JournalMatch::Exact, 1},
        {"note_a", ISpy::JournalMatch::Exact, -1},
        {"note", ISpy::JournalMatch::UpperCasePrefix, 2}, // the last that starts so
        {"note_a", ISpy::JournalMatch::UpperCasePrefix, 0},
        {"caf\xe9", ISpy::JournalMatch::UpperCasePrefix, 3},
        {"caf\xe9", ISpy::JournalMatch::Exact, 5},
        {"missing", ISpy::JournalMatch::UpperCasePrefix, -1},
    };
    for (const Case& c : cases) {
        const auto found = ISpy::FindJournalEntry(c.name, c.match);
        // The result is tested before it is read, because position 0 is a valid find and must stay
        // distinct from no find, shown as -1.
        EXPECT_EQ(found ? static_cast<int>(*found) : -1, c.entry) << c.name << " " << static_cast<int>(c.match);
    }
}

TEST_F(ScriptJournalTest, GivingAnItemCountsOneMoreAndFliesFromTheObject)
{
    const Core::THolder<Core::CComponent> from = Core::CContainer::Create();
    // The first giving only creates the entry, so its result is dropped; the second must raise the
    // count to 2 instead of adding or replacing an entry.
    ISpy::AddToInventory("key", from);
    const ISpy::CScreenValueData flight = ISpy::AddToInventory("key", from);
    const auto entry = Scenario().Profile().inventory.find("key");
    // This has to stop the test, since the lines below read through `entry`, which must not be
    // done at the end of the map.
    ASSERT_NE(entry, Scenario().Profile().inventory.end());
    EXPECT_EQ(entry->second.count, 2);
    EXPECT_EQ(entry->second.name, "key");
    EXPECT_EQ(flight.Text, "key");
    EXPECT_EQ(flight.Object2, from);
}

} // namespace
