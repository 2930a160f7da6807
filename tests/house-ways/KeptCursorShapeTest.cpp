// The scripted cursor a room was left with, read back from its saved record: kept by the record
// itself, or, in a record saved before it was kept, read from the room's scripts.
#include "game/scene/SceneRecords.h"
#include "core2/KeyedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ISpy;

namespace {

// Room verbs by number: 2 shows or hides, 9 shows and activates or hides and deactivates, 29 sets
// the scripted cursor.
State::GroupItem Action(std::int32_t kind, const char* name, std::uint8_t value = 0)
{
    // The value defaults to 0, the hiding case for verbs 2 and 9, so Action(2, "lamp") hides the
    // lamp just as Action(9, "lamp", 0) does.
    return State::GroupItem{.value = value, .number = 0, .name = name, .kind = kind};
}

// Builds a scene with a single event. The key matters as much as the actions, since the lookup
// weighs it against the name of the object the event hides.
State::SceneDef Scripts(const char* key, std::vector<State::GroupItem> actions)
{
    State::SceneDef def;
    Core::InsertKeyed(def.groups, key).items = std::move(actions);
    return def;
}

// The lamp's enabled flag stands for whether it was taken: 0 is what a room holds after its event
// has run. No shape is kept here, so a lookup on a fresh room has to go to the scripts.
State::SceneState Room(bool lampShown)
{
    State::SceneState room;
    Core::InsertKeyed(room.objects, "lamp").enabled = lampShown ? 1 : 0;
    Core::InsertKeyed(room.triggerStates, "Glow").flag = 1; // a back of the room, never the cursor
    return room;
}

TEST(KeptCursorShape, ARecordWithoutTheShapeReadsItFromTheEventThatHidItsOwnObject)
{
    const State::SceneDef takesLamp = Scripts("lamp", {Action(29, "rec_lamp"), Action(9, "lamp", 0)});
    // The first row is the one that succeeds in full; the rows after it vary the room, the key,
    // the verb or the shape. The key "lamp_1" still counts as the lamp's own event, while
    // "lamppost" does not.
    const struct {
        const char* what;
        State::SceneState room;
        State::SceneDef def;
        std::string expected;
    } cases[] = {
        {"lamp taken", Room(false), takesLamp, "rec_lamp"},
        {"lamp still shown", Room(true), takesLamp, ""},
        {"hidden by the plain verb", Room(false), Scripts("lamp", {Action(29, "rec_lamp"), Action(2, "lamp")}),
         "rec_lamp"},
        {"event of a later counter", Room(false), Scripts("lamp_1", {Action(29, "rec_lamp"), Action(9, "lamp", 0)}),
         "rec_lamp"},
        {"event shows its object", Room(false), Scripts("lamp", {Action(29, "rec_lamp"), Action(9, "lamp", 1)}), ""},
        {"event hides another object", Room(false), Scripts("door", {Action(29, "rec_lamp"), Action(9, "lamp", 0)}),
         ""},
        {"key only begins like the object", Room(false),
         Scripts("lamppost", {Action(29, "rec_lamp"), Action(9, "lamp", 0)}), ""},
        {"a plain scripted shape", Room(false), Scripts("lamp", {Action(29, "hand"), Action(9, "lamp", 0)}), ""},
        {"no scripts", Room(false), State::SceneDef{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeptCursorShape(c.room, c.def), c.expected) << c.what;
}

TEST(KeptCursorShape, TheKeptShapeWinsOverTheScriptsAndReplacesTheOneBefore)
{
    const State::SceneDef takesLamp = Scripts("lamp", {Action(29, "rec_lamp"), Action(9, "lamp", 0)});
    // With the lamp shown the scripts alone would give an empty shape, so "rec_lamp" below can
    // come only from the record.
    State::SceneState room = Room(true);
    KeepCursorShape(room, "rec_lamp");
    EXPECT_EQ(KeptCursorShape(room, takesLamp), "rec_lamp") << "kept while the lamp shows";
    // As a scripted shape "hand" was passed over above, but a kept shape comes back whatever its
    // name.
    KeepCursorShape(room, "dark");
    EXPECT_EQ(KeptCursorShape(room, takesLamp), "dark") << "a later scripted shape";
    // The kept shape shares triggerStates with the room's backs, told apart by the "cursor:"
    // prefix of its key. After two calls the map holds "Glow" and one such entry, hence the size
    // of 2.
    std::size_t entries = 0;
    for (const auto& [name, entry] : room.triggerStates)
        entries += name.starts_with("cursor:") ? 1 : 0;
    EXPECT_EQ(entries, 1u) << "one shape kept at a time";
    EXPECT_EQ(room.triggerStates.size(), 2u) << "the room's backs stay";

    // Here the scripts alone would answer "rec_lamp", so the empty result shows that keeping an
    // empty shape differs from having kept none.
    State::SceneState taken = Room(false);
    KeepCursorShape(taken, "");
    EXPECT_EQ(KeptCursorShape(taken, takesLamp), "") << "none kept: the scripts are not asked";
}

} // namespace
