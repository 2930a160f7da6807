// The hint's choice of target: first found in the stored order of the data, no ranking. A lookup
// that misses (a record, a click key, an object entry, an inset state) means "not a target", and
// states are read without inserting, so a hint never changes the saved game.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/ScriptSteps.h"
#include "game/scene/ScriptVerb.h"

using namespace State;

namespace ISpy {

namespace {

bool BeginsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The actions under key, or null.
const std::vector<GroupItem>* ActionsOf(const GroupMap& groups, const std::string& key)
{
    auto it = groups.find(key);
    // The pointer leads into the map itself, so nothing is copied. A key that exists with an empty
    // list gives a non-null pointer, and CheckObject relies on that difference: a missing click
    // key ends its check, an empty list lets it go on to the items.
    return it == groups.end() ? nullptr : &it->second.items;
}

// A missing puzzle level reads as its flag clear.
bool TrunkCoinsArrived()
{
    const auto& levels = CProfileManager::Instance().GetCurrentProfile().gameState.trunklockpuzzleLevels;
    return !levels.empty() && levels.front().coinsArrived != 0;
}

bool SlidePieceTaken()
{
    const auto& levels = CProfileManager::Instance().GetCurrentProfile().gameState.slidepuzzleLevels;
    return !levels.empty() && levels.front().puzzlePieceFlag != 0;
}

// The room's answer to an event is words alone (remarks, sounds), or there is none.
bool OnlyTalks(const std::vector<GroupItem>& answer)
{
    // One action of another kind is enough to fail the answer; an empty list passes, as does an
    // action whose verb is None.
    for (const GroupItem& action : answer) {
        const ScriptVerb verb = RoomVerb(action.kind);
        if (verb != ScriptVerb::ShowRemark && verb != ScriptVerb::PlaySound && verb != ScriptVerb::None) return false;
    }
    return true;
}

// The chapter change counts: a door whose click only leads on to the next chapter is the way on.
bool IsHintVerb(ScriptVerb verb)
{
    using enum ScriptVerb;
    switch (verb) {
    case TakeItem:
    case SetShown:
    case GoToLocation:
    case OpenInset:
    case StartDialog:
    case OpenLocation:
    case SetActive:
    case TakeInHand:
    case SetShownAndActive:
    case AdvanceObject:
    case StartMinigame:
    case RevealMapButton:
    case RevealJournalButton:
    case NextChapter: return true;
    default: return false;
    }
}

} // namespace

// With an inset open only that inset is searched, and the room behind it gets no hint even when
// the inset has none to give. m_pointedAtItem is cleared first, so a search that finds nothing
// leaves it false.
bool CAdventureHintStrategy::ShowAdventureHint()
{
    m_pointedAtItem = false;
    const SceneDef& scene = FindSceneDef(GetScreen()->GetSceneName());
    if (!m_openInset) return FindSceneHint(scene);
    std::string item, target;
    if (!CheckInset(m_openInsetName, item, target)) return false;
    if (!item.empty()) GetScreen()->SendValue(HintItem, CScreenValueData(item));
    m_pointedAtItem = !item.empty();
    if (!target.empty()) ShowHintParticle(target, true);
    return true;
}

// Stops at the first present and enabled object that CheckObject accepts. One hint can show up to
// three things: the item to use, the mask hint on the place where a gained item is needed, and the
// particle on the object itself.
bool CAdventureHintStrategy::FindSceneHint(const SceneDef& scene)
{
    const SceneState* state = SceneStateOf();
    if (!state) return false;
    for (const auto& entry : state->objects) {
        const ObjectState& object = entry.second;
        if (!object.present || !object.enabled) continue;
        std::string item, target;
        if (!CheckObject(scene, object, item, target)) continue;
        if (!item.empty()) GetScreen()->SendValue(HintItem, CScreenValueData(item));
        m_pointedAtItem = !item.empty();
        if (!target.empty()) ShowMaskHint(target);
        ShowHintParticle(object.name, false);
        return true;
    }
    return false;
}

// Tries the plain click first, then the click with each listed item the player holds. For a click
// key K and an item "rope" the second lookup is "K_rope". Only that second way fills item; target
// stays empty unless the actions put something in hand that another object can use.
bool CAdventureHintStrategy::CheckObject(const SceneDef& scene, const ObjectState& state, std::string& item,
                                         std::string& target)
{
    item.clear();
    target.clear();
    std::string gained;
    const std::string clickKey = ScriptEventKey(state.name, state.counter);
    if (const std::vector<GroupItem>* actions = ActionsOf(scene.groups, clickKey)) {
        if (CheckActions(*actions, gained)) {
            target = FindItemTarget(scene, gained);
            return true;
        }
    } else {
        return false; // an object without click actions is no target
    }
    auto def = scene.objects.find(state.name);
    if (def == scene.objects.end()) return false;
    for (const std::string& candidate : def->second.items) {
        if (!PlayerHasItem(candidate)) continue;
        const std::vector<GroupItem>* actions = ActionsOf(scene.groups, clickKey + "_" + candidate);
        if (actions && CheckActions(*actions, gained)) {
            item = candidate;
            target = FindItemTarget(scene, gained);
            return true;
        }
    }
    return false;
}

// Walks the list in order, and the order matters. NoHint rejects the list wherever the walk meets
// it, but OpenInset ends the walk at once with the inset's own answer, so a NoHint after it is not
// reached.
bool CAdventureHintStrategy::CheckActions(const std::vector<GroupItem>& actions, std::string& gainedItem)
{
    bool result = false;
    for (const GroupItem& action : actions) {
        const ScriptVerb verb = RoomVerb(action.kind);
        if (verb == ScriptVerb::NoHint) {
            gainedItem.clear();
            return false;
        }
        if (!IsHintVerb(verb)) continue;
        if (verb == ScriptVerb::OpenInset) {
            std::string item, target;
            // Only the yes or no is wanted here: a click that opens an inset is worth a hint if
            // something can be done inside. The names found are dropped, since the hint points at
            // the object in the room.
            return CheckInset(action.name, item, target);
        }
        if (verb == ScriptVerb::StartMinigame) {
            // These two puzzles count only once the first saved level has its flag set; other
            // minigames count at once. The outcome replaces result, so a later action in the list
            // can still turn it to true.
            if (BeginsWith(action.name, "trunklockpuzzle"))
                result = TrunkCoinsArrived();
            else if (BeginsWith(action.name, "slidepuzzle"))
                result = SlidePieceTaken();
            else
                result = true;
            continue;
        }
        if (verb == ScriptVerb::TakeInHand) gainedItem = action.name;
        result = true;
    }
    return result;
}

// Gives the first object in the scene's data that lists the item and is present and enabled now.
// Objects that list it but are absent are passed over, and an empty name means that nothing can
// use the item yet.
std::string CAdventureHintStrategy::FindItemTarget(const SceneDef& scene, const std::string& item)
{
    if (item.empty()) return {};
    const SceneState* state = SceneStateOf();
    if (!state) return {};
    for (const auto& entry : scene.objects) {
        const SceneObjectDef& def = entry.second;
        if (std::find(def.items.begin(), def.items.end(), item) == def.items.end()) continue;
        const ObjectState& object = ReadObjectState(*state, def.name);
        if (object.present && object.enabled) return def.name;
    }
    return {};
}

// Needs both a saved state and a definition of the inset. Unlike CheckObject it does not clear
// item and target first, so callers pass empty strings.
bool CAdventureHintStrategy::CheckInset(const std::string& insetName, std::string& item, std::string& target)
{
    const auto& states = CProfileManager::Instance().GetCurrentProfile().insets;
    const auto& defs = CGameData::Instance().insets;
    auto stateIt = states.find(insetName);
    auto defIt = defs.find(insetName);
    if (stateIt == states.end() || defIt == defs.end()) return false;
    const InsetDef& inset = defIt->second;
    // An inset with a HelperComplete group and no object called "Helper" is answered before its
    // objects are looked at. InsetPart knows the name "Helper" and turns it into the puzzle
    // control.
    if (inset.groups.contains("HelperComplete") && !inset.objects.contains("Helper")) {
        target = "Helper";
        item = inset.helperItem;
        return true;
    }
    for (const auto& entry : stateIt->second.objects) {
        const ObjectState& object = entry.second;
        auto def = inset.objects.find(object.name);
        if (def == inset.objects.end() || !object.present) continue;
        const std::string clickKey = ScriptEventKey(def->second.name, object.counter);
        const std::vector<GroupItem>* actions = ActionsOf(inset.groups, clickKey);
        // An object without a plain click group is skipped together with its item groups, by the
        // same rule as in CheckObject, but the search goes on to the next object.
        if (!actions) continue;
        if (HasInsetAction(*actions)) {
            target = object.name;
            return true;
        }
        for (const std::string& candidate : def->second.items) {
            if (!PlayerHasItem(candidate)) continue;
            const std::vector<GroupItem>* used = ActionsOf(inset.groups, clickKey + "_" + candidate);
            if (used && HasInsetAction(*used)) {
                item = candidate;
                target = object.name;
                return true;
            }
        }
    }
    return false;
}

// One action that changes something is enough. A PostEvent hands the matter to the room, so it
// counts unless the room's answer is only talk; without this test a click that merely brings a
// remark would draw the hint.
bool CAdventureHintStrategy::HasInsetAction(const std::vector<GroupItem>& actions) const
{
    for (const GroupItem& action : actions) {
        switch (InsetVerb(action.kind)) {
        case ScriptVerb::SetShown:
        case ScriptVerb::TakeItem:
        case ScriptVerb::SetActive:
        case ScriptVerb::SetShownAndActive:
        case ScriptVerb::SelectJournalEntry: return true;
        case ScriptVerb::PostEvent:
            if (!RoomOnlyTalks(action.name)) return true;
            break;
        default: break;
        }
    }
    return false;
}

bool CAdventureHintStrategy::RoomOnlyTalks(const std::string& event) const
{
    CISpyScreen* screen = GetScreen();
    if (!screen) return false;
    const std::vector<GroupItem>* answer = ActionsOf(FindSceneDef(screen->GetSceneName()).groups, event);
    // The room must have a group under the event's name for this to be true. Without one the
    // result is false, and HasInsetAction counts the event as an action.
    return answer && OnlyTalks(*answer);
}

bool CAdventureHintStrategy::PlayerHasItem(const std::string& name)
{
    return CProfileManager::Instance().GetCurrentProfile().inventory.contains(name);
}

bool CAdventureHintStrategy::ShowInteractiveHint(const SceneDef& scene, const Core::THolder<CISpyGameObject>& object)
{
    if (!object) return false;
    const std::string name = ResolveInteractiveTarget(scene, object->GetObjectName());
    if (name.empty()) return false;
    ShowHintParticle(name, false);
    return true;
}

// Leads from an object that is not present to the one that stands in its way: if A is absent and
// its first item is B, and B is present, the answer is "B". The set of visited names is new for
// each search.
std::string CAdventureHintStrategy::ResolveInteractiveTarget(const SceneDef& scene, const std::string& name)
{
    std::set<std::string> visited;
    return ResolveChain(scene, name, visited);
}

std::string CAdventureHintStrategy::ResolveChain(const SceneDef& scene, const std::string& name,
                                                 std::set<std::string>& visited)
{
    // A circle of inactive objects in the data would otherwise be followed for ever.
    if (!visited.insert(name).second) return {};
    auto def = scene.objects.find(name);
    if (def == scene.objects.end()) return {};
    const SceneState* state = SceneStateOf();
    // Without a saved scene state no object counts as present, so the walk runs to its end and
    // gives an empty name.
    if (state && ReadObjectState(*state, name).present) return name;
    if (def->second.items.empty()) return {};
    // Only the first item is followed; the others in the list play no part here.
    return ResolveChain(scene, def->second.items.front(), visited);
}

} // namespace ISpy
