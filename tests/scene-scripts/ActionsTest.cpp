/*
 * Runs scripted events of the scene Deck_0 and checks what their actions change. A test first
 * writes event lists and triggers into the scenario, then starts the strategy and runs a key,
 * directly or through a posted value. The results show up in the saved object and scene states,
 * the objects on the screen, the recorded posts and the location changes, some of them only after
 * Advance has moved the time on. When a list has run, the scene's triggers are tested, and their
 * events can run further lists, which is why several tests count posts.
 */
#include "ScriptsFixture.h"
#include "core2/Delegate.h"

using namespace State;

namespace scenescripts {
namespace {

using ActionsTest = ScriptsTest;

// Listener that keeps the targets in the order they arrive, so that a test can tell no change, one
// change and repeated changes apart. The second argument is ignored here.
struct LocationChanges {
    void OnChange(std::string target, bool) { targets.push_back(target); }
    std::vector<std::string> targets;
};

// The number is the fade time in milliseconds, and 0 stands for the default of 200. The object is
// looked at 0.05 seconds before and after the end: at 0.15 and 0.25 for the default, at 1.45 and
// 1.55 for 1500.
TEST_F(ActionsTest, HidingFadesOverTheGivenTimeOr200ms)
{
    struct Case {
        int number;
        float seconds;
    };
    for (const Case c : {Case{0, 0.2f}, Case{1500, 1.5f}}) {
        SCOPED_TRACE(c.number);
        // Written anew in each round, because the round before has switched the key off in the
        // saved state.
        Scenario().State("Deck_0", "it_key", true, true);
        Event("hide", {Action(2, "it_key", false, c.number)});
        auto& strategy = Start();
        strategy.RunEventKey("hide");
        // The saved state changes at once and only the picture takes time, so a state read during
        // the fade already counts the object as hidden.
        EXPECT_FALSE(StateOf("it_key").enabled);
        Advance(c.seconds - 0.05f);
        EXPECT_TRUE(Object("it_key")->IsVisible());
        EXPECT_GT(Object("it_key")->GetAlpha(), 0.0f);
        Advance(0.1f);
        EXPECT_FALSE(Object("it_key")->IsVisible());
    }
}

// With no scene "Nowhere" in the chapter there is nothing to travel to: the after event runs in
// place between 0.2 and 0.3 seconds, no location change is announced and nothing stays pending.
TEST_F(ActionsTest, GoingToALocationOutsideTheChapterRunsItsAfterEvent)
{
    Event("go", {Action(3, "Nowhere")});
    Event("after_Nowhere", {Action(7, "it_key", false)});
    auto& strategy = Start();
    LocationChanges changes;
    Player().ChangeLocationEvent.Add(Core::MakeDelegate(&changes, &LocationChanges::OnChange));
    strategy.RunEventKey("go");
    Advance(0.2f);
    EXPECT_TRUE(StateOf("it_key").present);
    Advance(0.1f);
    EXPECT_FALSE(StateOf("it_key").present);
    EXPECT_TRUE(changes.targets.empty());
    EXPECT_FALSE(Scenario().SceneStateOf("Deck_0").stateChanged);
}

TEST_F(ActionsTest, GoingToASceneOfTheChapterLeavesItsAfterEventPending)
{
    Scenario().Scene("Cabin_0");
    Event("go", {Action(3, "Cabin")});
    auto& strategy = Start();
    LocationChanges changes;
    Player().ChangeLocationEvent.Add(Core::MakeDelegate(&changes, &LocationChanges::OnChange));
    strategy.RunEventKey("go");
    EXPECT_TRUE(Scenario().SceneStateOf("Deck_0").stateChanged);
    EXPECT_EQ(Scenario().SceneStateOf("Deck_0").stateName, "after_Cabin");
    Advance(0.2f);
    EXPECT_TRUE(changes.targets.empty());
    Advance(0.1f);
    EXPECT_EQ(changes.targets, std::vector<std::string>{"Cabin"});
}

TEST_F(ActionsTest, AdvancingNeverGoesBelowZeroAndMissingStatesAreMadeKeyed)
{
    // The box starts at 2, so -5 would give -3 and is held at 0. An advance without a number adds
    // 1, which takes the new state from 0 to 1.
    Event("advance", {Action(10, "it_box", false, -5), Action(10, "it_new"), Action(7, "it_other", true)});
    Start().RunEventKey("advance");
    EXPECT_EQ(StateOf("it_box").counter, 0);
    const auto& objects = Scenario().SceneStateOf("Deck_0").objects;
    ASSERT_TRUE(objects.contains("it_new") && objects.contains("it_other"));
    EXPECT_EQ(objects.at("it_new").counter, 1);
    // A state made on demand also gets its own name filled in, not just its key in the map.
    EXPECT_EQ(objects.at("it_new").name, "it_new");
    EXPECT_TRUE(objects.at("it_other").present);
    EXPECT_EQ(objects.at("it_other").name, "it_other");
}

// The name is split at the dashes into scene and event, so "Cabin-open_door" puts "open_door" on
// Cabin_0. One part, three parts or a scene that does not exist leave everything as it was.
TEST_F(ActionsTest, PendingEventsNeedExactlyTwoParts)
{
    struct Case {
        std::string name;
        bool armed;
    };
    for (const Case& c : {Case{"Cabin-open_door", true}, Case{"Cabin-a-b", false}, Case{"Cabin", false},
                          Case{"Attic-open_door", false}}) {
        SCOPED_TRACE(c.name);
        auto& cabin = Scenario().SceneStateOf("Cabin_0");
        // The record outlives the round. Without the reset, the mark of the first case would make
        // the later ones look armed.
        cabin.stateChanged = 0;
        cabin.stateName.clear();
        Event("arm", {Action(11, c.name)});
        Start().RunEventKey("arm");
        EXPECT_EQ(cabin.stateChanged != 0, c.armed);
        EXPECT_EQ(cabin.stateName, c.armed ? "open_door" : "");
    }
    // Looking for the scene must not add an empty record for it to the profile.
    EXPECT_FALSE(CProfileManager::Instance().GetCurrentProfile().scenes.contains("Attic_0"));
}

// The parts are inset, object and change. "Visible" sets `enabled`, "enable" sets `present` and
// "inc" adds 1 to the counter, while an unknown, empty or absent third part changes nothing. Mind
// the columns: `active` is compared with `present`, `visible` with `enabled`.
TEST_F(ActionsTest, InsetPartChangesNeedThreeParts)
{
    struct Case {
        std::string name;
        int active, visible, counter;
    };
    for (const Case& c :
         {Case{"desk-lid-Visible", 0, 1, 0}, Case{"desk-lid-enable", 1, 0, 0}, Case{"desk-lid-inc", 0, 0, 1},
          Case{"desk-lid-x", 0, 0, 0}, Case{"desk-lid", 0, 0, 0}, Case{"desk", 0, 0, 0}, Case{"desk-lid-", 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        auto& part = Scenario().Profile().insets["desk"].objects["lid"];
        part = ObjectState{};
        part.name = "lid";
        Event("inset", {Action(20, c.name, true)});
        Start().RunEventKey("inset");
        EXPECT_EQ(part.present, c.active);
        EXPECT_EQ(part.enabled, c.visible);
        EXPECT_EQ(part.counter, c.counter);
    }
}

// The game builds keys that a scene need not script (entries, closed insets, released cursors):
// such a key is no fault, so it leaves no log line either.
TEST_F(ActionsTest, AnEventWithoutDefinitionDoesNothingAndLogsNothing)
{
    // A trigger without objects fires after any list that has run, so it serves as a probe: a
    // single "tick" would show that one of the keys was treated as an event.
    Scenario().Def("Deck_0").triggers = {{1, "tick", {}, 1}};
    Event("tick", {});
    auto& strategy = Start();
    // Drops whatever the start itself logged, so that only lines caused by the keys below count.
    engine->ClearRecord();
    for (const char* key : {"no_such_event", "after_Deck", "it_door_closed", "wrench_released"})
        strategy.RunEventKey(key);
    // The message is only built when the check fails, that is when there is at least one line, so
    // front() is not called on an empty list.
    EXPECT_TRUE(engine->LogLines().empty()) << engine->LogLines().front();
    EXPECT_EQ(EventsPosted("tick"), 0); // nothing ran, so no trigger was tested
}

TEST_F(ActionsTest, AnEmptyTriggerFiresAfterEveryList)
{
    // "tick" has no list of its own here, so posting it does not start another round of triggers.
    // That keeps the count at one for each run of "a".
    Scenario().Def("Deck_0").triggers = {{1, "tick", {}, 1}};
    Event("a", {});
    auto& strategy = Start();
    strategy.RunEventKey("a");
    strategy.RunEventKey("a");
    EXPECT_EQ(EventsPosted("tick"), 2);
}

TEST_F(ActionsTest, TriggersReadStatesWithoutAddingThem)
{
    // The leading number is the value the trigger waits for, the last one the field it reads: 1
    // for `present`, 2 for `enabled`. An object without a state and an unknown field such as 5
    // both read as 0.
    Scenario().Def("Deck_0").triggers = {{0, "none_active", {"unknown"}, 1},
                                         {1, "key_active", {"it_key"}, 1},
                                         {1, "key_visible", {"it_key"}, 2},
                                         {0, "other_kind", {"it_key"}, 5}};
    Event("a", {});
    Start().RunEventKey("a");
    EXPECT_EQ(EventsPosted("none_active"), 1);
    EXPECT_EQ(EventsPosted("key_active"), 1);
    EXPECT_EQ(EventsPosted("key_visible"), 1);
    EXPECT_EQ(EventsPosted("other_kind"), 1);
    // Looking the object up with operator[] would have inserted it and so changed the save just by
    // testing a trigger.
    EXPECT_FALSE(Scenario().SceneStateOf("Deck_0").objects.contains("unknown"));
}

TEST_F(ActionsTest, ATriggerEventRunsBeforeTheNextTriggerIsTested)
{
    // The first trigger's event hides the key, so the second no longer holds.
    Scenario().Def("Deck_0").triggers = {{1, "hide_key", {"it_key"}, 2}, {1, "key_shown", {"it_key"}, 2}};
    // Clears `enabled`, the field both triggers read. If all triggers were tested before the first
    // event ran, "key_shown" would fire as well.
    Event("hide_key", {Action(2, "it_key", false)});
    Event("a", {});
    Start().RunEventKey("a");
    EXPECT_EQ(EventsPosted("hide_key"), 1);
    EXPECT_EQ(EventsPosted("key_shown"), 0);
}

// The trigger's event has a list, if an empty one, so it leads straight back to the same trigger.
// Only the depth limit ends the chain, and the number of posts equals that limit.
TEST_F(ActionsTest, TriggersThatKeepHoldingStopAtTheNestingLimit)
{
    Scenario().Def("Deck_0").triggers = {{1, "again", {}, 1}};
    Event("again", {});
    Start().RunEventKey("again");
    EXPECT_EQ(EventsPosted("again"), ISpy::CInteractiveItemsStrategy::kMaxEventDepth);
}

// The delay is 500 ms, looked at after 0.45 and 0.6 seconds. Flags 32 and 256 hold for the whole
// wait, and the waiting event is written to the scene record at once, not when it runs.
TEST_F(ActionsTest, DelayedEventHoldsFlagsThenRunsAndClearsThePendingMark)
{
    Event("wait", {Action(19, "later", false, 500)});
    // The delayed event arms another pending event of this scene: cleared with it.
    Event("later", {Action(7, "it_key", false), Action(11, "Deck-again")});
    auto& strategy = Start();
    strategy.RunEventKey("wait");
    auto& record = Scenario().SceneStateOf("Deck_0");
    EXPECT_TRUE(Player().TestFlags(32 | 256));
    EXPECT_TRUE(record.stateChanged);
    EXPECT_EQ(record.stateName, "later");
    Advance(0.45f);
    EXPECT_TRUE(Player().TestFlags(32 | 256));
    EXPECT_TRUE(StateOf("it_key").present);
    Advance(0.15f);
    // Tested one at a time, so that a single flag left behind is noticed and named.
    EXPECT_FALSE(Player().TestFlags(32));
    EXPECT_FALSE(Player().TestFlags(256));
    EXPECT_FALSE(StateOf("it_key").present);
    EXPECT_FALSE(record.stateChanged);
    EXPECT_EQ(record.stateName, "");
}

// Ten actions but nine posts, in the order of the list: the last action names an object that is
// not in the scene and posts nothing.
TEST_F(ActionsTest, ScriptedPostsCarryTheirOperands)
{
    Event("posts", {Action(4, "insetSafe", false, 3), Action(5, "dlg"), Action(8, "it_rope", true), Action(15, "tubes"),
                    Action(18, "key", true), Action(24, ""), Action(27, "note"), Action(34, "tut"),
                    Action(35, "it_key"), Action(35, "missing")});
    auto& strategy = Start();
    Recorder().Clear();
    strategy.RunEventKey("posts");
    EXPECT_EQ(Recorder().Types(), (std::vector<int>{34, 47, 53, 51, 39, 60, 65, 54, 4}));
    EXPECT_EQ(Recorder().Last(ISpy::OpenInset)->data.Int, 3);
    EXPECT_FALSE(Recorder().Last(ISpy::ItemSpent)->data.Flag1);
    // The object itself travels with the post, not its name.
    EXPECT_EQ(Recorder().Last(ISpy::ListedObjectClicked)->data.Object, Object("it_key"));
}

// Three ways to start an event besides a direct call: a closed inset adds "_closed" to its name,
// the end of the hidden-object part runs "after_ho", and a script post names its key. Each adds 1
// to the box's 2, giving 5, and the unknown key adds nothing.
TEST_F(ActionsTest, EventsComeFromInsetsHiddenObjectPartAndPosts)
{
    Event("insetSafe_closed", {Action(10, "it_box")});
    Event("after_ho", {Action(10, "it_box")});
    Event("posted", {Action(10, "it_box")});
    Start();
    Player().SendValue(ISpy::InsetClosed, ISpy::CScreenValueData("insetSafe"));
    Player().SendValue(ISpy::HiddenObjectPartEnd, ISpy::CScreenValueData());
    Player().SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData("posted"));
    Player().SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData("unknown"));
    EXPECT_EQ(StateOf("it_box").counter, 5);
}

} // namespace
} // namespace scenescripts
