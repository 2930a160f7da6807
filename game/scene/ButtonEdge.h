#pragma once
// One mouse button as a dragged part reads it, once per update: held now, and pressed in this
// update. A quick click is pressed and released within one frame, never seen held, yet pressed all
// the same; a press is also seen where the button is first found held.
#include "platform/EngineKeys.h"

class EngineInterface;

namespace ISpy {

class CButtonEdge {
public:
    explicit CButtonEdge(int key = KeyLButton) : m_key(key) {}

    void Read(EngineInterface& engine);
    // Forgets the button, as though it had been up.
    void Reset();

    bool IsHeld() const { return m_held; }
    bool WasHeldBefore() const { return m_heldBefore; }
    bool IsPressed() const { return m_pressed; }

private:
    int m_key;
    bool m_held = false;
    bool m_heldBefore = false;
    bool m_pressed = false;
};

} // namespace ISpy
