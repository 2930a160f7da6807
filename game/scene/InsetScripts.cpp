// The inset's script: a click on a part becomes an event key (part, count, held item) whose
// actions change the parts' states, post events to the scene and may close the inset.
#include "app/GameData.h"
#include "app/Records.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/InsetStrategy.h"

namespace ISpy {

namespace {

constexpr float kScriptedCloseSeconds = 0.7f;

enum InsetActionKind : std::int32_t {
    ActivePart = 3,
    PostEvent = 5,
    CloseInset = 6,
    PostEventToo = 8,
};

std::string EventKey(const std::string& part, std::int32_t counter, const std::string& held)
{
    std::string key = part;
    if (counter > 0) key += "_" + std::to_string(counter);
    if (!held.empty()) key += "_" + held;
    return key;
}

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
    const std::string key = EventKey(name, state->second.counter, held);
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

void CInsetStrategy::RunInsetActions(const Core::THolder<Core::CComponent>&, std::vector<GroupItem> actions)
{
    bool close = false;
    for (const GroupItem& action : actions) {
        switch (action.kind) {
        case ActivePart: SetPartActive(action); break;
        case PostEvent:
        case PostEventToo: Post(ScreenValueType::ScriptEvent, CScreenValueData(action.name)); break;
        case CloseInset: close = true; break;
        default: break; // showing parts, items, journal and counting come with the rest of the script
        }
    }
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

} // namespace ISpy
