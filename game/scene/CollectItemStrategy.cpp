/*
 * Turns the scene's mouse events into game events: a press picks an object, and its kinds and the
 * current part decide whether it is activated, reported as listed, dragged or counted as a miss. A
 * held item changes that path, since its targets replace ordinary picking and the carried picture
 * does the aiming, settled on release after a long enough drag. The held object, its targets, the
 * open inset and the part flag arrive through OnValue. Start puts the cursor container into the
 * overlay, Update moves it and the lights, and Leave or the destructor takes it out.
 */
#include "game/scene/CollectItemStrategy.h"
#include "anims/controls/Cursors.h"
#include "game/scene/MinigameStrategy.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/Device.h"
#include "core2/MP_Emitter.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "core2/Sprite.h"
#include "core2/TextureResource.h"
#include "core2/UI/ScreenBase.h"
#include "core2/UI/ScreenManager.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/SceneStrings.h"

using namespace State;

namespace ISpy {

namespace {

Core::Vector2 CentreOf(const Core::Rect& r) { return {(r.left + r.right) * 0.5f, (r.top + r.bottom) * 0.5f}; }

} // namespace

// The container lies in the device's overlay, outside the room's scene, so it has to be taken out
// even when Leave was not called.
CCollectItemStrategy::~CCollectItemStrategy() { TakeContainerOut(); }

Core::THolder<CCollectItemStrategy> CCollectItemStrategy::Create()
{
    return Core::THolder<CCollectItemStrategy>(new CCollectItemStrategy());
}

// Each type listed has its case in OnValue; the two have to change together.
std::list<ScreenValueType> CCollectItemStrategy::GetValueTypes()
{
    return {SceneMouseDown, MouseMove,       SceneMouseUp, HeldItemTargets,       UnlistedObjectClicked,
            EmptyClick,     CheatSolve,      DropHeldItem, HiddenObjectPartBegin, HiddenObjectPartEnd,
            SetCursor,      HudPointerEnter, OpenInset,    InsetOpened,           InsetClosed};
}

void CCollectItemStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    switch (type) {
    case SceneMouseDown: OnSceneMouseDown(data); break;
    case MouseMove: OnMouseMove(data); break;
    case SceneMouseUp: OnSceneMouseUp(data); break;
    case HeldItemTargets: OnHeldItemTargets(data); break;
    case UnlistedObjectClicked:
    // A press that hit nothing useful ends the carry. The drop goes through the screen as an
    // event, and OnDropHeldItem runs when it comes back.
    case EmptyClick: Post(DropHeldItem, CScreenValueData(0)); break;
    case CheatSolve: OnCheatSolve(); break;
    case DropHeldItem: OnDropHeldItem(); break;
    case HiddenObjectPartBegin: m_hiddenObjectPart = true; break;
    case HiddenObjectPartEnd: m_hiddenObjectPart = false; break;
    case SetCursor: OnSetCursor(data); break;
    case HudPointerEnter:
        // An item being carried or dragged keeps its pointer when it passes onto the HUD.
        if (!m_draggedFar && !m_carriedIsInventoryItem) SetCursorShape("none", false);
        break;
    case OpenInset: m_insetName = data.Text; break;
    case InsetOpened: m_insetControl = data.Object2; break;
    case InsetClosed:
        m_insetName.clear();
        m_insetControl = nullptr;
        break;
    default: break;
    }
}

bool CCollectItemStrategy::Start()
{
    m_cursorContainer = CCursorContainer::Create();
    m_cursorContainer->SetLayer(kContainerLayer);
    m_cursorContainer->SetScene(Core::CDevice::Instance().GetOverlay());
    SetCursorShape("none", false);
    // The scripted cursor the room was left with comes back with it, as its objects' states do:
    // the lamp taken up in a dark room is the pointer's light again after a trip or a restart.
    if (const SceneState* record = GetScreen()->GetSceneState()) {
        // Passing scripted as true is what makes ShowPointer rebuild the lamp light; a hover shape
        // would change the pointer alone.
        const std::string kept = KeptCursorShape(*record, FindSceneDef(GetScreen()->GetSceneName()));
        if (!kept.empty()) SetCursorShape(kept, true);
    }
    const ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    const std::string key = profile.location + "_" + std::to_string(profile.chapter);
    // For chapter 2 the key is the location followed by "_2". The part starts as set only if the
    // room's record has a non-zero kind while the definition under that key has kind 0.
    m_hiddenObjectPart = RecordSaysHiddenObjectPart() && FindSceneDef(key).kind == 0;
    return true;
}

