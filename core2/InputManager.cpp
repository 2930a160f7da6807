/*
 * Polls the engine in Update and passes on what it finds: pointer position and held moves, then a
 * character event, a key event and the controller states. Init sizes the controller list, which
 * Update only refills. The cursor is a component in the device's overlay that UpdateMouse moves
 * and shows in exchange for the system pointer. Each method fetches the engine anew and copes with
 * there being none.
 */
#include "core2/InputManager.h"
#include "core2/Animation.h"
#include "core2/AnimationUpdater.h"
#include "core2/Device.h"
#include "core2/Scene.h"

namespace Core::Input {
namespace {

EngineInterface* Engine() { return CDevice::Instance().GetEngine(); }

} // namespace

CInputManager::CInputManager() = default;

CInputManager::~CInputManager() { RemoveCursor(); }

CInputManager& GetInputManager()
{
    // The updater and the device are made first so that they outlive the manager, whose
    // destruction takes the cursor out of both.
    AnimationUpdater::Count();
    CDevice::Instance();
    static CInputManager manager;
    return manager;
}

void CInputManager::Init()
{
    EngineInterface* engine = Engine();
    // Cleared before the engine test, so without an engine, or with no controllers, the list ends
    // up empty.
    m_controllerStates.clear();
    if (!engine) return;
    const int count = engine->Input_GetControllerCount();
    if (count > 0) m_controllerStates.assign(static_cast<std::size_t>(count), ControllerState{});
}

void CInputManager::Update()
{
    // The mouse goes first so that character and key handlers see the pointer position of this
    // update.
    UpdateMouse();
    EngineInterface* engine = Engine();
    if (!engine) return;
    const int c = engine->Input_GetChar();
    // The low 16 bits are the character and 0 means none; higher bits are cut off, so 0x10041 is
    // sent as 0x41, 'A'.
    if ((c & 0xFFFF) != 0) m_charEvent.Invoke(static_cast<wchar_t>(c & 0xFFFF));
    const int k = engine->Input_GetKey();
    if (k != 0) m_keyEvent.Invoke(ToKey(k));
    for (std::size_t i = 0; i < m_controllerStates.size(); ++i) {
        ControllerState& state = m_controllerStates[i];
        state = ControllerState{};
        // A failed read may have written part of the state, so it is reset again and the
        // controller shows default values, not stale ones.
        if (!engine->Input_GetControllerState(static_cast<int>(i), &state)) state = ControllerState{};
    }
}

bool CInputManager::IsPointerInside(EngineInterface& engine) const
{
    if (engine.System_GetStateBool(Windowed)) return engine.Input_IsMouseOver();
    const CDevice& device = CDevice::Instance();
    // Both edges count as inside: on a screen 800 wide, x = 800 still passes.
    return 0.0f <= m_mouseX && m_mouseX <= static_cast<float>(device.GetScreenWidth()) && 0.0f <= m_mouseY &&
           m_mouseY <= static_cast<float>(device.GetScreenHeight());
}

bool CInputManager::IsPointerOverWindow() const
{
    // Full screen, the pointer never leaves the screen.
    EngineInterface* engine = Engine();
    return !engine || !engine->System_GetStateBool(Windowed) || engine->Input_IsMouseOver();
}

void CInputManager::UpdateMouse()
{
    EngineInterface* engine = Engine();
    if (!engine) return;
    engine->Input_GetMousePos(&m_mouseX, &m_mouseY);
    m_heldMoves.clear();
    // The list's size is the index of the next move to ask for: 0, 1, 2 and so on until the engine
    // returns false.
    for (Vector2 p; engine->Input_GetHeldMove(static_cast<int>(m_heldMoves.size()), &p.x, &p.y);)
        m_heldMoves.push_back(p);
    if (!m_cursor) return;
    m_cursor->SetPositionXY(m_mouseX, m_mouseY);
    const bool inside = IsPointerInside(*engine);
    // Only one pointer shows at a time: the system's is hidden while the drawn cursor is visible
    // and comes back when the pointer leaves.
    engine->System_SetStateBool(HideMouse, inside);
    m_cursor->SetVisible(inside);
}

// Replaces the cursor; a null holder just takes the present one away.
void CInputManager::SetCursor(THolder<CComponent> cursor)
{
    if (m_cursor) {
        // This second holder keeps the old cursor alive until it is out of both the updater and
        // its parent.
        THolder<CComponent> old = m_cursor;
        if (THolder<CAnimation> anim = DynamicCastToAnimation(old)) AnimationUpdater::Remove(anim.Get());
        old->Remove(false);
        m_cursor = nullptr;
    }
    m_cursor = cursor;
    if (m_cursor) {
        m_cursor->SetLayer(kCursorLayer);
        m_cursor->SetScene(CDevice::Instance().GetOverlay());
        // Listed once: a cursor that is already playing is in the updater by itself.
        THolder<CAnimation> anim = DynamicCastToAnimation(m_cursor);
        if (anim && !AnimationUpdater::Contains(anim.Get())) AnimationUpdater::Add(anim.Get());
    }
    // Places the new cursor and sets its visibility at once instead of at the next Update.
    UpdateMouse();
    if (EngineInterface* engine = Engine()) engine->Input_RefreshPointer();
}

void CInputManager::RemoveCursor()
{
    if (!m_cursor) return;
    THolder<CComponent> old = m_cursor;
    // Cleared before Remove, so anything that Remove sets off finds no cursor here.
    m_cursor = nullptr;
    old->Remove(false);
}

Key CInputManager::GetKey() const
{
    EngineInterface* engine = Engine();
    return engine ? ToKey(engine->Input_GetKey()) : KeyNone;
}

bool CInputManager::IsKeyDown(Key key) const
{
    EngineInterface* engine = Engine();
    return engine && engine->Input_KeyDown(key);
}

bool CInputManager::IsKeyUp(Key key) const
{
    EngineInterface* engine = Engine();
    return engine && engine->Input_KeyUp(key);
}

// Without an engine no key counts as held; the test on the left keeps the null pointer from being
// used.
bool CInputManager::IsKeyHeld(Key key) const
{
    EngineInterface* engine = Engine();
    return engine && engine->Input_GetKeyState(key);
}

} // namespace Core::Input
