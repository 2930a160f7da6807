/*
 * Turns key, button, text and pointer events into one frame's input: keys pressed, released and
 * held, one key, one character and the pointer. A frame runs BeginFrame, then the event calls,
 * then EndEvents. Mouse events that would run two clicks together wait in m_waiting, in order, and
 * BeginFrame plays them into later frames.
 */
#include "platform/gl/InputState.h"
#include "platform/EngineKeys.h"

namespace platform::gl {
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
        // The mask keeps the lead byte's own bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        int i = 1;
        // The closing zero is no continuation byte, so a cut-off sequence never reads past the
        // end.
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
    // With down, up, down, up waiting, the first pair plays now; the second down clashes and
    // stays, with its up behind it, for the next frame.
    while (!m_waiting.empty() && !Clashes(m_waiting.front())) {
        Apply(m_waiting.front());
        m_waiting.pop_front();
    }
}

bool InputState::Clashes(const Waiting& event) const
{
    // A move after a click waits too: the frame's pointer is where its press and release were.
    if (event.key == 0) return m_buttonEdge;
    // A release never clashes, so a quick press and its release both land in one frame.
    return event.down && (m_pressed.count(event.key) != 0 || m_released.count(event.key) != 0);
}

void InputState::Apply(const Waiting& event)
{
    m_mouseX = event.x;
    m_mouseY = event.y;
    if (event.key == 0) return;
    OnButton(event.key, event.down);
    m_buttonEdge = true;
}

void InputState::OnButtonAt(int virtualKey, bool down, float x, float y)
{
    const Waiting event{virtualKey, down, x, y};
    if (m_waiting.empty() && !Clashes(event)) {
        Apply(event);
        return;
    }
    if (virtualKey != 0) m_waiting.push_back(event);
}

void InputState::EndEvents()
{
    // One key and one character a frame; the others stay queued, and 0 means none.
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
        // Only a held key gives a release, so a key let go by ReleaseAll gives no second one.
        if (m_held.erase(virtualKey)) m_released.insert(virtualKey);
        return;
    }
    // A repeat of a key not held, as after ReleaseAll, counts as a new press; other repeats only
    // join the queue.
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
            // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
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
    const Waiting move{0, false, x, y};
    if (!m_waiting.empty() || Clashes(move)) {
        m_waiting.push_back(move);
        return;
    }
    m_mouseX = x;
    m_mouseY = y;
}

void InputState::ReleaseAll()
{
    for (int key : m_held)
        m_released.insert(key);
    m_held.clear();
}

} // namespace platform::gl
