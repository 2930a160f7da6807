// Items arriving in the row and leaving it: the flight from the scene, counting up, combining and
// spending, with the panel held up and the scene's flags held meanwhile.
#include "support/scene/InventoryFixture.h"
#include "anims/registry/Folders.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include <algorithm>

using namespace ISpy;
using namespace State;

namespace itemflights {
namespace {

using namespace testsupport::scene;
using ISpy::CScreenValueData;

// Registers a plain test item under the ids that only these tests need, so the strategy can create
// them by name.
struct LeavingDoubles : Anims::Items {
    void Enter()
    {
        for (const char* id : {"purse", "photo", "condenser"})
            Add<CTestItem>(id);
    }
};

// Runs while the program's static objects are built, before any test, so the doubles are on the
// list by the time a set-up enters them. The value itself has no meaning.
const bool kInstalled = [] {
    AddLookDoubles([] { LeavingDoubles().Enter(); });
    return true;
}();

class FlightsTest : public InventoryTest {
protected:
    void SetUp() override
    {
        (void)kInstalled;
        InventoryTest::SetUp();
        // Gives the table the two kinds the tests need: the coin is counted in pieces, the others
        // are single items with a required count of 1.
        auto& items = CGameData::Instance().inventoryItems;
        items["coin"].countable = 1;
        items["hat"].requiredCount = 1;
        items["purse"].requiredCount = 1;
        items["photo"].requiredCount = 1;
    }
    CAnimController& Roller() { return *strategy->GetRoller(); }
    auto& Inventory() { return CProfileManager::Instance().GetCurrentProfile().inventory; }
    // What the strategies that take an item do: the profile first, then the event.
    void Arrive(const std::string& id, Core::THolder<Core::CComponent> source = nullptr)
    {
        // The event carries only the id, so the count in the profile has to be right before it is
        // sent: 1 for a new item, one more for a known one.
        if (!Inventory().contains(id)) {
            Inventory()[id].count = 1;
        } else {
            ++Inventory()[id].count;
        }
        CScreenValueData data(id);
        // The source gives the flight its starting place; without one the item arrives with no
        // place in the scene to start from.
        data.Object2 = std::move(source);
        Player().SendValue(ISpy::ItemToInventory, std::move(data));
    }
    void Spend(const std::string& id, bool flag1, bool flag2)
    {
        CScreenValueData data(id);
        data.Flag1 = flag1;
        data.Flag2 = flag2;
        Player().SendValue(ISpy::ItemSpent, std::move(data));
    }
    // The event is a toggle, so it locks only a panel that is not locked yet.
    void Lock() { Player().SendValue(ISpy::InventoryLockToggle, CScreenValueData(0)); }
    bool Held(std::uint32_t flag) { return Player().TestFlags(flag); }
    // The item's own pointer events still reach the strategy: the hand over it, a press picks it up.
    void ExpectItemStillAnswers(const Core::THolder<CInventoryItem>& item)
    {
        // Earlier events are dropped so that the cursor and the single pick counted below can only
        // come from this check.
        Recorder().Clear();
        item->GetMouseEnterEvent().Invoke(Core::THolder<Core::UI::CControlBase>(item));
        ASSERT_TRUE(Recorder().Last(ISpy::SetCursor));
        EXPECT_EQ(Recorder().Last(ISpy::SetCursor)->data.Text, "hand");
        item->GetMouseDownEvent().Invoke(Core::THolder<Core::UI::CControlBase>(item), item->GetPosition(),
                                         Core::Input::KeyLButton);
        EXPECT_EQ(Recorder().Count(ISpy::InventoryItemPicked), 1);
        EXPECT_EQ(Player().GetHeldItem(), item->GetItemId());
    }
};

// At 0.3 s the item is still on its way, at 1.8 s it is in the row, and by 2.4 s the lock is
// released. The lock therefore covers the flight and the wait for the combining check.
TEST_F(FlightsTest, AnItemFliesFromTheSceneWhileThePanelIsLockedUp)
{
    Start();
    auto source = CTestItem::Create();
    source->SetPosition({612, 484});
    Arrive("bell", source);
    Step(0.3f); // the arrival starts with the next action update, each step a frame after the last
    EXPECT_FALSE(Item("bell"));
    // The scene and an open inset answer clicks meanwhile.
    EXPECT_FALSE(Held(4));
    EXPECT_FALSE(Held(8));
    EXPECT_TRUE(Roller().IsLocked());
    Step(1.5f);
    const auto bell = Item("bell");
    ASSERT_TRUE(bell);
    EXPECT_FLOAT_EQ(bell->GetPosition().x, -250);
    EXPECT_TRUE(Roller().IsLocked());
    Step(0.6f); // the combining check 0.4 s after the arrival, then the lock goes
    EXPECT_FALSE(Roller().IsLocked());
    EXPECT_FALSE(Held(4));
    EXPECT_FALSE(Held(8));
}

// The source at (612, 484) on the screen becomes (100, 100) in the HUD panel, an offset of (512,
// 384).
TEST_F(FlightsTest, TheFlightStartsAtTheSourceAndPassesTheCentre)
{
    Start();
    auto source = CTestItem::Create();
    source->SetPosition({612, 484});
    Arrive("bell", source);
    // Two updates of zero length let the arrival start and create the item while no flight time
    // passes, so it is still at its first point.
    Player().Update(0.0f);
    Player().Update(0.0f);
    Core::THolder<CInventoryItem> flying;
    // Before it lands the item is the HUD panel's child at the start point.
    const auto hud = Player().GetHudPanel();
    ASSERT_TRUE(hud);
    for (const auto& child : hud->GetChildren())
        if (auto item = Core::DynamicCast<CInventoryItem>(child)) flying = item;
    ASSERT_TRUE(flying);
    EXPECT_NEAR(flying->GetPosition().x, 100, 1.0);
    EXPECT_NEAR(flying->GetPosition().y, 100, 1.0);
}

// The profile already says 2 when the first piece lands, yet the row must end with one item
// showing 2 and not with two items.
TEST_F(FlightsTest, ASecondPieceOnItsWayCountsUpWhenTheFirstLands)
{
    Start();
    // The pieces must start from nothing, or the expected count of 2 would be off.
    Inventory().erase("coin");
    auto source = CTestItem::Create();
    Arrive("coin", source);
    Arrive("coin", source);
    Step(4.0f);
    ASSERT_EQ(strategy->GetController()->GetItems().size(), 1u);
    EXPECT_EQ(Item("coin")->GetFound(), 2);
    // With Flag1 the whole pile goes, not one piece of it.
    Spend("coin", true, false);
    Step(2.0f);
    EXPECT_FALSE(Item("coin"));
    EXPECT_TRUE(strategy->GetController()->GetItems().empty());
}

// The piece is already in the row, so there is nothing to fly in. The count is checked without a
// step and must have changed within the event itself.
TEST_F(FlightsTest, ASecondPieceWithThePanelLockedCountsUpAtOnce)
{
    Scenario().Item("coin", 1);
    Start();
    Lock();
    Arrive("coin");
    EXPECT_EQ(Item("coin")->GetFound(), 2);
}

// A combination names its two ingredients and then the result. The arrival completes the pair:
// both ingredients leave the row and the profile, and the result enters both.
TEST_F(FlightsTest, AnIngredientWithItsPartnerInTheProfileMakesTheResult)
{
    CGameData::Instance().itemCombinations = {{"axe", "bell", "blueprints"}};
    Scenario().Item("axe");
    Start();
    Arrive("bell");
    // Long enough for the flight, the combining check and the arrival of the result, one after the
    // other.
    Step(6.0f);
    EXPECT_FALSE(Item("axe"));
    EXPECT_FALSE(Item("bell"));
    ASSERT_TRUE(Item("blueprints"));
    EXPECT_TRUE(Inventory().contains("blueprints"));
    EXPECT_FALSE(Inventory().contains("axe"));
    EXPECT_FALSE(Inventory().contains("bell"));
    EXPECT_FALSE(Held(4));
    // The game data is shared by all tests, so the combination is taken out again.
    CGameData::Instance().itemCombinations.clear();
}

// One way of spending and its outcome. The value of found is read only in cases where the item
// stays.
struct SpendCase {
    const char* id;
    int count;
    bool flag1, flag2;
    bool staysInRow; // after the whole sequence
    bool goesAtOnce; // out of the row in the same frame
    int found;       // when it stays
};

// A counted item without Flag1 loses one piece, 3 to 2; an uncounted one is left as it was. With
// Flag1 the item goes whatever its count. The hat goes at once when Flag2 is set too and otherwise
// leaves over time, while the coin goes at once even without Flag2.
TEST_F(FlightsTest, SpendingCountsDownOrLetsTheItemLeave)
{
    const SpendCase cases[] = {
        {"coin", 3, false, false, true, false, 2},
        {"key", 1, false, false, true, false, 1}, // not counted (and not in the item table)
        {"hat", 1, false, true, true, false, 1},  // not counted: without Flag1 it stays
        {"hat", 1, true, true, false, true, 0},
        {"hat", 1, true, false, false, false, 0},
        {"coin", 3, true, false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.flag1 ? " flag1" : "") + (c.flag2 ? " flag2" : ""));
        // The cases share one profile, so the previous item has to be out of it before the next
        // start.
        Inventory().clear();
        Scenario().Item(c.id, c.count);
        Start();
        const auto item = Item(c.id);
        ASSERT_TRUE(item);
        Spend(c.id, c.flag1, c.flag2);
        // Checked before any time passes, which tells an immediate removal from a leaving
        // animation.
        EXPECT_EQ(Item(c.id) == nullptr, c.goesAtOnce);
        Step(3.0f);
        EXPECT_EQ(Item(c.id) != nullptr, c.staysInRow);
        EXPECT_EQ(Inventory().contains(c.id), c.staysInRow);
        EXPECT_FALSE(Held(4));
        if (c.staysInRow) {
            // The item that stays must be the same object as before, not a new one made in its
            // place.
            ASSERT_EQ(Item(c.id), item);
            EXPECT_EQ(item->GetFound(), c.found);
            EXPECT_EQ(Inventory()[c.id].count, c.found);
            ExpectItemStillAnswers(item);
        }
    }
}

// An id without a table entry still gets its item in the row, with a total of 0, and spending it
// changes neither the shown count nor the profile's.
TEST_F(FlightsTest, AnIdMissingFromTheItemTableIsUncountedWithOneLogLine)
{
    CGameData::Instance().inventoryItems.erase("key");
    Scenario().Item("key", 2);
    Start();
    ASSERT_TRUE(Item("key"));
    EXPECT_EQ(Item("key")->GetTotal(), 0);
    // Taken after the start, so just the line logged by the spending is counted.
    const std::size_t before = engine->LogLines().size();
    Spend("key", false, false);
    const auto& lines = engine->LogLines();
    EXPECT_EQ(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                            [](const std::string& line) { return line.find("item table: key") != std::string::npos; }),
              1);
    Step(2.0f);
    ASSERT_TRUE(Item("key"));
    EXPECT_EQ(Item("key")->GetFound(), 2);
    EXPECT_EQ(Inventory()["key"].count, 2);
}

