#pragma once
// Steps that the room and the inset scripts share: the key of a click's event, the journal lookup
// and giving an item.
#include "core2/Component.h"
#include "core2/Holder.h"
#include "game/scene/ScreenValueData.h"
#include <cstdint>
#include <optional>
#include <string>

namespace State {
struct SceneDef;
struct SceneState;
} // namespace State

namespace ISpy {

// The object's name, then "_" and its counter when above 0, then "_" and the held item when one
// is held.
std::string ScriptEventKey(const std::string& object, std::int32_t counter, const std::string& held = {});

// A room names a journal entry by the start of its id in any case; an inset by the whole id.
enum class JournalMatch : std::uint8_t { Exact, UpperCasePrefix };

// The index of the last journal entry whose id matches the name, if any.
std::optional<std::size_t> FindJournalEntry(const std::string& name, JournalMatch match);

// One more of the item in the current profile's inventory; returns the flight to post, which
// starts at the object.
CScreenValueData AddToInventory(const std::string& item, const Core::THolder<Core::CComponent>& from);

// The remark that a click on a room object gives as it opens this close-up now (the object's event
// for its present counter), or empty: a close-up that comes back open with the room says it again.
std::string InsetEntryLine(const State::SceneDef& scene, const State::SceneState& record, const std::string& inset);

} // namespace ISpy
