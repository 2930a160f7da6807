#pragma once
#include "core2/Component.h"
#include "core2/Delegate.h"
#include "core2/Event.h"
#include "core2/Holder.h"
#include "core2/InputKey.h"
#include "core2/Vector2.h"
#include "platform/EngineInterface.h"
#include <vector>

namespace Core::Input {

using KeyEvent = CEvent<IDelegate1<void, Key>>;
using CharEvent = CEvent<IDelegate1<void, wchar_t>>;

// The one place the program reads input from each frame: the mouse position, the typed character
// and the key (as two events, the character first), the keys and buttons held and gone down or up,
// and the game controllers. It also owns the
// custom cursor, drawn on the render device's overlay, shown only while the pointer is inside the
// game's area (the system cursor is hidden exactly then).
class CInputManager {
public:
    static constexpr std::int32_t kCursorLayer = 1000000;

    CInputManager();
    ~CInputManager();
    CInputManager(const CInputManager&) = delete;
    CInputManager& operator=(const CInputManager&) = delete;

    // Opens the game controllers the engine reports; once, after the engine has started.
    void Init();
    // Mouse, then character, then key, then controllers.
    void Update();
    void UpdateMouse();

    KeyEvent& GetKeyEvent() { return m_keyEvent; }
    CharEvent& GetCharEvent() { return m_charEvent; }

    // Null goes back to the system cursor only.
    void SetCursor(THolder<CComponent> cursor);
    void RemoveCursor();
    THolder<CComponent> GetCursor() const { return m_cursor; }

    // This frame's key or mouse button, KeyNone when none.
    Key GetKey() const;
    // The press edge: went down during this frame, also when it went up again within the frame (a
    // quick click is never seen held, yet pressed all the same).
    bool IsKeyDown(Key key) const;
    // Released during this frame.
    bool IsKeyUp(Key key) const;
    // Held down now.
    bool IsKeyHeld(Key key) const;

    float GetMouseX() const { return m_mouseX; }
    float GetMouseY() const { return m_mouseY; }
    Vector2 GetMousePosition() const { return {m_mouseX, m_mouseY}; }
    // The places the pointer went through with a button held since the last frame, in order (the
    // last is where it stands): a slow frame reads a whole drag at once.
    const std::vector<Vector2>& GetHeldMoves() const { return m_heldMoves; }
    // Whether the pointer is over the game's window (always, full screen); the position above stays
    // where it last was inside when it leaves, as the window system stops telling it.
    bool IsPointerOverWindow() const;

    const std::vector<ControllerState>& GetControllerStates() const { return m_controllerStates; }

private:
    bool IsPointerInside(EngineInterface& engine) const;

    std::vector<ControllerState> m_controllerStates;
    THolder<CComponent> m_cursor;
    float m_mouseX = 0.0f;
    float m_mouseY = 0.0f;
    std::vector<Vector2> m_heldMoves;
    KeyEvent m_keyEvent;
    CharEvent m_charEvent;
};

CInputManager& GetInputManager();

} // namespace Core::Input
