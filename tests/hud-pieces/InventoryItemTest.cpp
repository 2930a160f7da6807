/*
 * Checks how an inventory item takes its total from the shared game data by id, and when it shows
 * a found-of-total counter. The fixture stores three definitions with totals 3, 1 and 0 before
 * each test and erases them afterwards, because the game data is a singleton that outlives the
 * test. Setting the id must come first, since it fetches the total that the counter relies on.
 */
#include "state/GameData.h"
#include "game/scene/InventoryItem.h"
#include "support/scene/SceneHarness.h"

#include <gtest/gtest.h>

using namespace ISpy;
using namespace State;

using namespace testsupport::scene;

namespace {

class InventoryItemTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        UseContentRoot(std::string(QUENLITH_BINARY_DIR "/content"));
        auto& items = CGameData::Instance().inventoryItems;
        for (auto [name, total] : {std::pair{"coin", 3}, {"key", 1}, {"nothing", 0}}) {
            InventoryItemDef def;
            def.name = name;
            def.requiredCount = total;
            items.Store(def);
        }
    }
    void TearDown() override
    {
        for (const char* name : {"coin", "key", "nothing"})
            CGameData::Instance().inventoryItems.erase(name);
        SceneTest::TearDown();
    }
};

TEST_F(InventoryItemTest, TotalsAboveOneShowFoundOfTotal)
{
    auto item = Core::Make<CInventoryItem>();
    item->SetItemId("coin");
    EXPECT_EQ(item->GetTotal(), 3);
    item->UpdateCounter();
    item->SetFoundCount(1);
    ASSERT_TRUE(item->GetCounterLabel());
    EXPECT_EQ(item->GetCounterLabel()->GetText(), L"1/3");
    EXPECT_EQ(item->GetCounterLabel()->GetHAlign(), 1);
    EXPECT_EQ(item->GetCounterLabel()->GetVAlign(), 1);
    item->Remove(false);
}

TEST_F(InventoryItemTest, TotalsOfZeroAndOneNeverGetACounter)
{
    // "unknown" has no definition at all and must behave like a total of zero.
    for (const char* id : {"key", "nothing", "unknown"}) {
        auto item = Core::Make<CInventoryItem>();
        item->SetItemId(id);
        item->UpdateCounter();
        item->SetFoundCount(1);
        EXPECT_FALSE(item->GetCounterLabel()) << id;
        // The found number is kept even when there is no label to show it.
        EXPECT_EQ(item->GetFound(), 1) << id;
        item->Remove(false);
    }
    // Guards against a lookup that inserts an empty definition for a missing id.
    EXPECT_EQ(CGameData::Instance().inventoryItems.count("unknown"), 0u);
}

TEST_F(InventoryItemTest, ATotalAlreadySetIsKept)
{
    auto item = Core::Make<CInventoryItem>();
    item->SetItemId("coin");
    // The id changes to "key", but the total stays the coin's 3 and does not become the key's 1.
    item->SetItemId("key");
    EXPECT_EQ(item->GetItemId(), "key");
    EXPECT_EQ(item->GetTotal(), 3);
    item->Remove(false);
}

} // namespace
