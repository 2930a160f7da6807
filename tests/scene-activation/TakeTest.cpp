// Taking listed objects, scripted takes into the inventory and into the hand.
#include "ActivationFixture.h"

using namespace ISpy;
using namespace State;

namespace sceneactivation {
namespace {

using TakeTest = ActivationTest;

// Prefixes are cut out anywhere in the name, not just at its start, before "sh_" is put in front.
// "it_taxi_cab" loses "it_" and also the "i_" inside "taxi_", which leaves "taxcab". A name
// without a prefix only gains "sh_".
TEST(ShadowNameTest, EveryPrefixIsRemovedWhereverItStands)
{
    const std::pair<std::string, std::string> cases[] = {
        {"it_cup", "sh_cup"}, {"it_taxi_cab", "sh_taxcab"}, {"im_lamp", "sh_lamp"}, {"plain", "sh_plain"}};
    for (const auto& [name, shadow] : cases)
        EXPECT_EQ(ISpy::CInteractiveItemsStrategy::ShadowName(name), shadow) << name;
}

TEST_F(TakeTest, ListedObjectFadesOverASecondAndTakesItsShadow)
{
    Start();
    // Cleared first, so that finding it true after the call proves that the take set it.
    Object("it_cup")->Collected = false;
    strategy->TakeListedObject(Object("it_cup"));
    EXPECT_TRUE(Object("it_cup")->Collected);
    EXPECT_TRUE(Heard("Click on an object from the list"));
    Advance(0.6f);
    EXPECT_FALSE(Object("sh_cup")); // faded and taken out of the scene's objects
    EXPECT_EQ(Count(ISpy::ListedObjectTaken), 0);
    EXPECT_TRUE(Object("it_cup")->IsVisible());
    Advance(0.5f);
    ASSERT_EQ(Count(ISpy::ListedObjectTaken), 1);
    EXPECT_EQ(Recorder().Last(ISpy::ListedObjectTaken)->data.Object, Core::THolder<Core::CRefCount>(Object("it_cup")));
    EXPECT_FALSE(Object("it_cup")->IsVisible());
}

// In this scene the take is posted immediately, and the usual effects are left out: no sound, no
// fade and no change to Collected.
TEST_F(TakeTest, TurbineRoomOnlyPostsTheTake)
{
    Scenario().Location("TurbineEngineRoom", 0).Scene("TurbineEngineRoom_HO_1", 1);
    Scenario().State("TurbineEngineRoom_HO_1", "it_cup", true, true).ObjectDef("TurbineEngineRoom_HO_1", "it_cup");
    Start("TurbineEngineRoom_HO_1");
    Object("it_cup")->Collected = false;
    strategy->TakeListedObject(Object("it_cup"));
    EXPECT_EQ(Posted(), (std::vector<int>{ISpy::ListedObjectTaken}));
    EXPECT_FALSE(Object("it_cup")->Collected);
    // Longer than an ordinary take needs, so a fade started by mistake would have hidden the cup
    // by now.
    Advance(1.2f);
    EXPECT_TRUE(Object("it_cup")->IsVisible());
    EXPECT_FALSE(Heard("Click on an object from the list"));
}

// The action's value decides whether the clicked object disappears: only the "key" row passes
// true, so only there is it_key hidden after the fade. The tutorial depends on the item, with
// "attachekey" getting its own.
TEST_F(TakeTest, ScriptedTakeFillsTheInventoryRowAndTutorial)
{
    struct Case {
        std::string item;
        bool value;
        std::string tutorial;
    };
    for (const Case& c : {Case{"attachekey", false, "UseInventory"}, Case{"key", true, "InventoryItem"},
                          Case{"puzzle_piece", false, "InventoryItem"}}) {
        SCOPED_TRACE(c.item);
        Event("take", {Action(1, c.item, c.value)});
        // Set again in each round, because the "key" row hides it_key and the next row expects to
        // see it.
        StateOf("it_key").enabled = 1;
        Start();
        ProfileRecord& profile = Scenario().Profile();
        // Two slide puzzle records are made so the checks can show that a puzzle piece marks the
        // first and leaves the second alone.
        profile.gameState.slidepuzzleLevels.assign(2, {});
        // Runs the actions with it_key as their source, which is how the arrival post comes to
        // carry it in Object2.
        strategy->RunActions(Object("it_key"), Scenario().Def("Deck_0").groups["take"].items);
        ASSERT_TRUE(profile.inventory.contains(c.item));
        EXPECT_EQ(profile.inventory.at(c.item).name, c.item);
        EXPECT_EQ(profile.inventory.at(c.item).count, 1);
        EXPECT_EQ(Recorder().Last(ISpy::ShowTutorial)->data.Text, c.tutorial);
        const RecordedValue* arrival = Recorder().Last(ISpy::ItemToInventory);
        ASSERT_TRUE(arrival);
        EXPECT_EQ(arrival->data.Text, c.item);
        EXPECT_EQ(arrival->data.Object2, Core::THolder<Core::CComponent>(Object("it_key")));
        EXPECT_FALSE(arrival->data.Flag1);
        EXPECT_EQ(profile.gameState.slidepuzzleLevels[0].puzzlePieceFlag, c.item == "puzzle_piece" ? 1 : 0);
        EXPECT_EQ(profile.gameState.slidepuzzleLevels[1].puzzlePieceFlag, 0);
        Advance(0.25f);
        EXPECT_EQ(Object("it_key")->IsVisible(), !c.value);
    }
}

// With no slide puzzle records there is no first one to mark; the piece must still be counted and
// no record created.
TEST_F(TakeTest, PuzzlePieceWithoutSlideRecordsOnlyCounts)
{
    Event("take", {Action(1, "puzzle_piece")});
    Start().RunEventKey("take");
    EXPECT_EQ(Scenario().Profile().inventory.at("puzzle_piece").count, 1);
    EXPECT_TRUE(Scenario().Profile().gameState.slidepuzzleLevels.empty());
}

// Taking an object in hand hides it and its "_shadow" partner, shows it at the pointer and makes
// its name the held item. Dropping it undoes the hiding.
TEST_F(TakeTest, HandObjectGoesToThePointerAndComesBack)
{
    layers.push_back({"it_key_shadow", "key_shadow.png", 1, 200, 240, 40, 10});
    data.push_back({"it_key_shadow", {"ClickableObject"}});
    Scenario().State("Deck_0", "it_key_shadow", true, true);
    // The box has a mask and the mask's definition lists it_key. The cup lists it_key too but has
    // no mask, so it must not appear among the targets.
    Scenario().ObjectDef("Deck_0", "it_box", {}, true);
    Scenario().ObjectDef("Deck_0", "it_box_mask", {"it_key"});
    Scenario().ObjectDef("Deck_0", "it_cup", {"it_key"});
    Scenario().State("Deck_0", "it_box_mask", true, true);
    Event("hand", {Action(8, "it_key")});
    Event("it_key_reset", {Action(27, "reset")});
    Start();
    // Makes sure the shadow exists before its visibility is read below.
    ASSERT_TRUE(Object("it_key_shadow"));
    strategy->RunEventKey("hand");
    EXPECT_EQ(strategy->HandObject, Object("it_key"));
    EXPECT_FALSE(Object("it_key")->IsVisible());
    EXPECT_FALSE(Object("it_key_shadow")->IsVisible());
    const RecordedValue* cursor = Recorder().Last(ISpy::SetCursor);
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->data.Text, "locked_hand");
    EXPECT_TRUE(cursor->data.Object2);
    const RecordedValue* targets = Recorder().Last(ISpy::HeldItemTargets);
    ASSERT_TRUE(targets);
    EXPECT_EQ(targets->data.Object, Core::THolder<Core::CRefCount>(Object("it_key")));
    ASSERT_EQ(targets->data.Objects.size(), 1u); // the mask copy; the cup has no mask
    EXPECT_EQ(targets->data.Objects.front()->ObjectAs<CISpyGameObject>()->GetObjectName(), "it_box_mask");
    EXPECT_EQ(Player().GetHeldItem(), "it_key");

    // The drop arrives as a player event. It empties HandObject, shows the key and its shadow
    // again and runs "it_key_reset", whose notice is counted last.
    Player().SendValue(ISpy::DropHeldItem, ISpy::CScreenValueData());
    EXPECT_FALSE(strategy->HandObject);
    EXPECT_TRUE(Object("it_key")->IsVisible());
    EXPECT_TRUE(Object("it_key_shadow")->IsVisible());
    EXPECT_EQ(Count(ISpy::ScriptedNotice, "reset"), 1);
}

// An unknown name must stop the take before the cursor changes, or the player would be left with a
// hand cursor and nothing in it.
TEST_F(TakeTest, TakeInHandOfAMissingObjectIsSkipped)
{
    Event("hand", {Action(8, "it_nothing")});
    Start().RunEventKey("hand");
    EXPECT_FALSE(strategy->HandObject);
    EXPECT_EQ(Count(ISpy::SetCursor), 0);
}

} // namespace
} // namespace sceneactivation