// The profile loses the hat within the event while the item on screen is still moving. The holder
// taken first lets the position be read during the float.
TEST_F(FlightsTest, ALeavingHatFloatsToTheRightAndFades)
{
    Scenario().Item("hat");
    Start();
    const auto hat = Item("hat");
    const float x = hat->GetPosition().x;
    Spend("hat", true, false);
    EXPECT_FALSE(Inventory().contains("hat"));
    Step(0.9f);
    EXPECT_GT(hat->GetPosition().x, x);
    Step(2.0f);
    EXPECT_FALSE(Item("hat"));
}

// Both leave a panel that was locked up beforehand. The purse ends with the lock released and
// panel time 0, the photo with the lock kept and 0.3.
TEST_F(FlightsTest, ThePurseLeavesThePanelDownAndThePhotoLeavesItUp)
{
    for (const auto& [id, lockedAfter] : {std::pair{"purse", false}, std::pair{"photo", true}}) {
        SCOPED_TRACE(id);
        Inventory().clear();
        Scenario().Item(id);
        Start();
        Lock();
        // Gives the locked panel time to come up, so the item leaves from a raised panel.
        Step(0.5f);
        Spend(id, true, false);
        Step(3.0f);
        EXPECT_FALSE(Item(id));
        EXPECT_EQ(Roller().IsLocked(), lockedAfter);
        EXPECT_FLOAT_EQ(Roller().GetPanelTime(), lockedAfter ? 0.3f : 0.0f);
    }
}

// Unlike an arrival outside the search, this one holds flag 8 on its way. Afterwards the item is
// in the row but hidden, since the cards have the panel, and the search's lock must still be
// there.
TEST_F(FlightsTest, DuringTheSearchAnArrivalEndsRaisedAndLockedWithTheCards)
{
    Start(1);
    Arrive("bell");
    Step(1.0f);
    EXPECT_TRUE(Held(8));
    Step(6.0f);
    EXPECT_TRUE(Item("bell"));
    EXPECT_FALSE(Item("bell")->IsVisible());
    EXPECT_TRUE(Roller().IsLocked());
    EXPECT_FLOAT_EQ(Roller().GetPanelTime(), 0.3f);
    EXPECT_FALSE(Held(4));
    EXPECT_FALSE(Held(8));
}

} // namespace
} // namespace itemflights