namespace {

// A screen opened over the room (the in-game menu, the journal) is not the one the HUD lies in.
bool RoomCovered(const Core::THolder<Core::CComponent>& hud)
{
    const Core::THolder<Core::UI::CScreenBase> top = Core::UI::CScreenManager::Instance().GetTopScreen();
    // Without a HUD or a top screen the room counts as uncovered, so the carried picture stays
    // visible.
    if (!hud || !top) return false;
    const Core::CComponent* screen = top.Get();
    // Climbs from the HUD through its parents: meeting the top screen on the way means that the
    // HUD lies in it and nothing covers the room.
    for (Core::THolder<Core::CContainer> up = Core::ParentContainerOf(*hud); up; up = Core::ParentContainerOf(*up))
        if (static_cast<const Core::CComponent*>(up.Get()) == screen) return false;
    return true;
}

} // namespace

void CCollectItemStrategy::Update(float)
{
    const Core::Vector2 pointer = Core::Input::MousePosition();
    // The carried picture lies in the overlay above every screen: under a screen opened over the
    // room it waits hidden, so that the screen's words stay in sight.
    if (m_cursorContainer) m_cursorContainer->SetVisible(!RoomCovered(GetScreen()->GetHudPanel()));
    // Over a puzzle the pointer, not the picture, is what takes the click: the picture stands aside.
    if (m_cursorContainer)
        m_cursorContainer->Follow(pointer, GetScreen()->TestFlags(CMinigameStrategy::kMinigameShownFlag));
    // While flag 16 is set, the light stays where the pointer last had it.
    if (m_lampLight && !GetScreen()->TestFlags(16)) m_lampLight->SetPosition(pointer);
    KeepDarkRoomDark();
}

// Until the lamp is taken up, the dark room shows only what the lamp on the floor lights: the
// darkness stands about it, and no sparkle out in the dark invites a press that is too dark to
// take. The lamp's light on the pointer then replaces it.
void CCollectItemStrategy::KeepDarkRoomDark()
{
    Core::THolder<CSceneAnimation> scene = GetScreen()->GetSceneAnimation();
    Core::THolder<CISpyGameObject> lantern = scene ? scene->FindChild(std::string(kLantern)) : nullptr;
    // All three are needed: no light on the pointer yet, a lantern in the scene, and the dark
    // scene itself. Taking the lamp up makes this false on the next update, and the branch below
    // clears the darkness.
    const bool dark = !m_lampLight && lantern && GetScreen()->GetSceneName() == kDarkScene;
    if (!dark) {
        // m_darkness also tells whether emitters may have been hidden, so they are shown again
        // once, when the darkness ends, and not on every update.
        if (!m_darkness) return;
        m_darkness->Remove(false);
        m_darkness = nullptr;
        if (scene)
            for (const auto& child : scene->GetChildren())
                if (const auto glint = Core::DynamicCast<MP_Emitter>(child)) glint->SetVisible(true);
        return;
    }
    if (!m_darkness) {
        m_darkness = Anims::CRECLampLight::Create();
        m_darkness->SetLayer(kLampLayer);
        // Only the darkness and its lit circle: the lamp itself still stands on the floor.
        if (const auto parts = Core::DynamicCast<Core::CContainer>(m_darkness))
            for (const auto& part : parts->GetChildren()) {
                const auto sprite = Core::DynamicCast<Core::CSprite>(part);
                const auto& art = sprite ? sprite->GetResource() : nullptr;
                // The lamp's own sprites are recognised by their sheet's name. Renaming that sheet
                // would leave a second lamp drawn over the one on the floor.
                if (art && art->GetSheet() &&
                    art->GetSheet()->GetName().find("ReciprocatingEngineRoom") != std::string::npos)
                    sprite->SetVisible(false);
            }
        scene->AddChild(m_darkness);
    }
    m_darkness->SetPosition(lantern->GetPosition());
    for (const auto& child : scene->GetChildren())
        if (const auto glint = Core::DynamicCast<MP_Emitter>(child))
            glint->SetVisible(Core::Distance(glint->GetPosition(), lantern->GetPosition()) <= kLanternReach);
}

