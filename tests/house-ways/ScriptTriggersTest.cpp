// The one trigger test and nesting limit under both script interpreters, rooms' and insets'.
#include "game/scene/ScriptTriggers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace ISpy;

namespace {

// Compares the trigger test with a table of expected answers and counts how deep a firing that
// fires itself may go. The two saved objects are opposites, one present but not enabled, the other
// enabled but not present, so a test that read the wrong field would give the wrong answer. Some
// cases name an id that is not saved here, to show what an object without a state answers.
State::ObjectStateMap Objects()
{
    State::ObjectStateMap objects;
    objects.insert_or_assign("shown", State::ObjectState{.counter = 0, .present = 1, .name = "shown", .enabled = 0});
    objects.insert_or_assign("active", State::ObjectState{.counter = 0, .present = 0, .name = "active", .enabled = 1});
    return objects;
}

TEST(ScriptTriggers, HoldWhenEveryNamedObjectHasTheAskedState)
{
    // An object with no saved state answers as hidden and as inactive, and a kind such as 3
    // answers as if the state were 0. An empty object list holds even with flag 1, since no object
    // contradicts it.
    const struct {
        const char* what;
        State::TriggerDef trigger;
        bool holds;
    } cases[] = {
        {"shown, asked shown", {1, "e", {"shown"}, 1}, true},
        {"hidden, asked shown", {1, "e", {"active"}, 1}, false},
        {"hidden, asked hidden", {0, "e", {"active"}, 1}, true},
        {"active, asked active", {1, "e", {"active"}, 2}, true},
        {"inactive, asked active", {1, "e", {"shown"}, 2}, false},
        {"one of two off", {1, "e", {"shown", "active"}, 1}, false},
        {"no saved state, asked hidden", {0, "e", {"gone"}, 1}, true},
        {"no saved state, asked shown", {1, "e", {"gone"}, 1}, false},
        {"no saved state, asked active", {1, "e", {"gone"}, 2}, false},
        {"another kind, flag 0", {0, "e", {"shown"}, 3}, true},
        {"another kind, flag 1", {1, "e", {"shown"}, 3}, false},
        {"no objects", {1, "e", {}, 1}, true},
    };
    const State::ObjectStateMap objects = Objects();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TriggerHolds(c.trigger, objects), c.holds);
    }
}

TEST(ScriptTriggers, NestedFiringStopsAtTheLimitAndStartsAfreshAfterwards)
{
    CTriggerNesting nesting;
    // Both runs share one nesting, so the second passes only if the depth came back down while the
    // first unwound.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        int fired = 0;
        std::vector<bool> answers;
        std::function<void()> fire = [&] {
            ++fired;
            // The answer is stored once the inner call has returned, so the innermost comes first:
            // a limit of 3 would give false, true, true.
            answers.push_back(nesting.Fire("again", fire));
        };
        EXPECT_TRUE(nesting.Fire("again", fire));
        EXPECT_EQ(fired, CTriggerNesting::kMaxDepth);
        ASSERT_FALSE(answers.empty());
        EXPECT_FALSE(answers.front()) << "the innermost firing ran past the limit";
        EXPECT_EQ(std::count(answers.begin(), answers.end(), false), 1);
    }
}

} // namespace
