/*
 * Lays out the fixed records of the game data and pairs each with a Fields overload that hands its
 * members to a visitor one by one. The order of the f calls is the order on the stream, so moving,
 * adding or dropping a call changes the format. Records nest by value: scenes and insets own their
 * triggers, event groups and objects. New profiles copy their starting values out of these
 * definitions, which are not where progress is kept.
 */
#pragma once
// Records of "gamedata.bin" (other names they go by: see state/Records.h). Fields the Parts only
// give by type carry the names the scene and inset logic use for them, or valueN.
#include "state/RecordFields.h"
#include "core2/KeyedMap.h"
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace State {

// Children are held by value, so copying a node copies its whole subtree, and no node can be
// shared between two parents.
struct TreeNode {
    std::vector<TreeNode> children;
    std::string name;
    std::int32_t value0 = 0;
    float value1 = 0.0f;
    std::int32_t value2 = 0, value3 = 0;
};
// CGameData files these by key, which follows the node on the stream, so an entry must be read
// whole before it can be placed.
struct TreeEntry {
    TreeNode node;
    std::string key;
};

// On file a point is preceded by a byte that is read and dropped.
struct PointRecord {
    float x = 0.0f, y = 0.0f;
};
// The points in the nested lists are PointRecords, so each of them also carries the dropped byte
// on file.
struct ShapeRecord {
    std::vector<std::vector<std::int32_t>> indexLists;
    std::vector<std::vector<PointRecord>> pointLists;
    std::int32_t value0 = 0;
    float value1 = 0.0f;
    std::int32_t value2 = 0;
};
struct ShapeGroup {
    std::vector<ShapeRecord> shapes;
    std::string key;
};
struct PointGroup {
    std::vector<PointRecord> points;
    std::string key;
};

// Besides the data file, AppendJournalTexts adds entries: the text id "JOURNAL_5" gives the key
// "5", the piece after the first underscore.
struct JournalEntry {
    std::wstring key;
    std::wstring text;
};

struct NodeItem {
    TreeNode node;
    std::int32_t value0 = 0;
    std::string name;
    std::int32_t value1 = 0, value2 = 0;
    float value3 = 0.0f;
};
// CGameData keeps these in a plain vector, so they are reached by position or search and equal
// names do not collide.
struct NodeRecord {
    std::int32_t value0 = 0, value1 = 0, value2 = 0;
    std::uint8_t flag0 = 0;
    std::int32_t value3 = 0;
    std::vector<NodeItem> items0;
    std::vector<NodeItem> items1;
    std::uint8_t flag1 = 0, flag2 = 0, flag3 = 0;
    std::string name;
    std::int32_t value4 = 0;
};

// The table is keyed by dialogId, not by event: one dialog has at most one event here, while
// several dialogs may name the same event.
struct DialogEndEvent {
    std::string event;
    std::string dialogId;
};

// Filed by name; label plays no part in the lookup.
struct InventoryItemDef {
    std::string label;
    std::string name;
    std::uint8_t countable = 0;
    std::int32_t requiredCount = 0;
};

struct ItemCombination {
    std::string first, second, result;
};

// A scripted trigger of a scene or an inset.
struct TriggerDef {
    std::uint8_t flag = 0; // the expected value
    std::string event;
    std::vector<std::string> objects;
    std::int32_t kind = 0;
};
// One scripted action (scene or inset).
struct GroupItem {
    std::uint8_t value = 0;
    std::int32_t number = 0;
    std::string name;
    std::int32_t kind = 0;
};
// A named event: its list of actions.
struct GroupDef {
    // A vector, so the actions keep their file order and may repeat.
    std::vector<GroupItem> items;
    std::string key;
};
using GroupMap = Core::TKeyedMap<GroupDef, &GroupDef::key>;

// NewInsetState copies present and enabled into a new profile's object state; the other members
// are read from here only.
struct InsetObjectDef {
    std::uint8_t present = 0;
    std::vector<std::string> items;
    std::string name;
    std::uint8_t oneShot = 0;
    std::uint8_t enabled = 0;
};
// A profile's inset state takes over just the name and the objects; triggers, groups and
// helperItem stay in this shared definition.
struct InsetDef {
    std::vector<TriggerDef> triggers;
    GroupMap groups;
    std::string name;
    Core::TKeyedMap<InsetObjectDef, &InsetObjectDef::name> objects;
    std::string helperItem;
};

// The member on becomes the starting flag of the profile's ambient sound entry with the same name.
struct AmbientDef {
    std::uint8_t on = 0;
    std::uint8_t random = 0;
    std::string name;
};
// A background animation of the scene; its flag starts the scene state's trigger entry.
struct SceneTriggerDef {
    std::uint8_t flag = 0;
    std::int32_t layer = 0;
    // Names the state entry in a profile. The definitions are a list but the states are keyed, so
    // two triggers of one name share an entry and the later flag wins.
    std::string name;
    std::uint8_t randomSpeed = 0;
};
// Only present and enabled seed the profile's object state, as with inset objects.
struct SceneObjectDef {
    std::uint8_t makeMask = 0;
    std::uint8_t present = 0;
    std::vector<std::string> items;
    std::string name;
    std::uint8_t oneShot = 0;
    std::string extra;
    std::uint8_t enabled = 0;
};
struct SceneDef {
    Core::TKeyedMap<AmbientDef, &AmbientDef::name> ambients;
    std::vector<SceneTriggerDef> sceneTriggers;
    GroupMap groups;
    std::vector<TriggerDef> triggers;
    // Key of the scene in the game data and in each profile's scene states, in the form
    // "ControlRoom_1".
    std::string sceneKey;
    Core::TKeyedMap<SceneObjectDef, &SceneObjectDef::name> objects;
    std::string nextName;
    std::int32_t kind = 0; // 1: change to nextName when finished; 0: the hidden-object part ends
};

// ---------------------------------------------------------------------------------------------

template <class F, class... R>
requires RecordsOf<TreeNode, R...>
void Fields(F&& f, R&... r)
{
    // Children come before the node's own name and values, so on the stream each parent's scalars
    // follow its complete subtree.
    f("children", r.children...);
    f("name", r.name...);
    f("value0", r.value0...);
    f("value1", r.value1...);
    f("value2", r.value2...);
    f("value3", r.value3...);
}

// All these overloads have the same parameter list; the requires clause alone picks the one for a
// record type. The pack lets one call visit the same member of several records side by side.
template <class F, class... R>
requires RecordsOf<TreeEntry, R...>
void Fields(F&& f, R&... r)
{
    f("node", r.node...);
    f("key", r.key...);
}

template <class F, class... R>
requires RecordsOf<PointRecord, R...>
void Fields(F&& f, R&... r)
{
    // Belongs to no member, hence the empty name. It must stay first, or x and y would be taken
    // from the wrong place in the stream.
    f("", DroppedByte(r)...);
    f("x", r.x...);
    f("y", r.y...);
}

template <class F, class... R>
requires RecordsOf<ShapeRecord, R...>
void Fields(F&& f, R&... r)
{
    // The two nested lists come before the scalars, and value1 is a float between integers, so the
    // alike-looking values cannot trade places.
    f("indexLists", r.indexLists...);
    f("pointLists", r.pointLists...);
    f("value0", r.value0...);
    f("value1", r.value1...);
    f("value2", r.value2...);
}

template <class F, class... R>
requires RecordsOf<ShapeGroup, R...>
void Fields(F&& f, R&... r)
{
    f("shapes", r.shapes...);
    f("key", r.key...);
}

template <class F, class... R>
requires RecordsOf<PointGroup, R...>
void Fields(F&& f, R&... r)
{
    f("points", r.points...);
    f("key", r.key...);
}

template <class F, class... R>
requires RecordsOf<JournalEntry, R...>
void Fields(F&& f, R&... r)
{
    f("key", r.key...);
    f("text", r.text...);
}

template <class F, class... R>
requires RecordsOf<NodeItem, R...>
void Fields(F&& f, R&... r)
{
    f("node", r.node...);
    f("value0", r.value0...);
    f("name", r.name...);
    f("value1", r.value1...);
    f("value2", r.value2...);
    f("value3", r.value3...);
}

template <class F, class... R>
requires RecordsOf<NodeRecord, R...>
void Fields(F&& f, R&... r)
{
    // The flags are not grouped on the stream: flag0 sits between value2 and value3, the other
    // three after both item lists. Sorting these calls by type would shift what follows.
    f("value0", r.value0...);
    f("value1", r.value1...);
    f("value2", r.value2...);
    f("flag0", r.flag0...);
    f("value3", r.value3...);
    f("items0", r.items0...);
    f("items1", r.items1...);
    f("flag1", r.flag1...);
    f("flag2", r.flag2...);
    f("flag3", r.flag3...);
    f("name", r.name...);
    f("value4", r.value4...);
}

template <class F, class... R>
requires RecordsOf<DialogEndEvent, R...>
void Fields(F&& f, R&... r)
{
    // The event precedes the id that keys it.
    f("event", r.event...);
    f("dialogId", r.dialogId...);
}

template <class F, class... R>
requires RecordsOf<InventoryItemDef, R...>
void Fields(F&& f, R&... r)
{
    f("label", r.label...);
    f("name", r.name...);
    f("countable", r.countable...);
    f("requiredCount", r.requiredCount...);
}

template <class F, class... R>
requires RecordsOf<ItemCombination, R...>
void Fields(F&& f, R&... r)
{
    f("first", r.first...);
    f("second", r.second...);
    f("result", r.result...);
}

template <class F, class... R>
requires RecordsOf<TriggerDef, R...>
void Fields(F&& f, R&... r)
{
    f("flag", r.flag...);
    f("event", r.event...);
    f("objects", r.objects...);
    f("kind", r.kind...);
}

template <class F, class... R>
requires RecordsOf<GroupItem, R...>
void Fields(F&& f, R&... r)
{
    f("value", r.value...);
    f("number", r.number...);
    f("name", r.name...);
    f("kind", r.kind...);
}

template <class F, class... R>
requires RecordsOf<GroupDef, R...>
void Fields(F&& f, R&... r)
{
    // The actions come first and the name that files them last.
    f("items", r.items...);
    f("key", r.key...);
}

template <class F, class... R>
requires RecordsOf<InsetObjectDef, R...>
void Fields(F&& f, R&... r)
{
    f("present", r.present...);
    f("items", r.items...);
    f("name", r.name...);
    f("oneShot", r.oneShot...);
    f("enabled", r.enabled...);
}

template <class F, class... R>
requires RecordsOf<InsetDef, R...>
void Fields(F&& f, R&... r)
{
    f("triggers", r.triggers...);
    f("groups", r.groups...);
    f("name", r.name...);
    f("objects", r.objects...);
    f("helperItem", r.helperItem...);
}

template <class F, class... R>
requires RecordsOf<AmbientDef, R...>
void Fields(F&& f, R&... r)
{
    f("on", r.on...);
    f("random", r.random...);
    f("name", r.name...);
}

template <class F, class... R>
requires RecordsOf<SceneTriggerDef, R...>
void Fields(F&& f, R&... r)
{
    f("flag", r.flag...);
    f("layer", r.layer...);
    f("name", r.name...);
    f("randomSpeed", r.randomSpeed...);
}

template <class F, class... R>
requires RecordsOf<SceneObjectDef, R...>
void Fields(F&& f, R&... r)
{
    // Unlike inset objects, scene objects start with makeMask and have extra before enabled, so
    // the two layouts are not interchangeable.
    f("makeMask", r.makeMask...);
    f("present", r.present...);
    f("items", r.items...);
    f("name", r.name...);
    f("oneShot", r.oneShot...);
    f("extra", r.extra...);
    f("enabled", r.enabled...);
}

template <class F, class... R>
requires RecordsOf<SceneDef, R...>
void Fields(F&& f, R&... r)
{
    // The scene's own key comes fifth, after four containers; a failure in an earlier one leaves
    // the scene without its key.
    f("ambients", r.ambients...);
    f("sceneTriggers", r.sceneTriggers...);
    f("groups", r.groups...);
    f("triggers", r.triggers...);
    f("sceneKey", r.sceneKey...);
    f("objects", r.objects...);
    f("nextName", r.nextName...);
    f("kind", r.kind...);
}

} // namespace State
