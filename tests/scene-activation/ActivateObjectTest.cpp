// Clicking interactive objects and using the held item on them.
#include "ActivationFixture.h"

namespace sceneactivation {
namespace {

using ActivateObjectTest = ActivationTest;

// Each row starts the scene afresh, and Start clears the recorder, so Posted holds only what that
// row's click produced. Rows vary whether the object is active, its counter, the held item and the
// end mode.
TEST_F(ActivateObjectTest, RefusalsAndEventKeys)
{
    struct Case {
        std::string name;
        std::string object, held;
        bool active;
        int counter, endMode;
        std::vector<int> posted; // after 44, which comes first in every case
        bool refusedSound, correctSound;
    };
    // The event key is built from object, counter and held item: counter 2 with the screwdriver
    // finds "it_box_2_screwdriver", while counter 0 with empty hands finds plain "it_box". An
    // inactive object refuses a held item but ignores an empty hand, unless end mode is 1, where
    // its event still runs.
    const std::vector<Case> cases = {
        {"inactive, nothing held", "it_box", "", false, 0, 0, {}, false, false},
        {"inactive, screwdriver held", "it_box", "screwdriver", false, 0, 0, {67}, true, false},
        {"bare name", "it_box", "", true, 0, 0, {ISpy::ScriptedNotice}, false, false},
        {"counter and held item", "it_box", "screwdriver", true, 2, 0, {39, ISpy::ScriptedNotice}, false, true},
        {"held rope without event", "it_box", "it_rope", true, 0, 0, {67, 54}, true, false},
        {"held inventory item without event", "it_box", "hammer", true, 0, 0, {67}, true, false},
        {"held rope with event: no sound", "it_box", "it_rope", true, 1, 0, {39, ISpy::ScriptedNotice}, false, false},
        {"inactive, end mode 1 still runs", "it_box", "", false, 0, 1, {ISpy::ScriptedNotice}, false, false},
        {"collected game object, end mode 1", "it_cup", "screwdriver", true, 0, 1, {67}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario().Def("Deck_0").kind = c.endMode;
        Event("it_box", {Action(27, "bare")});
        Event("it_box_2_screwdriver", {Action(27, "screwdriver")});
        Event("it_box_1_it_rope", {Action(27, "rope")});
        Start();
        StateOf("it_box").present = c.active;
        StateOf("it_box").counter = c.counter;
        Activate(c.object, c.held);
        // DropHeldItem is posted even when the click is otherwise ignored, so the list starts with
        // it. The counter row thus expects DropHeldItem, 39, ScriptedNotice, in that order.
        std::vector<int> expected{ISpy::DropHeldItem};
        expected.insert(expected.end(), c.posted.begin(), c.posted.end());
        EXPECT_EQ(Posted(), expected);
        if (c.posted == std::vector<int>{39, ISpy::ScriptedNotice}) {
            const RecordedValue* spent = Recorder().Last(ISpy::ItemSpent);
            EXPECT_EQ(spent->data.Text, c.held);
            EXPECT_FALSE(spent->data.Flag1);
            EXPECT_TRUE(spent->data.Flag2);
        }
        if (c.refusedSound) {
            EXPECT_EQ(Recorder().Last(ISpy::PlayerRemark)->data.Text, "incorrectspot");
        }
        // Which rows post a tutorial is already settled by the list comparison above; this only
        // checks its text.
        if (Count(ISpy::ShowTutorial)) {
            EXPECT_EQ(Recorder().Last(ISpy::ShowTutorial)->data.Text, "ClickandDrag");
        }
        EXPECT_EQ(Heard("Use an inventory object incorrectly"), c.refusedSound);
        EXPECT_EQ(Heard("Use an inventory object correctly"), c.correctSound);
    }
}

// An event with no actions still counts as found: the item is spent and no refusal is posted, but
// the sound for correct use needs something to run.
TEST_F(ActivateObjectTest, HeldItemWhoseEventHasNoActionsPlaysNoSound)
{
    Event("it_key_hammer", {});
    Start();
    Activate("it_key", "hammer");
    EXPECT_EQ(Posted(), (std::vector<int>{ISpy::DropHeldItem, ISpy::ItemSpent}));
    EXPECT_FALSE(Heard("Use an inventory object correctly"));
}

// The first click clears present. A second click then does nothing in end mode 0, giving one
// notice, but runs the event again in end mode 1, giving two.
TEST_F(ActivateObjectTest, OneShotDeactivatesAndThenOnlyEndModeZeroIgnores)
{
    for (int endMode : {0, 1}) {
        SCOPED_TRACE(endMode);
        Scenario().Def("Deck_0").kind = endMode;
        Scenario().Def("Deck_0").objects["it_key"].oneShot = 1;
        Event("it_key", {Action(27, "once")});
        Start();
        Activate("it_key");
        EXPECT_EQ(StateOf("it_key").present, 0);
        Activate("it_key");
        EXPECT_EQ(Count(ISpy::ScriptedNotice, "once"), endMode == 0 ? 1 : 2);
    }
}

// With HOInteractive among its types, an inactive object ignores the click even in end mode 1, and
// a held screwdriver brings no refusal remark either.
TEST_F(ActivateObjectTest, HOInteractiveIgnoredWhenInactiveInEveryEndMode)
{
    data[0] = {"it_key", {"ClickableObject", "HOInteractive"}};
    for (int endMode : {0, 1}) {
        Scenario().Def("Deck_0").kind = endMode;
        Event("it_key", {Action(27, "ran")});
        Start();
        StateOf("it_key").present = 0;
        Activate("it_key", "screwdriver");
        EXPECT_EQ(Posted(), (std::vector<int>{ISpy::DropHeldItem}));
    }
}

// The definition is erased from both the scenario and strategy->Definition, so neither can still
// supply it. Each of the two calls leaves just its DropHeldItem, which shows that the missing
// record stops everything after that post.
TEST_F(ActivateObjectTest, MissingDefinitionOrStateIsSkipped)
{
    Start();
    Scenario().Def("Deck_0").objects.erase("it_key");
    strategy->Definition.objects.erase("it_key");
    Activate("it_key", "screwdriver");
    Scenario().SceneStateOf("Deck_0").objects.erase("it_box");
    Activate("it_box", "screwdriver");
    EXPECT_EQ(Posted(), (std::vector<int>{ISpy::DropHeldItem, ISpy::DropHeldItem}));
}

} // namespace
} // namespace sceneactivation
