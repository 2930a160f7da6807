// The inventory strategy: the row restored at the start, the panel's roll and lock, picking an
// item up and putting it back, presses on the heads-up panel, the cursor over the row and the
// hint's item pulse.
#include "support/scene/InventoryFixture.h"
#include "core2/Label.h"

using namespace ISpy;

namespace sceneinventory {

using namespace testsupport::scene;

namespace {

using ISpy::CScreenValueData;
using Vec = std::vector<int>;

// Fixture with the key and the coin already in the scenario, the coin with 1. It does not call
// Start(), so that a test can first add items behind these two and then choose the part of the
// scene to start in.
class StrategyTest : public InventoryTest {
protected:
    void SetUp() override
    {
        InventoryTest::SetUp();
        Scenario().Item("key").Item("coin", 1);
    }
    CAnimController& Roller() { return *strategy->GetRoller(); }
    // The caption must belong to an existing child of `cards`, since the result of FindChild is
    // dereferenced unchecked.
    bool Visible(const wchar_t* caption) { return cards->FindChild(caption)->IsVisible(); }
    // The text matters on the second toggle: it can keep a locked panel locked, see TheLockRule.
    void Toggle(const std::string& text) { Player().SendValue(ISpy::InventoryLockToggle, CScreenValueData(text)); }
    void Post(ISpy::ScreenValueType type) { Player().SendValue(type, CScreenValueData()); }
    const RecordedValue* LastCursor() { return Recorder().Last(ISpy::SetCursor); }
};

// Items stand 100 apart from x = -250 in the order they were added. The unknown "ghost" comes
// before "blueprints" but takes no place: blueprints lands on -50, where a gap left for the ghost
// would push it to 50.
TEST_F(StrategyTest, StartRestoresTheRowInAcquisitionOrderWithoutAnimation)
{
    Scenario().Item("ghost"); // no item picture of that id: skipped
    Scenario().Item("blueprints");
    Start();
    const auto& items = strategy->GetController()->GetItems();
    // Fatal on purpose: the loop below advances the iterator three times and would run past the
    // end of a shorter list.
    ASSERT_EQ(items.size(), 3u);
    const std::vector<std::pair<std::string, float>> expected = {{"key", -250}, {"coin", -150}, {"blueprints", -50}};
    auto it = items.begin();
    for (const auto& [id, x] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ((*it)->GetItemId(), id);
        EXPECT_FLOAT_EQ((*it)->GetPosition().x, x);
        EXPECT_FLOAT_EQ((*it)->GetPosition().y, 20);
        EXPECT_TRUE((*it)->IsVisible());
        ++it;
    }
    ASSERT_TRUE(Item("coin")->GetCounterLabel());
    EXPECT_EQ(Item("coin")->GetCounterLabel()->GetText(), L"1/3");
    // Restoring must stay silent. A posted value here would look like the player picking the items
    // up.
    EXPECT_EQ(Recorder().Types(), Vec{});
}

// The same scenario started in both parts: part 0 leaves the panel unlocked with the inventory
// caption, part 1 locks it and swaps in the count caption, with the key hidden.
TEST_F(StrategyTest, StartSetsThePanelUpForThePartOfTheScene)
{
    Start(0);
    EXPECT_FALSE(Roller().IsLocked());
    EXPECT_FALSE(Roller().IsOpening());
    EXPECT_TRUE(Visible(L"InventoryLabel"));
    EXPECT_FALSE(Visible(L"CountLabel"));

    Start(1);
    EXPECT_TRUE(Roller().IsLocked());
    // Longer than the 0.3 second roll, so the check below also shows that the panel time stops at
    // 0.3 and does not run on to 0.5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(Roller().GetPanelTime(), 0.3f);
    EXPECT_FALSE(Visible(L"InventoryLabel"));
    EXPECT_TRUE(Visible(L"CountLabel"));
    EXPECT_FALSE(Item("key")->IsVisible());
}

TEST_F(StrategyTest, ThePointerRollsThePanelUpAndDownIn03Seconds)
{
    Start();
    Post(ISpy::HudPointerEnter);
    Step(0.3f);
    EXPECT_FLOAT_EQ(Roller().GetPanelTime(), 0.3f);
    Post(ISpy::HudPointerLeave);
    Step(0.3f);
    // The time is counted back in floats and may miss zero by a rounding error, for which
    // EXPECT_FLOAT_EQ leaves practically no room near zero.
    EXPECT_NEAR(Roller().GetPanelTime(), 0.0f, 1e-5f);
}

// Each case begins with a raised, locked panel and toggles once more. The text "dont_unlock" keeps
// the lock, another text or none releases it, and a released panel closes only when the pointer is
// not over it. So "other" with the pointer on the panel ends unlocked but not closing.
TEST_F(StrategyTest, TheLockRule)
{
    struct Case {
        const char* text;
        bool hovered;
        bool locked, closing;
    };
    for (const Case& c :
         {Case{"dont_unlock", false, true, false}, Case{"", false, false, true}, Case{"other", true, false, false}}) {
        SCOPED_TRACE(c.text);
        Start();
        // The first toggle locks and raises the panel. The empty text is also used by the second
        // case, where the same message then unlocks it.
        Toggle("");
        Step(0.5f);
        ASSERT_TRUE(Roller().IsLocked());
        ASSERT_FLOAT_EQ(Roller().GetPanelTime(), 0.3f);
        // The hit area lies around the origin, so the point 0, 0 hovers the panel and 5000, 5000
        // misses it. The hover state is asserted before the toggle, so that a wrong set-up is not
        // taken for a broken rule.
        cards->SetHitRect(Core::Rect(-100, 100, -100, 100));
        cards->ProcessMouse(c.hovered ? Core::Vector2{0, 0} : Core::Vector2{5000, 5000});
        ASSERT_EQ(cards->IsHovered(), c.hovered);
        Toggle(c.text);
        EXPECT_EQ(Roller().IsLocked(), c.locked);
        EXPECT_EQ(Roller().IsClosing(), c.closing);
    }
}

// The counterpart of the roll test: the same leave message lowers an unlocked panel, but the lock
// wins over it.
TEST_F(StrategyTest, ALockedPanelStaysUpWhenThePointerLeaves)
{
    Start();
    Toggle("");
    Step(0.5f);
    Post(ISpy::HudPointerLeave);
    Step(0.5f);
    EXPECT_FLOAT_EQ(Roller().GetPanelTime(), 0.3f);
}

TEST_F(StrategyTest, PanelEventsDoNothingInTheHiddenObjectPart)
{
    Start(1);
    Step(0.5f);
    // These messages move or unlock the panel in the other part. No time passes after sending, so
    // the flags would show a roll that has just begun, before the panel time could change.
    for (auto type : {ISpy::HudPointerLeave, ISpy::InventoryLockToggle, ISpy::HudPointerEnter}) {
        SCOPED_TRACE(static_cast<int>(type));
        Player().SendValue(type, CScreenValueData());
        EXPECT_TRUE(Roller().IsLocked());
        EXPECT_FALSE(Roller().IsClosing() || Roller().IsUnlocking() || Roller().IsOpening());
        EXPECT_FLOAT_EQ(Roller().GetPanelTime(), 0.3f);
    }
}

// The held item is kept in two places that must agree: its id in the player and the item itself in
// the strategy. The row's item stays in existence, only hidden and disabled, so that it can be put
// back later.
TEST_F(StrategyTest, PickingAnItemUpHidesItAndHandsItsPictureToTheCursor)
{
    Start();
    EXPECT_EQ(Click("key"), (Vec{ISpy::InventoryItemPicked, ISpy::SetCursor}));
    EXPECT_EQ(Player().GetHeldItem(), "key");
    EXPECT_EQ(strategy->GetHeldItem(), Item("key"));
    EXPECT_FALSE(Item("key")->IsVisible());
    EXPECT_FALSE(Item("key")->IsEnabled());
    EXPECT_EQ(Recorder().Last(ISpy::InventoryItemPicked)->data.Text, "key");
    const RecordedValue* cursor = LastCursor();
    EXPECT_EQ(cursor->data.Text, "locked_hand");
    EXPECT_TRUE(cursor->data.Flag1);
    // The cursor gets a CInventoryItem of its own. The row's item is hidden at this point and
    // could not serve as the visible picture.
    const auto picture = Core::DynamicCast<CInventoryItem>(cursor->data.Object2);
    ASSERT_TRUE(picture);
    EXPECT_NE(picture, Item("key"));
}

// A press with an item in hand is used up by putting that item back, even if it lands on another
// one. Taking the coin therefore needs a second press.
TEST_F(StrategyTest, ASecondPressOnlyPutsTheFirstItemBack)
{
    Start();
    Click("key");
    EXPECT_EQ(Click("coin"), Vec{});
    EXPECT_EQ(Player().GetHeldItem(), "");
    EXPECT_FALSE(strategy->GetHeldItem());
    EXPECT_TRUE(Item("key")->IsVisible());
    EXPECT_TRUE(Item("key")->IsEnabled());
    EXPECT_EQ(Click("coin"), (Vec{ISpy::InventoryItemPicked, ISpy::SetCursor}));
    EXPECT_EQ(Player().GetHeldItem(), "coin");
}

TEST_F(StrategyTest, PressesAreIgnoredWhileThePanelGoesDownADialogRunsOrInTheHiddenObjectPart)
{
    Start();
    Post(ISpy::HudPointerEnter);
    Step(0.5f);
    Post(ISpy::HudPointerLeave);
    // A third of the way down: the item would still be on the screen, so it is the direction of
    // the roll that blocks the press.
    Step(0.1f); // on its way down
    EXPECT_EQ(Click("key"), Vec{});
    Post(ISpy::HudPointerEnter);
    // The panel is fully raised again before the dialog starts, which leaves the dialog as the
    // only reason for the next press to be ignored.
    Step(0.5f);
    Post(ISpy::StartDialog);
    EXPECT_EQ(Click("key"), Vec{});
    Post(ISpy::DialogEnded);
    EXPECT_EQ(Click("key"), (Vec{ISpy::InventoryItemPicked, ISpy::SetCursor}));
    EXPECT_EQ(Click("nothing"), Vec{});
}

// The row on its way up shows its items: a press on one takes it.
TEST_F(StrategyTest, APressOnTheRisingRowTakesTheItem)
{
    Start();
    Post(ISpy::HudPointerEnter);
    // The panel is only 0.1 of 0.3 seconds up. Unlike the way down, the way up does not block
    // presses.
    Step(0.1f);
    EXPECT_EQ(Click("key"), (Vec{ISpy::InventoryItemPicked, ISpy::SetCursor}));
}

// The id "attachekey" adds a third value after the usual two. Its text names the tutorial, not the
// item.
TEST_F(StrategyTest, TheTutorialItemAsksForItsTutorial)
{
    Scenario().Item("attachekey");
    Start();
    EXPECT_EQ(Click("attachekey"), (Vec{ISpy::InventoryItemPicked, ISpy::SetCursor, ISpy::ShowTutorial}));
    EXPECT_EQ(Recorder().Last(ISpy::ShowTutorial)->data.Text, "InventoryItemIcon");
}

TEST_F(StrategyTest, AHudPressBesideTheRowDropsTheItemButNotOnTheInsetOrTheRow)
{
    Start();
    auto inset = HudDouble::Create(Core::Rect(0, 100, 0, 100));
    Player().SendValue(ISpy::InsetOpened, CScreenValueData(Core::THolder<Core::UI::CControlBase>(inset)));
    Step(1.0f); // the opening lowers the row; no item answers while it moves
    Click("key");
    // The point lies within the open inset's rectangle of 0 to 100, so the press belongs to the
    // inset and the key stays in hand.
    Player().SendValue(ISpy::HudMouseDown, CScreenValueData(50.0f, 50.0f));
    EXPECT_EQ(Player().GetHeldItem(), "key");
    HudPress({-150, 20}); // on the coin
    EXPECT_EQ(Player().GetHeldItem(), "key");
    // Between the key's place at -250 and the coin's at -150. The drop is posted before the missed
    // press is reported.
    EXPECT_EQ(HudPress({-200, -20}), (Vec{ISpy::DropHeldItem, ISpy::HudPressMissed}));
    EXPECT_EQ(Player().GetHeldItem(), "");
    EXPECT_TRUE(Item("key")->IsVisible());
    Player().SendValue(ISpy::InsetClosed, CScreenValueData());
    Click("key");
    // The same point as before, now with the inset closed: it was the inset, not the position,
    // that kept the item.
    Player().SendValue(ISpy::HudMouseDown, CScreenValueData(50.0f, 50.0f));
    EXPECT_EQ(Player().GetHeldItem(), "");
}

TEST_F(StrategyTest, TheCursorAlternatesOverTheRowOnlyWhileNothingIsHeld)
{
    Start();
    const auto key = Item("key");
    const Core::THolder<Core::UI::CControlBase> control(key);
    key->GetMouseEnterEvent().Invoke(control);
    EXPECT_EQ(LastCursor()->data.Text, "hand");
    key->GetMouseLeaveEvent().Invoke(control);
    EXPECT_EQ(LastCursor()->data.Text, "none");

    Click("coin");
    // Removes the cursor change that came from picking up the coin, so that only the enter and
    // leave events count.
    Recorder().Clear();
    key->GetMouseEnterEvent().Invoke(control);
    key->GetMouseLeaveEvent().Invoke(control);
    EXPECT_EQ(Recorder().Types(), Vec{});

    // The hand must be empty here, or the held item alone would explain the silent cursor and the
    // announced targets would not be tested.
    Player().SendValue(ISpy::DropHeldItem, CScreenValueData());
    auto targets = Core::Make<CScreenValueData>();
    ISpy::CScreenValueData announced;
    announced.Objects.push_back(targets);
    Player().SendValue(ISpy::HeldItemTargets, announced);
    Recorder().Clear();
    key->GetMouseEnterEvent().Invoke(control);
    EXPECT_EQ(Recorder().Types(), Vec{}); // the use targets own the cursor
}

// The hint runs through about two seconds: by 0.5 the panel is up and locked and the coin is near
// 1.1 scale, by 1.5 the coin is back to 1.0 but flag 4 still holds, by 2.0 the flag and the lock
// are gone, and by 2.5 the panel is down.
TEST_F(StrategyTest, AHintPulsesTheItemWithThePanelRaisedAndLocked)
{
    Start();
    Player().SendValue(ISpy::HintItem, CScreenValueData("coin"));
    const auto coin = Item("coin");
    Step(0.5f);
    EXPECT_TRUE(Player().TestFlags(4));
    EXPECT_TRUE(Roller().IsLocked());
    EXPECT_FLOAT_EQ(Roller().GetPanelTime(), 0.3f);
    EXPECT_NEAR(coin->GetScale().x, 1.1f, 0.02f);
    Step(1.0f);
    EXPECT_NEAR(coin->GetScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(Player().TestFlags(4));
    Step(0.5f);
    EXPECT_FALSE(Player().TestFlags(4));
    EXPECT_FALSE(Roller().IsLocked());
    Step(0.5f);
    EXPECT_NEAR(Roller().GetPanelTime(), 0.0f, 1e-5f);

    // A hint for an id that is not in the row must not leave flag 4 set, as there is no pulse
    // whose end would clear it.
    Player().SendValue(ISpy::HintItem, CScreenValueData("nothing"));
    Player().Update(0.0f);
    EXPECT_FALSE(Player().TestFlags(4));
}

} // namespace
} // namespace sceneinventory