void CCollectItemStrategy::Leave()
{
    m_useTargets.clear();
    m_lampLight = nullptr; // it went with the room's scene
    m_darkness = nullptr;
    // One container was left in the overlay per scene, with any picture it carried.
    TakeContainerOut();
}

void CCollectItemStrategy::TakeContainerOut()
{
    if (!m_cursorContainer) return;
    m_cursorContainer->SetPicture(nullptr);
    m_cursorContainer->Remove(false);
}

// ---------------------------------------------------------------------------------------------
// Picking

Core::THolder<CISpyGameObject> CCollectItemStrategy::PickObject(const Core::Vector2& point)
{
    const bool carried = m_cursorContainer && m_cursorContainer->GetPicture();
    // A target list alone is not enough: without a held object and a picture on the pointer,
    // picking falls back to the topmost clickable object under the point.
    if (!m_useTargets.empty() && m_heldObject && carried) {
        // The carried picture, not the pointer, is what the player aims with; the later target wins.
        Core::THolder<CISpyGameObject> result;
        for (const auto& target : m_useTargets)
            if (NearCarriedPicture(target)) result = target;
        // Empty when no target is near, even if a clickable object lies under the pointer; the
        // release then counts as a miss.
        return result;
    }
    Core::THolder<CSceneAnimation> scene = GetScreen()->GetSceneAnimation();
    return scene ? scene->FindTopmostOfKindAt(point, "ClickableObject") : nullptr;
}

bool CCollectItemStrategy::NearCarriedPicture(const Core::THolder<CISpyGameObject>& target) const
{
    Core::THolder<Core::CComponent> picture = m_cursorContainer ? m_cursorContainer->GetPicture() : nullptr;
    if (!target || !picture) return false;
    // Measured between the centres of the two bounds, so the size of the target or of the picture
    // does not widen the reach.
    return Core::Distance(CentreOf(target->GetBounds()), CentreOf(picture->GetBounds())) < kUseReach;
}

Core::THolder<Core::CComponent> CCollectItemStrategy::HighlightOf(const Core::THolder<CISpyGameObject>& target) const
{
    if (!target->HasMask) return target;
    Core::THolder<CSceneAnimation> scene = GetScreen()->GetSceneAnimation();
    // A masked target is shown through the object that shares its name without the suffix:
    // "door_mask" lights "door". The result is empty if the scene has no such object.
    return scene ? scene->FindChild(ReplaceAll(target->GetObjectName(), "_mask", "")) : nullptr;
}

