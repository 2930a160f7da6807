/*
 * Brings a scene to its saved state when it starts, turns the screen's signals into scripted
 * events, drags and object actions, and stops the scene's sounds when it ends. Start has to load
 * the scene's definition first, because the masks, backs and ambient sounds are made from it. From
 * then on OnValue is the way in: it runs events by key or hands objects to the methods that
 * activate, take or move them. The saved scene record is the shared state: scripts write it and
 * the next Start reads it, and code that uses it must allow for there being none.
 */
#include "game/scene/InteractiveItemsStrategy.h"
#include "anims/controls/Anchors.h"
#include "anims/registry/Folders.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/Device.h"
#include "core2/KeyedMap.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "game/scene/ActionChain.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneLog.h"
#include "game/scene/SceneRecords.h"
#include <cstdlib>

using namespace State;

namespace ISpy {

namespace {

// Only in these two scenes does a plain mouse move, without a drag, push objects apart. The names
// are compared in full, so other drawer scenes are not affected.
bool IsDrawerScene(const std::string& name)
{
    return name == "WheelhouseBridge_TopDrawer_HO_3" || name == "WheelhouseBridge_TopDrawer_HO_6";
}

} // namespace

CInteractiveItemsStrategy::~CInteractiveItemsStrategy()
{
    // The icon's own children hold it; one that never joined the scene is taken apart here.
    if (CompletedIcon && !CompletedIcon->GetParent()) CompletedIcon->Remove(false);
    // Anything that has a parent is left alone here, since it belongs to the scene's tree.
    if (Tip && !Tip->GetParent()) Tip->Remove(false);
    if (m_handPicture && !m_handPicture->GetParent()) m_handPicture->Remove(false);
}

Core::THolder<CInteractiveItemsStrategy> CInteractiveItemsStrategy::Create()
{
    return Core::THolder<CInteractiveItemsStrategy>(new CInteractiveItemsStrategy());
}

std::list<ScreenValueType> CInteractiveItemsStrategy::GetValueTypes()
{
    return {InteractiveObjectActivated,
            ListedObjectClicked,
            InsetClosed,
            DialogEnded,
            ScriptEvent,
            HudMouseDown,
            DropHeldItem,
            DragBegin,
            DragMove,
            MouseMove,
            DragEnd,
            HiddenObjectPartEnd,
            PlayerRemark,
            DialogWindowClosed,
            StopLoopEffect};
}

void CInteractiveItemsStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    switch (type) {
    case InteractiveObjectActivated: ActivateObject(data.ObjectAs<CISpyGameObject>()); break;
    case ListedObjectClicked: TakeListedObject(data.ObjectAs<CISpyGameObject>()); break;
    case MouseMove:
        // Tested on every mouse move, so other scenes pay only for the name comparison.
        if (IsDrawerScene(GetScreen()->GetSceneName())) PushApart(data.Position);
        break;
    case DragBegin:
        DragObject = data.ObjectAs<CISpyGameObject>();
        GrabOffset = data.Position;
        BringToFront(DragObject);
        break;
    case DragMove:
        // Moves that arrive before a drag begins or after it ends find no object and do nothing.
        if (DragObject) DragObject->SetPosition(ClampToDragArea(data.Position));
        break;
    case DragEnd:
        DragObject = nullptr;
        GrabOffset = {0, 0};
        break;
    case ScriptEvent: RunEventKey(data.Text); break;
    case DropHeldItem:
    case HudMouseDown: ReturnHandObject(); break;
    case HiddenObjectPartEnd: RunEventKey("after_ho"); break;
    // Closing the inset "safe" runs the event "safe_closed". A scene that does not script it is
    // unaffected, because unknown keys are ignored.
    case InsetClosed: RunEventKey(data.Text + "_closed"); break;
    case PlayerRemark: ShowRemark(data.Text); break;
    case StopLoopEffect: SetLoopMode(JournalGlint, 0); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Start and leave

// A remark already up when a close-up opens under it moves aside of the close-up's cross as well;
// one an earlier press said goes on the frame the close-up's cross first shows.
void CInteractiveItemsStrategy::Update(float dt)
{
    ShowHeldRemark();
    KeepTipTime(dt);
    TakeBackTipAsInsetOpens();
    MoveTipAsideOfInsetCross();
    // Needed for a light put out by a direct call of SetBackShown: no run of actions ends after
    // it, so nothing else would free its pictures.
    FreePutOutPictures();
}

bool CInteractiveItemsStrategy::Start()
{
    Definition = FindSceneDef(GetScreen()->GetSceneName());
    // Made before ApplyVisibility, so that a saved state under a mask's own name finds its object.
    MakeMasks();
    ApplyVisibility();
    MakeBacks();
    // The ambient sounds wait a tenth of a second on the screen's action chain instead of starting
    // inside Start.
    CActionChain().Wait(0.1f).Call([this] { StartAmbients(); }).Run(GetScreen()->GetActions());
    // Brings back the looped sounds that scripts had left playing at the last visit.
    if (SceneState* record = Record())
        for (const std::string& sound : record->unlockedItems)
            Core::PlaySoundByName(sound, true, 2.0f);
    StartAllGlints();
    MuteShadowHits();
    CompletedIcon = Anims::CCompleteIcon::Create();
    if (CompletedIcon) {
        CompletedIcon->SetPositionXY(462, -326);
        // The icon is made on every start but joins the scene here only if the scene was already
        // completed. Until then CompletedIcon alone holds it, which is the case the destructor
        // takes care of.
        if (Record() && Record()->completed) {
            CompletedIcon->Play();
            CompletedIcon->SetLayer(1000);
            GetScreen()->GetRoot()->AddChild(CompletedIcon);
        }
    }
    return true;
}

void CInteractiveItemsStrategy::MakeMasks()
{
    SceneState* record = Record();
    auto scene = GetScreen()->GetSceneAnimation();
    if (!record || !scene) return;
    // Only objects that have both a saved state and a definition asking for a mask get one. The
    // masks go into the scene and not into this map, so adding them does not disturb the loop.
    for (const auto& [name, state] : record->objects) {
        const auto def = Definition.objects.find(name);
        if (def == Definition.objects.end() || !def->second.makeMask) continue;
        Core::THolder<CISpyGameObject> object = Find(def->second.name);
        if (!object || !object->GetVisual()) continue;
        Core::THolder<Core::CContainer> picture = Core::CContainer::Create();
        picture->CopyChildrenFrom(*object->GetVisual());
        Core::THolder<CISpyGameObject> mask = CISpyGameObject::Create();
        mask->SetVisual(picture);
        mask->AddChild(picture); // drawn, and taken apart with the scene, like a loaded object's picture
        mask->SetObjectName(name + "_mask");
        mask->SetName(Core::WideCopy(name + "_mask"));
        // One layer above the object it covers: an object on layer 10 gets its mask on layer 11,
        // at the same position.
        mask->SetLayer(object->GetLayer() + 1);
        mask->SetPosition(object->GetPosition());
        mask->HasMask = true;
        mask->AddAttributes({"ClickableObject", "InteractiveObject"});
        if (!picture->GetChildren().empty())
            if (auto sprite = Core::DynamicCast<Core::CSprite>(picture->GetChildren().front())) {
                sprite->SetBlendType(0);
                sprite->SetColor(0);
            }
        scene->AppendObject(mask);
    }
}

void CInteractiveItemsStrategy::ApplyVisibility()
{
    // A saved object that is not in the scene is skipped, and a scene object without a saved state
    // keeps the visibility it was loaded with.
    if (SceneState* record = Record())
        for (const auto& [name, state] : record->objects)
            if (Core::THolder<CISpyGameObject> object = Find(name)) object->SetVisible(state.enabled != 0);
}

void CInteractiveItemsStrategy::MakeBacks()
{
    SceneState* record = Record();
    for (const SceneTriggerDef& def : Definition.sceneTriggers) {
        Core::THolder<Core::CAnimation> back = Anims::Backs::TryCreate<Core::CAnimation>(def.name);
        if (!back) continue;
        back->SetLayer(def.layer);
        // Without a record this iterator belongs to no map, so the test below has to check the
        // record first and never compares it in that case.
        const auto shown = record ? record->triggerStates.find(def.name) : NamedFlagMap::iterator{};
        // A back without a saved entry counts as not shown.
        if (!record || shown == record->triggerStates.end() || !shown->second.flag) {
            back->SetAlpha(0);
            back->SetVisible(false);
        } else if (def.randomSpeed) {
            back->GetFinishedEvent().Add(Core::MakeDelegate(this, &CInteractiveItemsStrategy::OnBackLoop));
        }
        back->SetName(Core::WideCopy(def.name));
        // Hidden backs join the scene too, because SetBackShown looks for them among the root's
        // children when a script lights them.
        GetScreen()->GetRoot()->AddChild(back);
    }
}

void CInteractiveItemsStrategy::OnBackLoop(Core::THolder<Core::CAnimation> back)
{
    // A new speed is drawn each time a loop ends, from 0.8 to 1.9 in steps of 0.1: a remainder of
    // 0 gives 0.8, 5 gives 1.3 and 11 gives 1.9.
    if (back) back->SetSpeed(0.8f + 0.1f * static_cast<float>(std::rand() % 12));
}

void CInteractiveItemsStrategy::MuteShadowHits()
{
    auto scene = GetScreen()->GetSceneAnimation();
    if (!scene) return;
    for (const auto& child : scene->GetChildren()) {
        auto object = Core::DynamicCast<CISpyGameObject>(child);
        if (!object || !object->HasKind("ClickableObject")) continue;
        if (!Core::EndsWith(object->GetObjectName(), "_shadow", true) || !object->GetVisual()) continue;
        // The hit mode is set on the sprite's resource and not on the sprite, so it reaches
        // whatever else uses that resource. Parts that are not sprites or have no resource are
        // passed over.
        for (const auto& part : object->GetVisual()->GetChildren())
            if (auto sprite = Core::DynamicCast<Core::CSprite>(part))
                if (sprite->GetResource()) sprite->GetResource()->SetHitMode(0);
    }
}

void CInteractiveItemsStrategy::Leave()
{
    for (const auto& [name, ambient] : Definition.ambients)
        Core::StopAmbientByName("ambient/" + name, 2.0f);
    // The sounds are stopped directly and not through StopSound, which would erase them from the
    // record and leave the next visit silent.
    if (SceneState* record = Record())
        for (const std::string& sound : record->unlockedItems)
            Core::StopSoundByName(sound, 0.5f);
    // A cursor still in use counts as released when the scene ends, so its event can put back what
    // it had changed.
    if (!Cursor.empty()) RunEventKey(Cursor + "_released");
}

// ---------------------------------------------------------------------------------------------
// Helpers

SceneState* CInteractiveItemsStrategy::Record() const { return GetScreen() ? GetScreen()->GetSceneState() : nullptr; }

// Null both for an unknown name and while the scene has no animation, so callers have to check the
// result.
Core::THolder<CISpyGameObject> CInteractiveItemsStrategy::Find(const std::string& name) const
{
    return GetScreen()->GetSceneAnimation() ? GetScreen()->FindGameObject(name) : nullptr;
}

void CInteractiveItemsStrategy::Post(ScreenValueType type, CScreenValueData data)
{
    GetScreen()->SendValue(type, std::move(data));
}

void CInteractiveItemsStrategy::SetLoopMode(const Core::THolder<MP_Emitter>& emitter, int mode)
{
    // A glint that has not been made is null and is ignored, so starting a dialog works with or
    // without the map and journal glints.
    if (emitter) Magic_SetLoopMode(emitter->GetId(), mode);
}

} // namespace ISpy
