// The inset's script: a click on a part becomes an event key (part, count, held item) whose
// actions change the parts' states, post events to the scene and may close the inset.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/Records.h"
#include "core2/KeyedMap.h"
#include "core2/SetVisibleAction.h"
#include "core2/StringUtils.h"
#include "game/scene/ActionChain.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/SceneLog.h"
#include "game/scene/ScriptSteps.h"
#include "game/scene/ScriptTriggers.h"
#include "game/scene/ScriptVerb.h"

using namespace State;

namespace ISpy {

namespace {

constexpr float kScriptedCloseSeconds = 0.7f;
constexpr std::int32_t kDefaultPartFadeMs = 200;

} // namespace

bool CInsetStrategy::ClickPart(const Core::THolder<Core::CComponent>& part, const std::string& name)
{
    CISpyScreen* screen = GetScreen();
    if (!OpenInsetData || !OpenInsetState || !screen) return false;
    auto def = OpenInsetData->objects.find(name);
    auto state = OpenInsetState->objects.find(name);
    if (def == OpenInsetData->objects.end() || state == OpenInsetState->objects.end() || !state->second.present)
        return false;
    const std::string held = screen->GetHeldItem();
    Post(ScreenValueType::DropHeldItem, CScreenValueData(0));
    const std::string key = ScriptEventKey(name, state->second.counter, held);
    if (OpenInsetData->groups.find(key) == OpenInsetData->groups.end()) return false;
    if (!held.empty()) Post(ScreenValueType::ItemSpent, CScreenValueData(held));
    // The state is read again: the event may have closed the inset.
    const bool oneShot = def->second.oneShot != 0;
    InsetState* states = OpenInsetState;
    FireInsetEvent(part, key);
    if (oneShot) {
        if (auto again = states->objects.find(name); again != states->objects.end()) again->second.present = 0;
    }
    return true;
}

void CInsetStrategy::FireInsetEvent(const Core::THolder<Core::CComponent>& object, const std::string& key)
{
    if (!OpenInsetData) return;
    auto event = OpenInsetData->groups.find(key);
    if (event == OpenInsetData->groups.end()) return;
    RunInsetActions(object, event->second.items);
}

void CInsetStrategy::RunInsetActions(const Core::THolder<Core::CComponent>& object, std::vector<GroupItem> actions)
{
    bool close = false;
    for (const GroupItem& action : actions) {
        switch (InsetVerb(action.kind)) {
        case ScriptVerb::SetShown: SetPartVisible(action); break;
        case ScriptVerb::TakeItem: TakeItem(object, action); break;
        case ScriptVerb::SetActive: SetPartActive(action); break;
        case ScriptVerb::SelectJournalEntry: SelectJournalEntry(action); break;
        case ScriptVerb::SetShownAndActive:
            SetPartVisible(action);
            SetPartActive(action);
            break;
        case ScriptVerb::CountPart: CountPart(action); break;
        case ScriptVerb::PostEvent:
        case ScriptVerb::PostEventNoHint: Post(ScreenValueType::ScriptEvent, CScreenValueData(action.name)); break;
        case ScriptVerb::CloseInset: close = true; break;
        default: break;
        }
    }
    CheckInsetTriggers();
    if (!close || !Inset) return;
    UnhookInset();
    FadeThenFinish(kScriptedCloseSeconds);
}

void CInsetStrategy::SetPartActive(const GroupItem& action)
{
    if (!OpenInsetState) return;
    auto state = OpenInsetState->objects.find(action.name);
    if (state != OpenInsetState->objects.end()) state->second.present = action.value;
}

void CInsetStrategy::CheckInsetTriggers()
{
    auto& table = CGameData::Instance().insets;
    auto& states = CProfileManager::Instance().GetCurrentProfile().insets;
    auto def = table.find(InsetName);
    auto state = states.find(InsetName);
    if (def == table.end() || state == states.end()) return;
    m_triggers.Fire("inset \"" + InsetName + "\": triggers fire each other without end", [&] {
        const std::vector<TriggerDef> triggers = def->second.triggers;
        for (const TriggerDef& trigger : triggers)
            if (TriggerHolds(trigger, state->second.objects)) FireInsetEvent(nullptr, trigger.event);
    });
}

void CInsetStrategy::SetPartVisible(const GroupItem& action)
{
    if (!OpenInsetState || !Inset) return;
    auto state = OpenInsetState->objects.find(action.name);
    if (state == OpenInsetState->objects.end()) return;
    state->second.enabled = action.value;
    auto& parts = Inset->GetNamedChildren();
    auto part = parts.find(action.name);
    CISpyScreen* screen = GetScreen();
    if (part == parts.end() || !part->second || !screen) return;
    Core::THolder<Core::CComponent> shown = part->second;
    const float seconds = static_cast<float>(action.number > 0 ? action.number : kDefaultPartFadeMs) / 1000.0f;
    const bool visible = action.value != 0;
    if (visible) shown->SetVisible(true);
    CActionChain chain;
    chain.Fade(shown, seconds, visible ? 0.0f : 1.0f, visible ? 1.0f : 0.0f);
    if (!visible) chain.Then(Core::CSetVisibleAction::Create(shown, false));
    chain.Run(screen->GetActions());
}

void CInsetStrategy::TakeItem(const Core::THolder<Core::CComponent>& object, const GroupItem& action)
{
    // Unlike a room's, an inset's flight is marked (Flag1), and the inset hides the clicked part at
    // once where a room fades its object out.
    CScreenValueData given = AddToInventory(action.name, object);
    given.Flag1 = true;
    Post(ScreenValueType::ItemToInventory, given);
    // Run by a trigger or by the puzzle there is no clicked part to hide.
    if (!action.value || !object) return;
    const std::string name = Core::NarrowCopy(object->GetName());
    if (OpenInsetState) {
        if (auto state = OpenInsetState->objects.find(name); state != OpenInsetState->objects.end())
            state->second.enabled = 0;
    }
    object->SetVisible(false);
}

void CInsetStrategy::SelectJournalEntry(const GroupItem& action)
{
    // The whole id names the entry, and only the entry is chosen: a room's record also turns the
    // journal to its page.
    if (const auto entry = FindJournalEntry(action.name, JournalMatch::Exact))
        CProfileManager::Instance().GetCurrentProfile().journalEntry = static_cast<std::int32_t>(*entry);
}

void CInsetStrategy::CountPart(const GroupItem& action)
{
    if (!OpenInsetState) return;
    ++Core::InsertKeyed(OpenInsetState->objects, action.name).counter;
}

} // namespace ISpy