void CCollectItemStrategy::UpdateUseHighlight(bool resetOnly)
{
    Core::THolder<Core::CComponent> picture = m_cursorContainer ? m_cursorContainer->GetPicture() : nullptr;
    if (!picture) return;
    // Every highlight is put out before one is lit, so moving from one target to the next leaves
    // no earlier one showing. The carried picture becomes opaque again in the same pass.
    for (const auto& target : m_useTargets) {
        if (Core::THolder<Core::CComponent> highlight = HighlightOf(target)) {
            highlight->SetVisible(false);
            highlight->SetAlpha(0);
        }
        picture->SetAlpha(1);
    }
    if (resetOnly) return;
    for (const auto& target : m_useTargets) {
        if (!NearCarriedPicture(target) || !IsActive(target)) continue;
        if (Core::THolder<Core::CComponent> highlight = HighlightOf(target)) {
            highlight->SetVisible(true);
            highlight->SetAlpha(1);
        }
        // The lit target stands in for the picture. It is made transparent and not removed,
        // because NearCarriedPicture still measures from it.
        picture->SetAlpha(0);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Presses, moves and releases

bool CCollectItemStrategy::ScenePressesBlocked() const
{
    const CISpyScreen* screen = GetScreen();
    // Any one of the three flags stops both presses and releases; 64 is set while the attaché
    // slider's handle is held.
    return screen->TestFlags(16) || screen->TestFlags(64) || screen->TestFlags(256);
}

bool CCollectItemStrategy::TooDark(const Core::Vector2& point) const
{
    // Once the lamp's light is on the pointer, no point in the room is too dark, however far it is
    // from where the lantern stood.
    if (m_lampLight || GetScreen()->GetSceneName() != kDarkScene) return false;
    Core::THolder<CSceneAnimation> scene = GetScreen()->GetSceneAnimation();
    Core::THolder<CISpyGameObject> lantern = scene ? scene->FindChild(std::string(kLantern)) : nullptr;
    // Without the lantern there is nothing to measure from: the scene is not dark.
    return lantern && Core::Distance(point, lantern->GetPosition()) > kLanternReach;
}

void CCollectItemStrategy::OnSceneMouseDown(const CScreenValueData& data)
{
    if (ScenePressesBlocked()) return;
    m_draggedFar = false;
    // OnMouseMove measures the drag from here to tell a carried item from a mere click.
    m_pressPosition = data.Position;
    Core::THolder<CISpyGameObject> object = PickObject(data.Position);
    // Tested before the object is looked at, so even a wanted object out in the dark gives only
    // the remark event.
    if (TooDark(data.Position)) {
        Post(ScriptEvent, CScreenValueData("too_dark"));
        return;
    }
    if (object && object->HasKind("GameObject"))
        PressOnWantedObject(object, data.Position);
    else
        PressElsewhere(object);
}

void CCollectItemStrategy::PressOnWantedObject(const Core::THolder<CISpyGameObject>& object, const Core::Vector2& point)
{
    // A collected object no longer counts as a find. Unless it can be dragged it is reported as
    // unlisted, which OnValue answers by dropping the held item.
    if (object->Collected) {
        if (!object->HasKind("DragableObject")) {
            PostObject(UnlistedObjectClicked, object);
            return;
        }
        CScreenValueData data{Core::THolder<Core::CRefCount>(object)};
        // The grip within the object: a press at (120, 80) on an object at (100, 50) sends (20,
        // 30).
        data.Position = point - object->GetPosition();
        Post(DragBegin, data);
        m_dragging = true;
        return;
    }
    if (object->HasKind("InteractiveObject")) {
        // An inactive interactive object swallows the press: it is neither activated nor reported
        // as listed. An active one sends both events, activation first.
        if (!IsActive(object)) return;
        PostObject(InteractiveObjectActivated, object);
    }
    PostObject(ListedObjectClicked, object);
}

void CCollectItemStrategy::PressElsewhere(const Core::THolder<CISpyGameObject>& object)
{
    bool activate = false;
    // HOInteractive is tested first, so an object of both kinds follows the hidden-object rule.
    // Either the flag or the record is enough to allow it.
    if (object && object->HasKind("HOInteractive"))
        activate = m_hiddenObjectPart || RecordSaysHiddenObjectPart();
    else if (object && object->HasKind("InteractiveObject"))
        activate = !m_hiddenObjectPart;
    if (activate) {
        PostObject(InteractiveObjectActivated, object);
        return;
    }
    if (!GetScreen()->GetHeldItem().empty()) {
        Post(PlayerRemark, CScreenValueData("incorrectspot"));
        if (StartsWith(GetScreen()->GetHeldItem(), "it", false)) Post(ShowTutorial, CScreenValueData("ClickandDrag"));
        Core::PlaySoundByName("Use an inventory object incorrectly", false, 0.0f);
    } else {
        Core::PlaySoundByName("Click in empty space", false, 0.0f);
    }
    // Sent with or without a held item, and the object may be empty. It comes back through
    // OnValue, where it causes the drop.
    PostObject(EmptyClick, object);
}

void CCollectItemStrategy::OnMouseMove(const CScreenValueData& data)
{
    const Core::Vector2& pointer = data.Position;
    const bool holding = !GetScreen()->GetHeldItem().empty();
    if (GetScreen()->IsOutsideHud(pointer)) {
        // Hovering sets a shape, and setting a shape clears the carried picture, so it waits until
        // the pointer carries nothing.
        if (!m_cursorContainer || !m_cursorContainer->GetPicture()) HoverCursor(pointer);
        if (m_dragging) Post(DragMove, data);
        // Once set, this stays set until the next press or the release, so bringing the item back
        // to where it was pressed still counts as a drag.
        if (holding && !m_draggedFar && Core::Distance(pointer, m_pressPosition) > kDragDistance) m_draggedFar = true;
        if (!m_useTargets.empty() && m_heldObject) UpdateUseHighlight(false);
    } else if (m_insetControl) {
        // An open inset may reach over the HUD area, so its parts go on choosing the shape there.
        HoverCursor(pointer);
    } else if (!holding && !GetScreen()->TestFlags(128)) {
        SetCursorShape("none", false);
    }
}

void CCollectItemStrategy::OnSceneMouseUp(const CScreenValueData& data)
{
    if (ScenePressesBlocked()) return;
    if (m_dragging) {
        Post(DragEnd, data);
        m_dragging = false;
    }
    // Without a long enough drag the item stays in hand, so it can also be carried by a click and
    // used by a later one.
    if (GetScreen()->GetHeldItem().empty() || !m_draggedFar) return;
    m_draggedFar = false;
    // The order matters: picking needs the targets and the picture, and the reset needs the
    // targets to find which highlights to put out. Only then may the list be cleared.
    Core::THolder<CISpyGameObject> object = PickObject(data.Position);
    UpdateUseHighlight(true);
    m_useTargets.clear();
    if (object && object->HasKind("InteractiveObject"))
        PostObject(InteractiveObjectActivated, object);
    else
        UseMissed();
}

void CCollectItemStrategy::UseMissed()
{
    Post(PlayerRemark, CScreenValueData("incorrectspot"));
    if (StartsWith(GetScreen()->GetHeldItem(), "it", false)) Post(ShowTutorial, CScreenValueData("ClickandDrag"));
    Core::PlaySoundByName("Use an inventory object incorrectly", false, 0.0f);
    // Sent last, because the tutorial check above still reads the held item.
    Post(DropHeldItem, CScreenValueData());
}

// ---------------------------------------------------------------------------------------------
// Other events

void CCollectItemStrategy::OnCheatSolve()
{
    if (GetScreen()->TestFlags(4)) return;
    Core::THolder<CSceneAnimation> scene = GetScreen()->GetSceneAnimation();
    Core::THolder<CISpyGameObject> object = scene ? scene->FindNextWanted() : nullptr;
    if (!object || !object->IsVisible()) return;
    // Follows the same order as a real press, activation and then the listed click, so the cheat
    // runs the scene's normal events. An inactive interactive object is left alone.
    if (object->HasKind("InteractiveObject") || object->HasKind("HOInteractive")) {
        if (!IsActive(object)) return;
        PostObject(InteractiveObjectActivated, object);
    }
    PostObject(ListedObjectClicked, object);
}

void CCollectItemStrategy::OnDropHeldItem()
{
    m_carriedIsInventoryItem = false;
    m_carrying = false;
    m_heldObject = nullptr;
    m_useTargets.clear();
    // This also takes the picture off the pointer, even when the shape was already "none".
    SetCursorShape("none", false);
}

void CCollectItemStrategy::OnHeldItemTargets(const CScreenValueData& data)
{
    m_heldObject = data.ObjectAs<CISpyGameObject>();
    // Targets are added to those already there; the list is emptied by a drop, by the release of a
    // dragged item and by Leave. Records that yield no game object are skipped.
    for (const auto& record : data.Objects)
        if (auto target = record ? record->ObjectAs<CISpyGameObject>() : nullptr) m_useTargets.push_back(target);
}

void CCollectItemStrategy::OnSetCursor(const CScreenValueData& data)
{
    SetCursorShape(data.Text, static_cast<bool>(data.Object));
    // Has to follow SetCursorShape, which clears the picture. The first object only marks the
    // shape as scripted; the second is the picture to carry.
    if (m_cursorContainer) m_cursorContainer->SetPicture(data.Object2);
    m_carriedIsInventoryItem = data.Flag1;
    m_carrying = true;
}

// ---------------------------------------------------------------------------------------------

bool CCollectItemStrategy::IsActive(const Core::THolder<CISpyGameObject>& object) const
{
    const SceneState* record = GetScreen()->GetSceneState();
    // Without an object or a record the answer is no, so nothing can be activated before the room
    // has its state.
    return object && record && ReadObjectState(*record, object->GetObjectName()).present != 0;
}

bool CCollectItemStrategy::RecordSaysHiddenObjectPart() const
{
    const SceneState* record = GetScreen()->GetSceneState();
    return record && record->kind != 0;
}

void CCollectItemStrategy::Post(ScreenValueType type, CScreenValueData data)
{
    GetScreen()->SendValue(type, std::move(data));
}

void CCollectItemStrategy::PostObject(ScreenValueType type, const Core::THolder<CISpyGameObject>& object)
{
    Post(type, CScreenValueData(Core::THolder<Core::CRefCount>(object)));
}

} // namespace ISpy
