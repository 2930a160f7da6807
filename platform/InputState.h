#pragma once
// Keyboard, mouse and typed text of one frame, fed from window events. Keys and characters that
// arrive faster than one per frame wait in order for the frames that follow; none is lost. So does a
// second press of a mouse button within one frame (a double click in a slow frame), and a pointer
// move after a click: each press of a button gets a frame of its own, at the place it was made. The
// game reads the pointer once a frame, so a drag read in one slow frame is spread the same way: the
// press where it was made, then the button held where the pointer went, then the release there.
#include <cstdint>
#include <deque>
#include <set>
#include <utility>
#include <vector>

namespace platform {

class InputState {
public:
    // A pointer move (key 0) or a mouse button's edge, where the pointer stood when it came.
    struct PointerEvent {
        int key = 0;
        bool down = false;
        float x = 0, y = 0;
    };

    // A new frame: the edges of the last one are forgotten.
    void BeginFrame();
    // After the frame's events: this frame's key and character come off their queues.
    void EndEvents();

    // A key press (repeat: held down and repeated by the keyboard, which types again but is no new edge;
    // Escape and Enter do not repeat).
    void OnKey(int virtualKey, bool down, bool repeat);
    void OnButton(int virtualKey, bool down);
    // A button edge where the pointer stood when it came.
    void OnButtonAt(int virtualKey, bool down, float x, float y);
    void OnPointerEvent(const PointerEvent& event);
    // Typed text in UTF-8; each UTF-16 unit becomes one character of its own frame.
    void OnText(const char* utf8);
    void OnChar(int unit);
    void OnMouseMove(float x, float y);
    // Everything held is let go (the window lost the keyboard and mouse).
    void ReleaseAll();

    // Set by a script at once, past the events' order (the headless engine's frame input).
    void PlacePointer(float x, float y);
    // Counts as let go this frame, whether it was held or not.
    void LetGo(int virtualKey);

    float MouseX() const { return m_mouseX; }
    float MouseY() const { return m_mouseY; }
    bool KeyDown(int key) const { return m_pressed.count(key) != 0; }
    bool KeyUp(int key) const { return m_released.count(key) != 0; }
    bool KeyHeld(int key) const { return m_held.count(key) != 0; }
    int Key() const { return m_key; }
    int Char() const { return m_char; }
    // Where the pointer went with a button held this frame, in order: a wheel turned by the steps
    // between frames would read a whole drag of a slow frame as one step.
    const std::vector<std::pair<float, float>>& HeldMoves() const { return m_heldMoves; }

private:
    bool Clashes(const PointerEvent& event) const;
    void Apply(const PointerEvent& event);
    bool ButtonHeld() const;
    // Where the pointer stands once the waiting events have come.
    std::pair<float, float> LastPoint() const;

    std::deque<PointerEvent> m_waiting;
    bool m_buttonEdge = false; // a mouse button went down or up this frame
    bool m_dragged = false;    // the pointer moved this frame with a mouse button held
    std::vector<std::pair<float, float>> m_heldMoves;
    std::set<int> m_held, m_pressed, m_released;
    std::deque<int> m_keys, m_chars;
    int m_key = 0, m_char = 0;
    float m_mouseX = 0, m_mouseY = 0;
};

} // namespace platform
