// The scene cursor of the collect strategy: shape names, the pointer looks or system pointers they
// show, the lamp light of the dark scene, and the shape over what lies beneath the pointer.
#include "game/scene/InsetAnim.h"
#include "anims/controls/Cursors.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/Device.h"
#include "core2/InputManager.h"
#include "game/scene/CollectItemStrategy.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/ScriptSteps.h"
#include "game/scene/ScriptVerb.h"

using namespace State;

namespace ISpy {

namespace {

// The order of the tests matters: a scripted name outside the plain shapes gives an empty look,
// apart from rec_lamp, which keeps the ordinary cursor under its light. An unscripted name that
// matches nothing also gets the ordinary cursor.
Core::THolder<Core::CComponent> PointerLook(const std::string& name, bool scripted)
{
    if (name == "glass") return Anims::CCursorGlass::Create();
    if (name == "hand") return Anims::CCursorHand1::Create();
    if (name == "locked_hand") return Anims::CCursorHand2::Create();
    if (scripted && !IsPlainCursorShape(name) && name != "rec_lamp") return nullptr;
    return Anims::CCursor::Create();
}

// False: the shape leaves the system pointer as it is.
bool SystemPointer(const std::string& name, bool scripted, HCURSOR& cursor)
{
    if (name == "glass")
        cursor = CursorHelp;
    else if (name == "hand" || name == "locked_hand")
        cursor = CursorHand;
    else if (scripted && !IsPlainCursorShape(name) && name != "rec_lamp")
        return false;
    else
        cursor = CursorArrow;
    return true;
}

using VerbOf = ScriptVerb (*)(std::int32_t);

// The first matching action wins. The result points into the given list, so it must not outlive
// the scene or inset definition that holds it.
const std::string* FirstActionName(const std::vector<GroupItem>& actions, VerbOf verbOf, ScriptVerb verb)
{
    for (const GroupItem& action : actions)
        if (verbOf(action.kind) == verb) return &action.name;
    return nullptr;
}

bool HasRoomActionOf(const std::vector<GroupItem>& actions, std::initializer_list<ScriptVerb> verbs)
{
    for (const GroupItem& action : actions)
        for (ScriptVerb verb : verbs)
            if (RoomVerb(action.kind) == verb) return true;
    return false;
}

} // namespace

void CCollectItemStrategy::SetCursorShape(const std::string& name, bool scripted)
{
    // Hovering asks for a shape on every mouse move; an unchanged name must not build a new
    // pointer or a new lamp light.
    if (name != m_cursorShape) {
        ShowPointer(name, scripted);
        m_cursorShape = name;
    }
    // Even for the same shape: nothing travels with the pointer any longer.
    if (m_cursorContainer) m_cursorContainer->SetPicture(nullptr);
}

void CCollectItemStrategy::ShowPointer(const std::string& name, bool scripted)
{
    // Hover shapes come with scripted false, so moving over objects never puts the lamp out or
    // overwrites the shape kept in the record.
    if (scripted && !IsPlainCursorShape(name)) ReplaceLampLight(name);
    const bool custom = CProfileManager::Instance().GetCurrentProfile().customCursor != 0;
    EngineInterface* engine = Core::CDevice::Instance().GetEngine();
    if (engine) engine->System_SetStateBool(HideMouse, custom);
    Core::THolder<Core::CComponent> pointer;
    HCURSOR system = CursorArrow;
    if (custom)
        pointer = PointerLook(name, scripted);
    else if (engine && SystemPointer(name, scripted, system))
        engine->System_SetStateHandle(SystemCursor, system);
    // While the system pointer is in use, `pointer` is still empty here, which takes a custom look
    // set earlier out of the input manager.
    Core::Input::GetInputManager().SetCursor(pointer);
}

void CCollectItemStrategy::ReplaceLampLight(const std::string& name)
{
    // The old light goes for any name that gets here, so a repeated lamp never stacks two lights,
    // and another scripted shape leaves the room without one.
    if (m_lampLight) {
        m_lampLight->Remove(false);
        m_lampLight = nullptr;
    }
    // Kept in the room's record, so that the room entered again has the same light.
    if (SceneState* record = GetScreen()->GetSceneState()) KeepCursorShape(*record, name);
    Core::THolder<CSceneAnimation> scene = GetScreen()->GetSceneAnimation();
    if (name != "rec_lamp" || !scene) return;
    m_lampLight = Anims::CRECLampLight::Create();
    m_lampLight->SetLayer(kLampLayer);
    scene->AddChild(m_lampLight);
}

void CCollectItemStrategy::HoverCursor(const Core::Vector2& point)
{
    const CISpyScreen* screen = GetScreen();
    // With either flag set the shape stays as it is; 64 is the one the attaché slider sets while
    // its handle is held.
    if (screen->TestFlags(64) || screen->TestFlags(256)) return;
    if (!screen->TestFlags(16) && !screen->TestFlags(4)) {
        // With a held item this is the use target near the carried picture, not the object under
        // the pointer.
        Core::THolder<CISpyGameObject> object = PickObject(point);
        std::string shape = "none";
        // Out in the dark room a press is too dark to take: nothing there shows a shape.
        if (TooDark(point))
            shape = "none";
        else if (object && object->HasKind("InteractiveObject") && !RecordSaysHiddenObjectPart() && !m_hiddenObjectPart)
            shape = CursorShapeForObject(object);
        else if (object && object->HasKind("HOInteractive") && RecordSaysHiddenObjectPart())
            shape = CursorShapeForObject(object);
        SetCursorShape(shape, false);
        return;
    }
    // OpenInset sets the name before InsetOpened sets the control, so both are tested. During a
    // carry the shape is left alone, because SetCursorShape would take the carried picture off the
    // pointer.
    if (!m_insetName.empty() && !m_carrying && m_insetControl && m_insetControl->HitTest(point))
        SetCursorShape(InsetHoverShape(point), false);
}

std::string CCollectItemStrategy::CursorShapeForObject(const Core::THolder<CISpyGameObject>& object)
{
    const SceneState* record = GetScreen()->GetSceneState();
    if (!object || !record) return "none";
    const ObjectState& state = ReadObjectState(*record, object->GetObjectName());
    if (!state.present || !state.enabled) return "none";
    // The counter is part of the key, so one object can show different shapes as its counter
    // changes.
    const std::string key = ScriptEventKey(object->GetObjectName(), state.counter);
    const SceneDef& definition = FindSceneDef(GetScreen()->GetSceneName());
    const auto event = definition.groups.find(key);
    if (event == definition.groups.end()) return "none";
    const std::vector<GroupItem>& actions = event->second.items;
    using enum ScriptVerb;
    // A shape named by the script beats one derived from the verbs. Taking is tried next, so an
    // object that both gives an item and starts a dialog shows the hand, not the glass.
    if (const std::string* shape = FirstActionName(actions, RoomVerb, CursorShape)) return *shape;
    if (HasRoomActionOf(actions, {TakeItem, TakeInHand})) return "hand";
    if (HasRoomActionOf(actions, {GoToLocation, OpenInset, StartDialog, ShowRemark, AddJournalRecord, StartMinigame}))
        return "glass";
    return "none";
}

std::string CCollectItemStrategy::InsetHoverShape(const Core::Vector2& point)
{
    const ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    const auto inset = profile.insets.find(m_insetName);
    const auto look = Core::DynamicCast<ISpy::CInsetAnim>(m_insetControl);
    if (inset == profile.insets.end() || !look) return "";
    // Of the inset's parts under the point and active, the highest wins (the later on ties).
    const Core::CComponent* best = nullptr;
    const std::string* bestName = nullptr;
    const ObjectState* bestState = nullptr;
    for (const auto& [name, part] : look->GetNamedChildren()) {
        if (!part || !part->HitTest(point)) continue;
        const auto state = inset->second.objects.find(name);
        // Only presence is tested here. A part that is present but disabled can still win as the
        // topmost, and then hides the shape of whatever lies beneath it.
        if (state == inset->second.objects.end() || !state->second.present) continue;
        // Only a strictly lower layer loses: of parts visited on layers 3, 5 and 5, the second 5
        // is kept.
        if (best && part->GetLayer() < best->GetLayer()) continue;
        best = part.Get();
        bestName = &name;
        bestState = &state->second;
    }
    if (!best || !bestState->enabled) return "";
    const auto definition = CGameData::Instance().insets.find(m_insetName);
    if (definition == CGameData::Instance().insets.end()) return "";
    // Inset events are looked up by the bare part name, without the counter that room objects have
    // in their key.
    const auto event = definition->second.groups.find(*bestName);
    if (event == definition->second.groups.end()) return "";
    const std::string* shape = FirstActionName(event->second.items, InsetVerb, ScriptVerb::CursorShape);
    if (shape) return *shape;
    // A part that is taken shows the hand, as a thing taken in a room does.
    return FirstActionName(event->second.items, InsetVerb, ScriptVerb::TakeItem) ? "hand" : "";
}

} // namespace ISpy
