/*
 * Looks up object states and scene definitions without inserting, and keeps a room's scripted
 * cursor inside its triggerStates map. KeepCursorShape leaves one "cursor:" entry there;
 * KeptCursorShape reads that entry first and searches the scene's events only when there is none.
 * Only WriteObjectState and KeepCursorShape change the record.
 */
#include "game/scene/SceneRecords.h"
#include "state/GameData.h"
#include "core2/KeyedMap.h"
#include "game/scene/ScriptVerb.h"
#include <vector>

using namespace State;

namespace ISpy {

const ObjectState& ReadObjectState(const SceneState& scene, const std::string& name)
{
    // One static default serves every missing name, so the returned reference outlives the call.
    static const ObjectState missing{};
    const auto it = scene.objects.find(name);
    return it == scene.objects.end() ? missing : it->second;
}

ObjectState& WriteObjectState(SceneState& scene, const std::string& name)
{
    return Core::InsertKeyed(scene.objects, name);
}

const SceneDef& FindSceneDef(const std::string& sceneKey)
{
    static const SceneDef missing{};
    const auto& scenes = CGameData::Instance().scenes;
    const auto it = scenes.find(sceneKey);
    return it == scenes.end() ? missing : it->second;
}

namespace {

constexpr std::string_view kCursorEntry = "cursor:";

bool IsCursorEntry(const std::string& name) { return name.starts_with(kCursorEntry); }

// The object an event hides of itself: its key is the object's name, alone or followed by "_" and
// more (a counter, a held item).
const std::string* HiddenOwnObject(const GroupDef& event)
{
    for (const GroupItem& action : event.items) {
        const ScriptVerb verb = RoomVerb(action.kind);
        if ((verb != ScriptVerb::SetShown && verb != ScriptVerb::SetShownAndActive) || action.value != 0) continue;
        const std::string& key = event.key;
        // For the object "lamp" the keys "lamp" and "lamp_2" match, but "lamps" does not. The
        // index is in range because an equal key has already matched.
        if (key == action.name || (key.starts_with(action.name) && key[action.name.size()] == '_')) return &action.name;
    }
    return nullptr;
}

const std::string* ScriptedShape(const GroupDef& event)
{
    for (const GroupItem& action : event.items)
        if (RoomVerb(action.kind) == ScriptVerb::SetCursor && !IsPlainCursorShape(action.name)) return &action.name;
    return nullptr;
}

} // namespace

bool IsPlainCursorShape(const std::string& name)
{
    return name.empty() || name == "none" || name == "glass" || name == "hand" || name == "locked_hand";
}

std::string KeptCursorShape(const SceneState& scene, const SceneDef& definition)
{
    // "cursor:torch" with its flag set gives "torch".
    for (const auto& [name, entry] : scene.triggerStates)
        if (IsCursorEntry(name)) return entry.flag ? name.substr(kCursorEntry.size()) : std::string();
    for (const auto& [key, event] : definition.groups) {
        const std::string* shape = ScriptedShape(event);
        // A shape counts only when its event also hides its own object, since that hidden state is
        // the saved sign that the event ran.
        const std::string* object = shape ? HiddenOwnObject(event) : nullptr;
        if (!object) continue;
        const auto state = scene.objects.find(*object);
        // An object without a saved state proves nothing here, so the map is searched directly;
        // ReadObjectState would report it as hidden.
        if (state != scene.objects.end() && state->second.enabled == 0) return *shape;
    }
    return {};
}

void KeepCursorShape(SceneState& scene, const std::string& shape)
{
    // The names are collected first because erasing inside the loop would invalidate its iterator.
    std::vector<std::string> old;
    for (const auto& [name, entry] : scene.triggerStates)
        if (IsCursorEntry(name)) old.push_back(name);
    for (const std::string& name : old)
        scene.triggerStates.erase(name);
    // An entry with its flag off keeps "none" for good, where a missing one would ask the scripts.
    Core::InsertKeyed(scene.triggerStates, std::string(kCursorEntry) + shape).flag = shape.empty() ? 0 : 1;
}

} // namespace ISpy
