/*
 * Builds event keys and finds a close-up's remark through them, searches the journal, and counts
 * items into the current profile.
 */
#include "game/scene/ScriptSteps.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/KeyedMap.h"
#include "core2/StringUtils.h"
#include "game/scene/ScriptVerb.h"
#include <algorithm>

namespace ISpy {

std::string ScriptEventKey(const std::string& object, std::int32_t counter, const std::string& held)
{
    // "door" with counter 2 and held "key" gives "door_2_key"; with counter 0 it gives "door_key".
    std::string key = object;
    if (counter > 0) key.append("_").append(std::to_string(counter));
    if (!held.empty()) key.append("_").append(held);
    return key;
}

std::optional<std::size_t> FindJournalEntry(const std::string& name, JournalMatch match)
{
    const std::wstring whole = Core::WideCopy(name);
    // Only the name is upper-cased, not the id: "note" finds "NOTE_1" but not "Note_1".
    const std::string start = Core::ToUpper(name);
    const auto& entries = State::CGameData::Instance().journalEntries;
    // The test reads i before lowering it, so the body sees the last index down to 0 and an empty
    // list ends at once.
    for (std::size_t i = entries.size(); i-- > 0;) {
        const std::wstring& id = entries[i].key;
        if (match == JournalMatch::Exact ? id == whole : Core::NarrowCopy(id).starts_with(start)) return i;
    }
    return std::nullopt;
}

CScreenValueData AddToInventory(const std::string& item, const Core::THolder<Core::CComponent>& from)
{
    // The count rises here, not when the returned flight is posted.
    ++Core::InsertKeyed(State::CProfileManager::Instance().GetCurrentProfile().inventory, item).count;
    CScreenValueData flight(item);
    flight.Object2 = from;
    return flight;
}

std::string InsetEntryLine(const State::SceneDef& scene, const State::SceneState& record, const std::string& inset)
{
    for (const auto& [name, object] : record.objects) {
        const auto event = scene.groups.find(ScriptEventKey(name, object.counter));
        if (event == scene.groups.end()) continue;
        const auto& actions = event->second.items;
        const bool opens = std::ranges::any_of(actions, [&](const State::GroupItem& a) {
            return RoomVerb(a.kind) == ScriptVerb::OpenInset && a.name == inset;
        });
        if (!opens) continue;
        const auto said = std::ranges::find_if(
            actions, [](const State::GroupItem& a) { return RoomVerb(a.kind) == ScriptVerb::ShowRemark; });
        // An opening event without a remark does not end the search, as a later object may still
        // supply one.
        if (said != actions.end()) return said->name;
    }
    return {};
}

} // namespace ISpy
