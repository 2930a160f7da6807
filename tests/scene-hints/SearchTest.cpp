// The choice of target: first found in stored order, gated puzzles, items held and gained, insets.
#include "HintFixture.h"
#include "state/GameData.h"

using namespace State;

namespace scenehints {

namespace {

// One row for CheckActions: expected is its return value and gained the item name it reports. Both
// are checked in each row, because a list can name an item and still be refused.
struct ActionsCase {
    const char* what;
    std::vector<GroupItem> actions;
    bool trunkCoins, slidePiece;
    bool expected;
    std::string gained;
};

} // namespace

class SearchTest : public HintTest {
protected:
    void TearDown() override
    {
        // The inset definitions sit in the shared game data, not in the fixture, so they would
        // carry over into the next test.
        CGameData::Instance().insets.clear();
        HintTest::TearDown();
    }

    // Gives an inset both a definition and a profile entry. Calling it again for the same name
    // replaces the whole definition, groups included, so InsetEvent has to come after it.
    void Inset(const std::string& name, std::vector<std::pair<std::string, std::vector<std::string>>> objects,
               const std::string& helperItem = "")
    {
        InsetDef def;
        def.name = name;
        def.helperItem = helperItem;
        for (auto& [object, items] : objects) {
            InsetObjectDef entry;
            entry.name = object;
            entry.items = items;
            def.objects[object] = entry;
        }
        CGameData::Instance().insets[name] = def;
        Scenario().Profile().insets[name].name = name;
    }
    // The key picks what sets the actions off: "hook" for a click on the part, "hook_rope" for the
    // rope used on it, "HelperComplete" for the helper.
    void InsetEvent(const std::string& inset, const std::string& key, std::vector<GroupItem> actions)
    {
        GroupDef group;
        group.key = key;
        group.items = std::move(actions);
        CGameData::Instance().insets[inset].groups[key] = group;
    }
    // Active is stored as present and visible as enabled, both as numbers. The order of these
    // calls matters to a test that expects the first stored state to win.
    void InsetState(const std::string& inset, const std::string& object, bool active, bool visible)
    {
        ObjectState& state = Scenario().Profile().insets[inset].objects[object];
        state.name = object;
        state.present = active ? 1 : 0;
        state.enabled = visible ? 1 : 0;
    }
    const SceneDef& Def() { return Scenario().Def(key); }
};

TEST_F(SearchTest, LaterActionsOverturnEarlierOnesAndSomeEndTheVisit)
{
    // A later action can overturn an earlier verdict: in "trunk locked", kind 1 allows the hint
    // and the locked puzzle then refuses it. Kind 30 refuses wherever it stands and also discards
    // a gained item, whereas a locked puzzle keeps it: "gated gain" returns false but still
    // reports "key".
    const std::vector<ActionsCase> cases = {
        {"plain", {Action(1)}, false, false, true, ""},
        {"never hinted first", {Action(30), Action(1)}, false, false, false, ""},
        {"never hinted last", {Action(8, "coin"), Action(30)}, false, false, false, ""},
        {"last gained item", {Action(8, "a"), Action(2), Action(8, "b")}, false, false, true, "b"},
        {"unknown kind", {Action(28, "glass")}, false, false, false, ""},
        {"trunk locked", {Action(1), Action(15, "trunklockpuzzle-open-0")}, false, false, false, ""},
        {"trunk coins in", {Action(15, "trunklockpuzzle-open-0")}, true, false, true, ""},
        {"slide locked", {Action(15, "slidepuzzle-open-0")}, false, false, false, ""},
        {"slide piece taken", {Action(15, "slidepuzzle-open-0")}, false, true, true, ""},
        {"other puzzle", {Action(15, "tubepuzzle-open-0")}, false, false, true, ""},
        {"gated gain", {Action(8, "key"), Action(15, "trunklockpuzzle-x-0")}, false, false, false, "key"},
        {"missing inset ends", {Action(4, "insetNone"), Action(1)}, false, false, false, ""},
    };
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    for (const ActionsCase& c : cases) {
        auto& levels = Scenario().Profile().gameState;
        // Each row starts from a single fresh level record per puzzle, so a flag set for one row
        // can't unlock the puzzle in the next.
        levels.trunklockpuzzleLevels.assign(1, {});
        levels.trunklockpuzzleLevels[0].coinsArrived = c.trunkCoins;
        levels.slidepuzzleLevels.assign(1, {});
        levels.slidepuzzleLevels[0].puzzlePieceFlag = c.slidePiece;
        std::string gained;
        EXPECT_EQ(strategy.CheckActions(c.actions, gained), c.expected) << c.what;
        EXPECT_EQ(gained, c.gained) << c.what;
    }
    // A puzzle whose level records are missing counts as locked.
    Scenario().Profile().gameState.trunklockpuzzleLevels.clear();
    std::string gained;
    EXPECT_FALSE(strategy.CheckActions({Action(15, "trunklockpuzzle-open-0")}, gained));
}

TEST_F(SearchTest, TheFirstObjectInStoredOrderAndTheFirstUsableHeldItemWin)
{
    // Both objects could be hinted, but it_door is stored first. Its own click action, kind 28,
    // gives no hint, so it qualifies through its items: rope isn't held, key is, and coin is never
    // reached although it is held too.
    Scenario()
        .State(key, "it_door", true, true)
        .State(key, "it_box", true, true)
        .ObjectDef(key, "it_door", {"rope", "key", "coin"})
        .Item("key")
        .Item("coin");
    Event("it_door", {Action(28)});
    Event("it_door_key", {Action(10, "it_door")});
    Event("it_door_coin", {Action(10, "it_door")});
    Event("it_box", {Action(1)});
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    std::string item, target;
    EXPECT_TRUE(strategy.CheckObject(Def(), Scenario().SceneStateOf(key).objects["it_door"], item, target));
    EXPECT_EQ(item, "key");
    // The item to use (50), and the line that says to take it from the row (67).
    EXPECT_EQ(Answer(ISpy::HintRequested), (std::vector<int>{50, 67}));
    EXPECT_EQ(Recorder().Last(ISpy::HintItem)->data.Text, "key");
    EXPECT_EQ(Recorder().Last(ISpy::PlayerRemark)->data.Text, "hint_use_item");
}

TEST_F(SearchTest, StatesAndMissingClickKeysAreNotTargets)
{
    Scenario()
        .State(key, "it_door", true, false) // invisible
        .State(key, "it_box", false, true)  // inactive
        .State(key, "it_chest", true, true) // no click actions
        .State(key, "it_key", true, true, 2);
    // The door and the box get a usable click action, so nothing but their state can rule them
    // out.
    Event("it_door", {Action(1)});
    Event("it_box", {Action(1)});
    Event("it_key", {Action(1)}); // its state 2 clicks under "it_key_2"
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    // The count is taken before the request to show that looking up objects adds no empty state to
    // the profile.
    const std::size_t states = Scenario().SceneStateOf(key).objects.size();
    // Nothing to point at: only the line that says so.
    EXPECT_EQ(Answer(ISpy::HintRequested), (std::vector<int>{ISpy::PlayerRemark}));
    // A request that finds no target doesn't use up the charge. Once "it_key_2" exists, the same
    // request finds the key object in its state 2 and the charge is spent.
    EXPECT_TRUE(strategy.IsCharged());
    EXPECT_EQ(Scenario().SceneStateOf(key).objects.size(), states); // nothing inserted
    Event("it_key_2", {Action(1)});
    Answer(ISpy::HintRequested);
    EXPECT_FALSE(strategy.IsCharged());
}

TEST_F(SearchTest, AGainedItemPointsAtItsFirstActiveVisibleTarget)
{
    // The box gives a coin when clicked, and two objects take one. The door comes first but is
    // invisible, so the chest is the answer. An empty name, or an item that no object lists, gives
    // an empty target.
    Scenario()
        .State(key, "it_box", true, true)
        .State(key, "it_door", true, false)
        .State(key, "it_chest", true, true)
        .ObjectDef(key, "it_box")
        .ObjectDef(key, "it_door", {"coin"})
        .ObjectDef(key, "it_chest", {"coin"});
    Event("it_box", {Action(8, "coin")});
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    EXPECT_EQ(strategy.FindItemTarget(Def(), "coin"), "it_chest");
    EXPECT_EQ(strategy.FindItemTarget(Def(), ""), "");
    EXPECT_EQ(strategy.FindItemTarget(Def(), "rope"), "");
    // Children of the root are counted rather than looked up by name: one more right after the
    // request, and the old number again after 40 frames.
    const std::size_t rootChildren = Player().GetRoot()->GetChildren().size();
    Answer(ISpy::HintRequested);
    EXPECT_EQ(Player().GetRoot()->GetChildren().size(), rootChildren + 1); // the mask hint's copy
    Play(4.0f);
    EXPECT_EQ(Player().GetRoot()->GetChildren().size(), rootChildren); // faded and taken out
}

TEST_F(SearchTest, InsetsCountActiveObjectsVisibleOrNotAndTheHelperFirst)
{
    Scenario().Item("rope");
    // The hook is expected although the lever is listed before it here, because its state is
    // stored ahead of the lever's. The ghost has a state but no definition and the bolt is
    // inactive, so both are passed over. The hook is invisible, which doesn't matter inside an
    // inset.
    Inset("insetA", {{"lever", {}}, {"hook", {"rope"}}, {"bolt", {}}});
    InsetState("insetA", "ghost", true, true); // no object entry
    InsetState("insetA", "bolt", false, true);
    InsetState("insetA", "hook", true, false);
    InsetState("insetA", "lever", true, true);
    InsetEvent("insetA", "bolt", {Action(1)});
    InsetEvent("insetA", "hook", {Action(6)});
    InsetEvent("insetA", "hook_rope", {Action(7)});
    InsetEvent("insetA", "lever", {Action(1)});
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    std::string item, target;
    EXPECT_TRUE(strategy.CheckInset("insetA", item, target));
    EXPECT_EQ(target, "hook");
    EXPECT_EQ(item, "rope");

    // With no objects at all, the inset is still a target through its helper. The wrench is
    // reported although this test never adds it to the held items.
    Inset("insetB", {}, "wrench");
    InsetEvent("insetB", "HelperComplete", {Action(1)});
    // Both strings still hold the hook's answer, which could hide a call that left them unwritten.
    item.clear();
    target.clear();
    EXPECT_TRUE(strategy.CheckInset("insetB", item, target));
    EXPECT_EQ(target, "Helper");
    EXPECT_EQ(item, "wrench");
    EXPECT_FALSE(strategy.CheckInset("insetMissing", item, target));
}

TEST_F(SearchTest, WithAnInsetOpenOnlyTheInsetIsSearched)
{
    // The door is a valid target in the scene, so a search that went past the open inset would
    // find it and give more than the remark.
    Scenario().State(key, "it_door", true, true);
    Event("it_door", {Action(1)});
    Inset("insetA", {{"lever", {}}});
    InsetState("insetA", "lever", false, true);
    InsetEvent("insetA", "lever", {Action(1)});
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    Core::THolder<Core::CContainer> look = Core::CContainer::Create();
    // Opening takes two values: OpenInset carries the inset's name, and InsetOpened then hands
    // over its look in Object2.
    Player().SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string("insetA")));
    ISpy::CScreenValueData opened;
    opened.Object2 = look;
    Player().SendValue(ISpy::InsetOpened, opened);
    // Nothing to point at: only the line that says so.
    EXPECT_EQ(Answer(ISpy::HintRequested), (std::vector<int>{ISpy::PlayerRemark}));
    EXPECT_TRUE(strategy.IsCharged());
    InsetState("insetA", "lever", true, false);
    Answer(ISpy::HintRequested); // the inset look lacks the part: no particle, the hint is used
    EXPECT_FALSE(strategy.IsCharged());
    Player().SendValue(ISpy::InsetClosed, {});
}

TEST_F(SearchTest, TheItemChainOfAPickedObjectEndsAtAnActiveObjectAndNeverCircles)
{
    // From "a" the chain runs through its item "b" to "c", which has an active state; that it is
    // invisible doesn't matter. "x" and "y" name each other, so the walk must notice the repeat
    // and give up with an empty name. "e" has a definition but no state, and "none" has neither.
    Scenario()
        .ObjectDef(key, "a", {"b"})
        .ObjectDef(key, "b", {"c"})
        .ObjectDef(key, "c")
        .ObjectDef(key, "x", {"y"})
        .ObjectDef(key, "y", {"x"})
        .ObjectDef(key, "e")
        .State(key, "c", true, false);
    ISpy::CAdventureHintStrategy& strategy = Start(0.0f);
    struct Case {
        const char* from;
        const char* expected;
    };
    for (const Case& c : {Case{"a", "c"}, Case{"c", "c"}, Case{"x", ""}, Case{"e", ""}, Case{"none", ""}})
        EXPECT_EQ(strategy.ResolveInteractiveTarget(Def(), c.from), c.expected) << c.from;
}

} // namespace scenehints
