// Clicking interactive objects, using the held item on them, taking listed objects and scripted
// takes into the inventory or the hand.
#include "state/ProfileManager.h"
#include "core2/DoLineStrategy.h"
#include "core2/FlyAction.h"
#include "core2/InputManager.h"
#include "core2/KeyedMap.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/ActionChain.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/RemoveGameObjectAction.h"
#include "game/scene/SceneLog.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/ScriptSteps.h"
#include "game/scene/StoryRules.h"
#include <algorithm>

using namespace State;

namespace ISpy {

namespace {

bool IsSceneObject(const std::string& held) { return held.rfind("it", 0) == 0; }

std::string RemoveUntilGone(std::string text, const std::string& part)
{
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
    return text;
}

} // namespace

std::string CInteractiveItemsStrategy::ShadowName(const std::string& objectName)
{
    return "sh_" + RemoveUntilGone(RemoveUntilGone(RemoveUntilGone(objectName, "it_"), "im_"), "i_");
}

void CInteractiveItemsStrategy::ActivateObject(Core::THolder<CISpyGameObject> object)
{
    if (!object) return;
    const std::string held = GetScreen()->GetHeldItem();
    Post(DropHeldItem, CScreenValueData());
    const std::string& name = object->GetObjectName();
    const auto def = Definition.objects.find(name);
    SceneState* record = Record();
    if (def == Definition.objects.end() || !record || !record->objects.contains(def->second.name)) {
        LogSceneProblem("activated object \"" + name + "\" has no definition or saved state; skipped");
        return;
    }
    const ObjectState& state = record->objects.at(def->second.name);
    const bool active = state.present != 0;
    const int endMode = Definition.kind;
    if (object->HasKind("HOInteractive") && !active) return;
    if ((object->HasKind("InteractiveObject") && !active && endMode == 0) ||
        (object->HasKind("GameObject") && object->Collected && endMode == 1)) {
        if (!held.empty()) RefuseItem(name, held);
        // A thing still shut says why when it has words for that (the hatch before its search).
        else if (!active && !NotYetLine(name).empty())
            Post(PlayerRemark, CScreenValueData(NotYetLine(name)));
        return;
    }
    const std::string key = ScriptEventKey(name, state.counter, held);
    const auto event = Definition.groups.find(key);
    if (event == Definition.groups.end()) {
        if (!held.empty()) RefuseItem(name, held);
        if (!held.empty() && IsSceneObject(held)) Post(ShowTutorial, CScreenValueData("ClickandDrag"));
        return;
    }
    const std::vector<GroupItem> actions = event->second.items;
    if (!held.empty()) {
        CScreenValueData spent(held);
        spent.Flag1 = false;
        spent.Flag2 = true;
        Post(ItemSpent, spent);
        if (!actions.empty() && !IsSceneObject(held))
            Core::PlaySoundByName("Use an inventory object correctly", false, 0.0f);
    }
    if (def->second.oneShot) {
        WriteObjectState(*record, name).present = 0;
        StopGlint(name);
    }
    RunActions(object, actions);
}

std::string CInteractiveItemsStrategy::NotYetLine(const std::string& object) const
{
    const std::string notYet = Definition.sceneKey + "_" + object + "_notyet";
    return Core::FindTextRecord(Core::WideCopy(notYet), L"TEXTS").id.empty() ? std::string() : notYet;
}

void CInteractiveItemsStrategy::RefuseItem(const std::string& object, const std::string& held)
{
    const auto def = Definition.objects.find(object);
    const bool itsOwn =
        def != Definition.objects.end() && std::ranges::find(def->second.items, held) != def->second.items.end();
    const std::string notYet = NotYetLine(object);
    Post(PlayerRemark, CScreenValueData(itsOwn && !notYet.empty() ? notYet : std::string("incorrectspot")));
    Core::PlaySoundByName("Use an inventory object incorrectly", false, 0.0f);
}

void CInteractiveItemsStrategy::TakeListedObject(Core::THolder<CISpyGameObject> object)
{
    if (!object) return;
    if (ListedObjectsGoToCards(Definition.sceneKey)) {
        Post(ListedObjectTaken, CScreenValueData(Core::THolder<Core::CRefCount>(object)));
        return;
    }
    object->Collected = true;
    Core::PlaySoundByName("Click on an object from the list", false, 0.0f);
    CActionChain()
        .Fade(object, 1.0f, 1.0f, 0.0f)
        .Call([this, object] { OnListedObjectFaded(object); })
        .Run(GetScreen()->GetActions());
    FadeShadow(object);
}

void CInteractiveItemsStrategy::OnListedObjectFaded(Core::THolder<CISpyGameObject> object)
{
    Post(ListedObjectTaken, CScreenValueData(Core::THolder<Core::CRefCount>(object)));
    object->SetVisible(false);
}

void CInteractiveItemsStrategy::FadeShadow(Core::THolder<CISpyGameObject> object)
{
    auto scene = GetScreen()->GetSceneAnimation();
    if (!scene) return;
    const std::string shadowName = ShadowName(object->GetObjectName());
    for (const auto& child : scene->GetChildren()) {
        auto shadow = Core::DynamicCast<CISpyGameObject>(child);
        if (!shadow || !shadow->HasKind("ShadowObject") || shadow->GetObjectName() != shadowName) continue;
        const float from = object->GetWorldAlpha();
        Core::THolder<Core::CActionBase> fly = Core::CFlyAction::Create(
            shadow, 0.5f, Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyVector2(),
            Core::MakeDoNothingStrategyFloat(), Core::DoLineStrategy<float>::Create(from, 0.0f), false);
        fly->AddFollowUp(CRemoveGameObjectAction::Create(GetScreen(), shadow));
        GetScreen()->GetActions().AddAction(fly);
        return;
    }
}

void CInteractiveItemsStrategy::TakeItem(const Core::THolder<CISpyGameObject>& object, const GroupItem& action)
{
    CScreenValueData flight = AddToInventory(action.name, object);
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    Post(ShowTutorial, CScreenValueData(TeachesInventory(action.name) ? "UseInventory" : "InventoryItem"));
    auto& slides = profile.gameState.slidepuzzleLevels;
    if (IsSlidePuzzlePiece(action.name) && !slides.empty()) slides.front().puzzlePieceFlag = 1;
    flight.Flag1 = false;
    Post(ItemToInventory, flight);
    if (action.value) SetObjectShown(object, false, 200);
}

void CInteractiveItemsStrategy::TakeInHand(const GroupItem& action)
{
    Core::THolder<CISpyGameObject> object = Find(action.name);
    if (!object) {
        LogSceneProblem("scripted take into the hand of a missing object \"" + action.name + "\"; skipped");
        return;
    }
    HandObject = object;
    object->SetVisible(false);
    if (m_handPicture && !m_handPicture->GetParent()) m_handPicture->Remove(false);
    Core::THolder<Core::CContainer> picture = Core::CContainer::Create();
    m_handPicture = picture;
    if (object->GetVisual()) picture->CopyChildrenFrom(*object->GetVisual());
    if (GlintsInHand(object->GetObjectName()))
        if (Core::THolder<MP_Emitter> glint = MakeGlint("Blik")) {
            picture->AddChild(glint);
            glint->SetLayer(5);
            SetGlintImage(glint, object);
            SetLoopMode(glint, 1);
            glint->SetState(1);
            Glints.insert_or_assign(object->GetObjectName(), glint);
        }
    const Core::Vector2 pointer = Core::Input::GetInputManager().GetMousePosition();
    const Core::Rect bounds = picture->GetBounds();
    const Core::Vector2 offset = pointer - object->GetPosition();
    // Grabbed near its top-left corner the picture keeps its place under the pointer.
    if (offset.x < bounds.Width() / 2 && offset.y < bounds.Height() / 2)
        picture->SetPosition(object->GetPosition() - pointer);
    CScreenValueData cursor("locked_hand");
    cursor.Object2 = picture;
    cursor.Flag1 = false;
    Post(ISpy::SetCursor, cursor);
    ToggleShadow(object);
    Core::THolder<CScreenValueData> targets = BuildHeldItemTargets(action.name);
    targets->Object = object;
    Post(HeldItemTargets, *targets);
    GetScreen()->SetHeldItem(object->GetObjectName());
}

Core::THolder<CScreenValueData> CInteractiveItemsStrategy::BuildHeldItemTargets(const std::string& item)
{
    Core::THolder<CScreenValueData> data(new CScreenValueData());
    SceneState* record = Record();
    for (const auto& [key, def] : Definition.objects) {
        if (std::find(def.items.begin(), def.items.end(), item) == def.items.end()) continue;
        if (!record || !record->objects.contains(def.name)) {
            LogSceneProblem("held item target \"" + def.name + "\" has no saved state; skipped");
            continue;
        }
        if (!record->objects.at(def.name).present) continue;
        Core::THolder<CISpyGameObject> target = Find(def.name);
        if (!target || !target->HasMask) continue;
        Core::THolder<CScreenValueData> entry(new CScreenValueData(Core::THolder<Core::CRefCount>(target)));
        data->Objects.push_back(entry);
    }
    return data;
}

void CInteractiveItemsStrategy::ToggleShadow(Core::THolder<CISpyGameObject> object)
{
    const std::string& name = object->GetObjectName();
    if (Core::THolder<CISpyGameObject> shadow = Find(name + "_shadow")) shadow->SetVisible(!shadow->IsVisible());
    const std::wstring wide = Core::WideCopy(name);
    for (const auto& child : GetScreen()->GetRoot()->GetChildren()) {
        if (child->GetName() != wide) continue;
        SceneState* record = Record();
        if (!record) return;
        NamedFlag& shown = Core::InsertKeyed(record->triggerStates, name);
        shown.flag = shown.flag ? 0 : 1;
        if (shown.flag) child->SetVisible(true);
        child->SetAlpha(shown.flag ? 1.0f : 0.0f);
    }
}

void CInteractiveItemsStrategy::ReturnHandObject()
{
    const std::string held = GetScreen()->GetHeldItem();
    if (HandObject) {
        Core::THolder<CISpyGameObject> object = HandObject;
        HandObject = nullptr;
        RunEventKey(object->GetObjectName() + "_reset");
        object->SetVisible(true);
        ToggleShadow(object);
    }
    if (GlintsInHand(held) && Glints.contains(held)) {
        SetLoopMode(Glints.at(held), 0);
        Glints.erase(held);
    }
}

} // namespace ISpy
