// The scripted events of a scene: running an event's actions by kind, then testing the triggers.
#include "game/scene/PlaceHolderAnimation.h"
#include "anims/registry/Folders.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/ComponentPictures.h"
#include "core2/KeyedMap.h"
#include "core2/SoundByName.h"
#include "core2/StringUtils.h"
#include "game/scene/ActionChain.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/SceneLog.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/ScriptTriggers.h"
#include "game/scene/ScriptVerb.h"
#include <algorithm>
#include <cctype>

using namespace State;

namespace ISpy {

namespace {

// Saved scenes and scene definitions are looked up as "<location>_<chapter>", so in chapter 2 the
// location "Attic" becomes "Attic_2".
std::string Chapter() { return std::to_string(CProfileManager::Instance().GetCurrentProfile().chapter); }

// The scene state of another scene of this chapter, or null (logged) when the profile has none.
SceneState* OtherScene(const std::string& location, const char* what)
{
    auto& scenes = CProfileManager::Instance().GetCurrentProfile().scenes;
    // Searched with find, so asking about a scene that has no saved state does not add an empty
    // one to the profile.
    const auto it = scenes.find(location + "_" + Chapter());
    if (it != scenes.end()) return &it->second;
    LogSceneProblem(std::string(what) + ": no saved state of the scene \"" + location + "\"");
    return nullptr;
}

} // namespace

// Runs the action group filed under the key in the current scene's definition. No acting object
// goes with it: an action started this way has to name its target, or it gets a null object.
void CInteractiveItemsStrategy::RunEventKey(std::string key)
{
    const std::string scene = GetScreen()->GetSceneName();
    const SceneDef& def = FindSceneDef(scene);
    // The game builds keys for every entry, closed inset, released cursor and so on, and a scene
    // scripts only those it needs: a key without a definition is no fault and does nothing.
    const auto it = def.groups.find(key);
    if (it == def.groups.end()) return;
    RunActions(nullptr, it->second.items);
}

// Runs the whole list before the triggers are tested, so they judge the records as the last action
// left them, not a half-finished state. The list is the call's own copy, which lives only until
// this call returns: a delayed step has to copy the strings it needs from an action.
void CInteractiveItemsStrategy::RunActions(Core::THolder<CISpyGameObject> object, std::vector<GroupItem> actions)
{
    // Runs can nest: an action that changes the cursor runs the old cursor's "_released" event
    // inside this one. The depth then goes 1, 2, 1, 0, and pictures are freed only at 0, when the
    // outermost list is done too.
    ++m_runDepth;
    for (const GroupItem& action : actions)
        RunAction(object, action);
    CheckTriggers();
    if (--m_runDepth == 0) FreePutOutPictures();
}

void CInteractiveItemsStrategy::FreePutOutPictures()
{
    if (m_runDepth > 0 || m_putOut.empty()) return;
    // The list is emptied before anything is freed. Without a screen or a root the entries are
    // simply dropped and their pictures stay loaded.
    const std::vector<Core::THolder<Core::CAnimation>> putOut = std::move(m_putOut);
    m_putOut.clear();
    CISpyScreen* screen = GetScreen();
    const Core::THolder<Core::CContainer> root = screen ? screen->GetRoot() : nullptr;
    if (!root) return;
    // A light that a later action of the same script showed again is visible by now and keeps its
    // pictures.
    for (const Core::THolder<Core::CAnimation>& back : putOut)
        if (back && !back->IsVisible()) Core::FreeHiddenPictures(*back, *root);
}

// Posts the event of each trigger whose condition holds for the saved objects. OnValue answers
// ScriptEvent with RunEventKey, which ends by testing the triggers again, so an event has to
// change the records until its own trigger no longer holds. The nesting limit cuts a chain that
// never settles, and the remaining triggers are then skipped.
void CInteractiveItemsStrategy::CheckTriggers()
{
    SceneState* record = Record();
    if (!record) return;
    for (const TriggerDef& trigger : Definition.triggers) {
        if (!TriggerHolds(trigger, record->objects)) continue;
        if (!m_triggers.Fire("scene triggers nest too deep at \"" + trigger.event + "\"",
                             [&] { Post(ScriptEvent, CScreenValueData(trigger.event)); }))
            return;
    }
}

// The fields of an action mean different things by verb: number is a fade time in milliseconds for
// show and hide, but a layer for PlayBack and a step for AdvanceObject. Verbs without a case here
// go on to RunScriptedAction.
void CInteractiveItemsStrategy::RunAction(const Core::THolder<CISpyGameObject>& object, const GroupItem& action)
{
    const std::string& s = action.name;
    const bool v = action.value != 0;
    switch (RoomVerb(action.kind)) {
    case ScriptVerb::TakeItem: TakeItem(object, action); break;
    case ScriptVerb::SetShown:
    case ScriptVerb::SetShownAndActive:
        // A time of 0 means the default 200 ms, so a nearly instant change needs a small number
        // such as 1. When the object is missing, SetObjectShown is not called and the saved state
        // stays as it was.
        if (Core::THolder<CISpyGameObject> target = Find(s))
            SetObjectShown(target, v, action.number == 0 ? 200 : action.number);
        else
            LogSceneProblem("scripted show or hide of a missing object \"" + s + "\"");
        // The same value switches both visibility and activity. This half runs even when the
        // object was not found above, so the record still learns the new activity.
        if (RoomVerb(action.kind) == ScriptVerb::SetShownAndActive) SetObjectActive(action);
        break;
    case ScriptVerb::GoToLocation: GoToLocation(action); break;
    case ScriptVerb::OpenInset: {
        CScreenValueData data(s);
        data.Int = action.number;
        Post(OpenInset, data);
        break;
    }
    case ScriptVerb::StartDialog:
        SetLoopMode(MapGlint, 1);
        SetLoopMode(JournalGlint, 1);
        Post(StartDialog, CScreenValueData(s));
        break;
    case ScriptVerb::OpenLocation: OpenLocation(action); break;
    case ScriptVerb::SetActive: SetObjectActive(action); break;
    case ScriptVerb::TakeInHand:
        if (v)
            Post(ClickInventoryItem, CScreenValueData(s));
        else
            TakeInHand(action);
        break;
    case ScriptVerb::AdvanceObject: AdvanceObject(action); break;
    case ScriptVerb::SetPendingEvent: SetPendingEvent(action); break;
    case ScriptVerb::ShowRemark: ShowRemark(s); break;
    case ScriptVerb::AddJournalRecord: AddJournalRecord(action); break;
    case ScriptVerb::PlaySound:
        Core::PlaySoundByName(s, v, 0.0f);
        // The saved list is what Start plays again on the next visit, so only sounds started with
        // a nonzero value are noted in it.
        if (v && Record()) Record()->unlockedItems.push_back(s);
        break;
    case ScriptVerb::StartMinigame: Post(StartMinigame, CScreenValueData(s)); break;
    case ScriptVerb::RevealMapButton: RevealMapButton(action); break;
    case ScriptVerb::RevealJournalButton: RevealJournalButton(action); break;
    case ScriptVerb::SpendItem: {
        CScreenValueData data(s);
        // The flag is the value turned round: an action with value 0 sends true.
        data.Flag1 = !v;
        Post(ItemSpent, data);
        break;
    }
    default: RunScriptedAction(object, action); break;
    }
}

void CInteractiveItemsStrategy::RunScriptedAction(const Core::THolder<CISpyGameObject>& object, const GroupItem& action)
{
    const std::string& s = action.name;
    switch (RoomVerb(action.kind)) {
    case ScriptVerb::DelayedEvent: DelayedEvent(action); break;
    case ScriptVerb::SetInsetPart: SetInsetPart(action); break;
    case ScriptVerb::NextChapter: NextChapter(action); break;
    case ScriptVerb::SetBackShown: SetBackShown(action); break;
    case ScriptVerb::PlayBack: PlayBack(action); break;
    case ScriptVerb::BeginHiddenObjectPart: Post(HiddenObjectPartBegin, CScreenValueData(0)); break;
    case ScriptVerb::ShowCompletedIcon: ShowCompletedIcon(action); break;
    case ScriptVerb::HideCompletedIcon: HideCompletedIcon(action); break;
    case ScriptVerb::ScriptedNotice: Post(ScriptedNotice, CScreenValueData(s)); break;
    case ScriptVerb::SetCursor: SetCursor(object, action); break;
    case ScriptVerb::StopSound: StopSound(action); break;
    case ScriptVerb::PlayObjectAnimation: PlayObjectAnimation(object, action); break;
    case ScriptVerb::ShowTutorial: Post(ShowTutorial, CScreenValueData(s)); break;
    // Sent as the signal of a listed object's click, so OnValue hands it to TakeListedObject just
    // as it does a click, and both ways of taking an object share one path.
    case ScriptVerb::ClickListedObject:
        if (Core::THolder<CISpyGameObject> target = Find(s))
            Post(ListedObjectClicked, CScreenValueData(Core::THolder<Core::CRefCount>(target)));
        else
            LogSceneProblem("scripted take of a missing object \"" + s + "\"");
        break;
    case ScriptVerb::SetAmbient: SetAmbient(action); break;
    case ScriptVerb::MarkMapKnown: MarkMapKnown(action); break;
    case ScriptVerb::ChangeLocationWithMusic: GetScreen()->ChangeLocation(s, true); break;
    default: break; // the verbs that others read, and unknown numbers, do nothing
    }
}

// ---------------------------------------------------------------------------------------------

void CInteractiveItemsStrategy::SetObjectShown(Core::THolder<CISpyGameObject> object, bool shown, std::int32_t ms)
{
    if (!object) return;
    // Saved before the fade begins, so leaving the scene halfway through still keeps the final
    // state for ApplyVisibility to restore.
    if (SceneState* record = Record()) WriteObjectState(*record, object->GetObjectName()).enabled = shown ? 1 : 0;
    const float seconds = static_cast<float>(ms) * 0.001f;
    if (shown) {
        // The object has to be visible before the fade in, or the fade would not be seen. For the
        // same reason hiding works the other way round: the fade out runs first and visibility
        // goes off in the chain's last step.
        object->SetVisible(true);
        CActionChain().Fade(object, seconds, 0, 1).Run(GetScreen()->GetActions());
        return;
    }
    // The step at the end of the fade keeps its own holder, so the object is still there when the
    // step runs.
    Core::THolder<CISpyGameObject> held = object;
    CActionChain().Fade(object, seconds, 1, 0).Call([held] { held->SetVisible(false); }).Run(GetScreen()->GetActions());
}

void CInteractiveItemsStrategy::SetObjectActive(const GroupItem& action)
{
    // Activity is saved in a field apart from visibility, so an object can be shown yet inactive.
    // The glint is started or stopped to match.
    if (SceneState* record = Record()) WriteObjectState(*record, action.name).present = action.value;
    if (action.value)
        StartGlint(Find(action.name));
    else
        StopGlint(action.name);
}

void CInteractiveItemsStrategy::AdvanceObject(const GroupItem& action)
{
    if (SceneState* record = Record()) {
        ObjectState& state = WriteObjectState(*record, action.name);
        // A number of 0 counts as one step, and the result never drops below 0: a counter of 3
        // becomes 4 with number 0, and a counter of 2 becomes 0 with number -5.
        state.counter = std::max(0, state.counter + (action.number == 0 ? 1 : action.number));
    }
    // The glint is started afresh only after the new counter has been stored, so StartGlint finds
    // the current count in the record.
    StopGlint(action.name);
    StartGlint(Find(action.name));
}

void CInteractiveItemsStrategy::SetPendingEvent(const GroupItem& action)
{
    // The name has the form location-event: "Cellar-lights_on" in chapter 3 marks the record
    // "Cellar_3" as changed and stores "lights_on" in it. Neither part may contain a dash, because
    // a name that does not split into exactly two parts is ignored.
    const std::vector<std::string> parts = Core::Split(action.name, "-", -1);
    if (parts.size() != 2) return;
    if (SceneState* scene = OtherScene(parts[0], "pending event")) {
        scene->stateChanged = 1;
        scene->stateName = parts[1];
    }
}

void CInteractiveItemsStrategy::MarkMapKnown(const GroupItem& action)
{
    if (SceneState* scene = OtherScene(action.name, "map state")) scene->status = 1;
}

void CInteractiveItemsStrategy::GoToLocation(const GroupItem& action)
{
    // Copied because the delayed steps below run after RunActions has returned and its list of
    // actions is gone.
    const std::string target = action.name;
    if (action.value) {
        GetScreen()->ChangeLocation(target, false);
        return;
    }
    CActionChain chain;
    chain.Wait(0.25f);
    // When this chapter has such a scene, the player is taken there and "after_<target>" is left
    // pending in the record of the scene being left. Otherwise the target is no place to go to and
    // the same event runs here, after the same quarter of a second.
    if (CGameData::Instance().scenes.contains(target + "_" + Chapter())) {
        if (SceneState* record = Record()) {
            record->stateChanged = 1;
            record->stateName = "after_" + target;
        }
        chain.Call([this, target] { GetScreen()->ChangeLocation(target, false); });
    } else {
        chain.Call([this, target] { RunEventKey("after_" + target); });
    }
    chain.Run(GetScreen()->GetActions());
}

void CInteractiveItemsStrategy::DelayedEvent(const GroupItem& action)
{
    const std::string key = action.name;
    if (SceneState* record = Record()) {
        // The event is noted as pending for the length of the wait, so the saved state still names
        // it if the scene ends before it runs.
        record->stateChanged = 1;
        record->stateName = key;
    }
    CISpyScreen* screen = GetScreen();
    // Each flag pushed here is popped exactly once by the chain, after the wait and before the
    // event, so the event starts without them. A number of 1500 holds them for 1.5 seconds.
    screen->PushFlags(32);
    screen->PushFlags(256);
    CActionChain()
        .Wait(static_cast<float>(action.number) * 0.001f)
        .Call([screen] { screen->PopFlags(32); })
        .Call([screen] { screen->PopFlags(256); })
        .Call([this, key] { RunEventKey(key); })
        .Call([this] {
            // Cleared after the event, so a pending mark the event itself sets goes with it.
            if (SceneState* record = Record()) {
                record->stateChanged = 0;
                record->stateName.clear();
            }
        })
        .Queue(screen->GetActions());
}

void CInteractiveItemsStrategy::SetInsetPart(const GroupItem& action)
{
    const std::vector<std::string> parts = Core::Split(action.name, "-", -1);
    if (parts.size() != 3 || parts[2].empty()) {
        LogSceneProblem("scripted inset part change needs inset-part-field: \"" + action.name + "\"");
        return;
    }
    auto& insets = CProfileManager::Instance().GetCurrentProfile().insets;
    const auto inset = insets.find(parts[0]);
    // An inset or part that the profile does not hold yet is passed over without a log entry, and
    // none is created.
    if (inset == insets.end()) return;
    const auto part = inset->second.objects.find(parts[1]);
    if (part == inset->second.objects.end()) return;
    // Only the first letter of the field counts, in either case: "safe-door-Visible" with value 0
    // sets enabled to 0. The increment ignores the value and adds one. The cast is needed because
    // tolower is undefined for negative character values.
    switch (std::tolower(static_cast<unsigned char>(parts[2][0]))) {
    case 'e': part->second.present = action.value; break;
    case 'v': part->second.enabled = action.value; break;
    case 'i': ++part->second.counter; break;
    default: break;
    }
}

void CInteractiveItemsStrategy::NextChapter(const GroupItem& action)
{
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    // Raised before the change of location, because Chapter() is part of every scene key: from
    // here on "Docks" means "Docks_2" instead of "Docks_1".
    ++profile.chapter;
    GetScreen()->ChangeLocation(action.name, false);
    auto& visited = profile.visitedLocations;
    // A location already in the list is not added again.
    if (std::find(visited.begin(), visited.end(), action.name) == visited.end()) visited.push_back(action.name);
}

void CInteractiveItemsStrategy::SetBackShown(const GroupItem& action)
{
    const bool shown = action.value != 0;
    // Saved first, and even if no such back is in the scene now; MakeBacks reads this flag the
    // next time the scene starts.
    if (SceneState* record = Record()) Core::InsertKeyed(record->triggerStates, action.name).flag = action.value;
    const float seconds = static_cast<float>(action.number) * 0.001f;
    const std::wstring name = Core::WideCopy(action.name);
    for (const auto& child : GetScreen()->GetRoot()->GetChildren()) {
        auto back = Core::DynamicCast<Core::CAnimation>(child);
        // Backs are found by the name MakeBacks gave them, and the loop goes on after a match, so
        // all children of that name change together.
        if (!back || back->GetName() != name) continue;
        if (shown) {
            back->SetVisible(true);
            back->SetTime(0);
            back->Play();
            // With a number of 0 the back is at full strength at once. Otherwise it starts
            // transparent and fades in, over half a second for 500.
            back->SetAlpha(action.number == 0 ? 1.0f : 0.0f);
            if (action.number != 0) CActionChain().Fade(back, seconds, 0, 1).Run(GetScreen()->GetActions());
            continue;
        }
        back->Stop();
        // The listener that changes the speed after a loop has no more work once the back is
        // stopped.
        back->GetFinishedEvent().Remove(Core::MakeDelegate(this, &CInteractiveItemsStrategy::OnBackLoop));
        // A light put out lets go of the pictures that no shown part of the room draws (a full-screen
        // light is as large as the room's background), once the script has brought up what it
        // brings up; they load again if it comes back.
        if (action.number == 0) {
            back->SetAlpha(0);
            back->SetVisible(false);
            m_putOut.push_back(back);
        } else {
            // Faded out after the script has run: at once.
            CActionChain()
                .Fade(back, seconds, 1, 0)
                .Call([back, root = GetScreen()->GetRoot()] {
                    // Hidden first, because FreeHiddenPictures is meant for an animation that is
                    // no longer shown. The root is captured when the chain is built, so this step
                    // does not have to ask the screen for it.
                    back->SetVisible(false);
                    if (root) Core::FreeHiddenPictures(*back, *root);
                })
                .Run(GetScreen()->GetActions());
        }
    }
}

void CInteractiveItemsStrategy::PlayBack(const GroupItem& action)
{
    Core::THolder<Core::CAnimation> back = Anims::Backs::TryCreate<Core::CAnimation>(action.name);
    if (!back) {
        LogSceneProblem("scripted background \"" + action.name + "\" is not registered");
        return;
    }
    // A one-time animation that takes itself out of the scene when it ends. Unlike SetBackShown it
    // saves nothing, so a later visit does not bring it back.
    back->SetAutoRemove(true);
    back->SetLayer(action.number);
    GetScreen()->GetRoot()->AddChild(back);
}

void CInteractiveItemsStrategy::SetCursor(const Core::THolder<CISpyGameObject>& object, const GroupItem& action)
{
    // The old cursor's event has to run while Cursor still holds the old name: going from "lamp"
    // to "key" runs "lamp_released", then signals "key", then stores it. With an empty name
    // stored, the next change runs no such event.
    if (!Cursor.empty()) RunEventKey(Cursor + "_released");
    CScreenValueData data(action.name);
    data.Object = object;
    data.Flag1 = false;
    // Qualified because the member function of the same name hides the signal type inside this
    // class.
    Post(ISpy::SetCursor, data);
    Cursor = action.name;
}

void CInteractiveItemsStrategy::StopSound(const GroupItem& action)
{
    Core::StopSoundByName(action.name, 0.5f);
    if (SceneState* record = Record()) {
        auto& sounds = record->unlockedItems;
        const auto it = std::find(sounds.begin(), sounds.end(), action.name);
        // Forgotten as well as stopped, or Start would play it again on the next visit.
        if (it != sounds.end()) sounds.erase(it);
    }
}

void CInteractiveItemsStrategy::PlayObjectAnimation(Core::THolder<CISpyGameObject> object, const GroupItem& action)
{
    // "door-swing" plays "swing" on the object "door", while plain "swing" plays on the acting
    // object. Events run by key have no acting object, so they need the first form.
    const std::vector<std::string> parts = Core::Split(action.name, "-", -1);
    Core::THolder<CISpyGameObject> target = parts.size() > 1 ? Find(parts[0]) : object;
    const std::string animationName = parts.size() > 1 ? parts[1] : action.name;
    if (!target) {
        LogSceneProblem("scripted object animation \"" + action.name + "\" without an object");
        return;
    }
    Core::THolder<CPlaceHolderAnimation> animation = Anims::Animations::TryCreate<CPlaceHolderAnimation>(animationName);
    // Checked before anything is changed, so without the animation the object simply stays as it
    // is.
    if (!animation) return;
    // The copy hangs under the moving anchor: under the animation itself it would stand still.
    Core::THolder<Core::CComponent> copy = target->GetVisual() ? target->GetVisual()->Clone() : nullptr;
    Core::THolder<Core::CContainer> place;
    if (copy && animation->GetPlace(place)) place->AddChild(copy);
    animation->Play();
    // The animation's origin is offset from the object's: a target at (612, 484) puts it at (100,
    // 100).
    animation->SetPosition(target->GetPosition() - Core::Vector2{512, 384});
    animation->SetLayer(target->GetLayer());
    CISpyScreen* screen = GetScreen();
    screen->GetRoot()->AddChild(animation);
    // The copy stands in for the target while the animation plays, so the target is hidden to
    // avoid drawing both. Its saved state is left alone because this is only for the moment.
    target->SetVisible(false);
    screen->PushFlags(8);
    screen->PushFlags(4);
    // The target comes back before the animation is taken away, so there is no moment with neither
    // on screen. The steps hold both objects until then, and each flag pushed above is popped
    // once.
    CActionChain()
        .Wait(animation->GetLength())
        .Call([target] { target->SetVisible(true); })
        // Taken apart, not only taken out of the scene: its parts and the copy count it back.
        .Call([animation] { animation->Remove(false); })
        .Call([screen] { screen->PopFlags(8); })
        .Call([screen] { screen->PopFlags(4); })
        .Run(screen->GetActions());
}

} // namespace ISpy
