#pragma once
// One mouse button as a dragged part reads it from the input manager, once per update: held now,
// and pressed in this update. A quick click is pressed and released within one frame, never seen
// held, yet pressed all the same; a press is also seen where the button is first found held.
#include "core2/InputKey.h"

namespace Core::Input {
class CInputManager;
}

namespace ISpy {

class CButtonEdge {
public:
    explicit CButtonEdge(Core::Input::Key key = Core::Input::KeyLButton) : m_key(key) {}

    void Read(const Core::Input::CInputManager& input);
    // Forgets the button, as though it had been up.
    void Reset();

    bool IsHeld() const { return m_held; }
    bool IsPressed() const { return m_pressed; }

private:
    Core::Input::Key m_key;
    bool m_held = false;
    bool m_pressed = false;
};

} // namespace ISpy
