#include "platform/InputState.h"
#include "platform/EngineKeys.h"

namespace platform {
namespace {

// Decodes UTF-8 into code points; a malformed sequence is skipped byte by byte.
template <class Out>
void DecodeUtf8(const unsigned char* s, Out out)
{
    while (*s) {
        const unsigned char lead = *s;
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            ++s;
            continue;
        }
        std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        int i = 1;
        for (; i <= extra && (s[i] & 0xC0) == 0x80; ++i)
            cp = (cp << 6) | (s[i] & 0x3F);
        if (i <= extra) {
            s += i;
            continue;
        }
        s += extra + 1;
        out(cp);
    }
}

} // namespace

void InputState::BeginFrame()
{
    m_pressed.clear();
    m_released.clear();
    m_buttonEdge = false;
    m_dragged = false;
    m_heldMoves.clear();
    while (!m_waiting.empty() && !Clashes(m_waiting.front())) {
        Apply(m_waiting.front());
        m_waiting.pop_front();
    }
}

bool InputState::Clashes(const PointerEvent& event) const
{
    // A move after a click waits too: the frame's pointer is where its press and release were.
    if (event.key == 0) return m_buttonEdge;
    // A release after the drag moved waits: a frame sees the button held where the drag went first.
    if (!event.down) return m_dragged;
    return m_pressed.count(event.key) != 0 || m_released.count(event.key) != 0;
}

bool InputState::ButtonHeld() const
{
    return m_held.count(KeyLButton) != 0 || m_held.count(KeyRButton) != 0 || m_held.count(KeyMButton) != 0;
}

void InputState::Apply(const PointerEvent& event)
{
    if (event.key == 0 && (event.x != m_mouseX || event.y != m_mouseY) && ButtonHeld()) {
        m_dragged = true;
        m_heldMoves.emplace_back(event.x, event.y);
    }
    m_mouseX = event.x;
    m_mouseY = event.y;
    if (event.key == 0) return;
    OnButton(event.key, event.down);
    m_buttonEdge = true;
}

std::pair<float, float> InputState::LastPoint() const
{
    if (m_waiting.empty()) return {m_mouseX, m_mouseY};
    return {m_waiting.back().x, m_waiting.back().y};
}

void InputState::OnButtonAt(int virtualKey, bool down, float x, float y)
{
    if (virtualKey == 0) {
        OnMouseMove(x, y);
        return;
    }
    // A release away from the pointer is a move there first: the drag is seen to reach it.
    if (!down && LastPoint() != std::make_pair(x, y)) OnMouseMove(x, y);
    const PointerEvent event{virtualKey, down, x, y};
    if (m_waiting.empty() && !Clashes(event)) {
        Apply(event);
        return;
    }
    m_waiting.push_back(event);
}

void InputState::OnPointerEvent(const PointerEvent& event)
{
    if (event.key == 0)
        OnMouseMove(event.x, event.y);
    else
        OnButtonAt(event.key, event.down, event.x, event.y);
}

void InputState::PlacePointer(float x, float y)
{
    m_mouseX = x;
    m_mouseY = y;
}

void InputState::LetGo(int virtualKey)
{
    m_held.erase(virtualKey);
    m_released.insert(virtualKey);
}

void InputState::EndEvents()
{
    m_key = 0;
    m_char = 0;
    if (!m_keys.empty()) {
        m_key = m_keys.front();
        m_keys.pop_front();
    }
    if (!m_chars.empty()) {
        m_char = m_chars.front();
        m_chars.pop_front();
    }
}

void InputState::OnKey(int virtualKey, bool down, bool repeat)
{
    if (virtualKey == 0) return;
    // Escape and Enter each answer a screen: held, their repeats would answer the next one too.
    if (repeat && (virtualKey == KeyEscape || virtualKey == KeyEnter)) return;
    if (!down) {
        if (m_held.erase(virtualKey)) m_released.insert(virtualKey);
        return;
    }
    if (!repeat || m_held.count(virtualKey) == 0) {
        m_pressed.insert(virtualKey);
        m_held.insert(virtualKey);
    }
    m_keys.push_back(virtualKey);
}

void InputState::OnButton(int virtualKey, bool down)
{
    if (virtualKey == 0) return;
    if (down) {
        m_pressed.insert(virtualKey);
        m_held.insert(virtualKey);
    } else if (m_held.erase(virtualKey)) {
        m_released.insert(virtualKey);
    }
}

void InputState::OnText(const char* utf8)
{
    if (!utf8) return;
    DecodeUtf8(reinterpret_cast<const unsigned char*>(utf8), [this](std::uint32_t cp) {
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            OnChar(static_cast<int>(0xD800 + (cp >> 10)));
            OnChar(static_cast<int>(0xDC00 + (cp & 0x3FF)));
        } else if (cp < 0x10000) {
            OnChar(static_cast<int>(cp));
        }
    });
}

void InputState::OnChar(int unit)
{
    if (unit > 0 && unit <= 0xFFFF) m_chars.push_back(unit);
}

void InputState::OnMouseMove(float x, float y)
{
    // Behind a waiting press, or after this frame's click, the pointer waits for the next frame.
    const PointerEvent move{0, false, x, y};
    if (!m_waiting.empty() || Clashes(move)) {
        m_waiting.push_back(move);
        return;
    }
    Apply(move);
}

void InputState::ReleaseAll()
{
    for (int key : m_held)
        m_released.insert(key);
    m_held.clear();
}

} // namespace platform
