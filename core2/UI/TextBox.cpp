/*
 * Turns the input manager's characters and keys into edits of a string at a caret index. An edit
 * goes first to the label and the change listeners through UpdateLabel, then to the caret through
 * MoveCaret, which measures the text in the label's font. Init has to run first, because it
 * registers the listeners and fetches the label, font and caret that the rest depends on.
 */
#include "core2/UI/TextBox.h"
#include "core2/InputManager.h"
#include <cmath>

namespace Core::UI {

namespace {

// Plain ASCII tests: what counts as a digit or letter must not depend on the C library's locale.
bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool Contains(const std::wstring& text, wchar_t c) { return text.find(c) != std::wstring::npos; }

} // namespace

CTextBox::CTextBox() = default;

CTextBox::~CTextBox()
{
    // A text box dropped without Remove must not leave its listeners in the input manager.
    if (m_listening) Listen(false);
}

void CTextBox::Listen(bool listen)
{
    auto& input = Input::GetInputManager();
    auto onChar = MakeDelegate(this, &CTextBox::OnChar);
    auto onKey = MakeDelegate(this, &CTextBox::OnKey);
    // Removing before adding keeps a single registration when Listen(true) runs more than once; a
    // double one would insert each typed character twice.
    input.GetCharEvent().Remove(onChar);
    input.GetKeyEvent().Remove(onKey);
    if (listen) {
        input.GetCharEvent().Add(onChar);
        input.GetKeyEvent().Add(onKey);
    }
    m_listening = listen;
}

void CTextBox::Init()
{
    CControlBase::Init();
    Listen(true);
    m_cursor = GetCursor();
    // The home position stays fixed as the anchor that UpdateCaret measures from, while the caret
    // position follows the text.
    if (m_cursor) m_caretPosition = m_homePosition = m_cursor->GetPosition();
    m_edit = GetEdit();
    if (m_edit) {
        m_font = m_edit->GetFont();
        m_alignment = m_edit->GetHAlign();
        m_edit->SetNoMarkup(true); // "^" shows as typed
    }
    if (!m_cursor) m_caretEnabled = false;
    // Comes after the font and alignment are read, since gaining focus places the caret and needs
    // both.
    SetFocus(true);
    UpdateLabel();
}

void CTextBox::OnClose()
{
    CControlBase::OnClose();
    Listen(false);
}

void CTextBox::OnClick(const Vector2& point, Input::Key key)
{
    CControlBase::OnClick(point, key);
    SetFocus(true);
}

void CTextBox::OnUpdate(const float& dt)
{
    CControlBase::OnUpdate(dt);
    // A press outside the box drops the focus, unless it is set to be kept. A press on the box is
    // excluded by the hover test.
    if (IsVisible() && !m_keepFocus && !IsHovered() && m_focused &&
        Input::GetInputManager().IsKeyDown(Input::KeyLButton))
        SetFocus(false);
}

void CTextBox::SetFocus(bool focused)
{
    // A click on a box that already has the focus ends here, so the caret keeps its place instead
    // of jumping to the start.
    if (focused == m_focused) return;
    m_focused = focused;
    if (focused) MoveCaret(0);
    ShowCaret();
}

// With the pattern "#.", '7' passes as a digit and '.' passes as itself, while 'a' is refused.
bool CTextBox::PatternAdmits(wchar_t c) const
{
    if (m_allowed.empty() || Contains(m_allowed, L'*')) return true;
    if (Contains(m_allowed, L'#') && IsAsciiDigit(c)) return true;
    if (Contains(m_allowed, L'$')) return IsAsciiLetter(c);
    return Contains(m_allowed, c);
}

// Without a font no character passes, so a box with no label font accepts no text.
bool CTextBox::FontHas(wchar_t c) const { return m_font && m_font->HasGlyph(static_cast<std::uint16_t>(c)); }

bool CTextBox::HasRoom() const { return m_maxLength < 0 || static_cast<std::int32_t>(m_text.size()) < m_maxLength; }

bool CTextBox::IsForbidden(wchar_t c) const { return Contains(m_forbidden, c); }

void CTextBox::OnChar(wchar_t c)
{
    if (c == 0 || !m_focused) return;
    if (!PatternAdmits(c) || !FontHas(c) || !HasRoom() || IsForbidden(c)) return;
    m_text.insert(static_cast<std::size_t>(m_caretIndex), 1, c);
    UpdateLabel();
    // Reuses the Right key to step past the new character: "ac" with the caret at 1 and 'b' typed
    // gives "abc" with the caret at 2.
    OnKey(Input::KeyRight);
}

void CTextBox::OnKey(Input::Key key)
{
    if (!m_focused) return;
    const auto length = static_cast<std::int32_t>(m_text.size());
    switch (key) {
    case Input::KeyEnd: MoveCaret(length); return;
    case Input::KeyHome: MoveCaret(0); return;
    case Input::KeyLeft: MoveCaret(m_caretIndex > 0 ? m_caretIndex - 1 : 0); return;
    case Input::KeyRight: MoveCaret(m_caretIndex < length ? m_caretIndex + 1 : length); return;
    case Input::KeyBackspace:
    case Input::KeyDelete: {
        const bool back = key == Input::KeyBackspace;
        // In "abc" with the caret at 1, Backspace removes index 0 and Delete index 1. Backspace at
        // the start gives -1 and Delete at the end gives the length; both return without raising a
        // change.
        const std::int32_t index = m_caretIndex - (back ? 1 : 0);
        if (index < 0 || index >= length) return;
        m_text.erase(static_cast<std::size_t>(index), 1);
        UpdateLabel();
        // Delete keeps the index but still needs the call, because in centred or right-aligned
        // text the caret shifts when the width changes.
        MoveCaret(back ? m_caretIndex - 1 : m_caretIndex);
        return;
    }
    default: return;
    }
}

// Refused characters are skipped and do not count towards the maximum length; the rest is cut once
// the box is full. Listeners are told even when the text stays the same. Before Init has fetched a
// font, the result is empty.
void CTextBox::SetText(const std::wstring& text)
{
    m_text.clear();
    for (wchar_t c : text) {
        if (!HasRoom()) break;
        if (PatternAdmits(c) && FontHas(c)) m_text += c;
    }
    UpdateLabel();
    MoveCaret(static_cast<std::int32_t>(m_text.size()));
}

const std::wstring& CTextBox::GetText() { return m_text; }

THolder<CComponent> CTextBox::GetCursor() { return nullptr; }

void CTextBox::RaiseChanged() { m_changed.Invoke(Self()); }

void CTextBox::RaiseSecond() { m_second.Invoke(Self()); }

void CTextBox::UpdateLabel()
{
    if (m_edit) m_edit->SetText(m_text);
    RaiseChanged();
}

// The index is not checked here; callers must keep it between 0 and the text length.
void CTextBox::MoveCaret(std::int32_t index)
{
    m_caretIndex = index;
    UpdateCaret();
}

void CTextBox::UpdateCaret()
{
    if (!m_caretEnabled || !m_cursor || !m_font) return;
    const float full = m_font->GetTextWidth(m_text);
    const bool atEnd = m_caretIndex >= static_cast<std::int32_t>(m_text.size());
    const float before = atEnd ? full : m_font->GetTextWidth(m_text.substr(0, static_cast<std::size_t>(m_caretIndex)));
    // With home at 100, a text width of 40 and 10 before the caret, centred text gives 100 - 20 +
    // 10 = 90, left 110 and right 70.
    float x = m_homePosition.x;
    if (m_alignment == CLabel::AlignCenter)
        x = x - full / 2 + before;
    else if (m_alignment == CLabel::AlignLeft)
        x = x + before;
    else if (m_alignment == CLabel::AlignRight)
        x = x - full + before;
    m_caretPosition.x = x;
    m_cursor->SetX(std::floor(x));
}

void CTextBox::ShowCaret()
{
    if (!m_caretEnabled || !m_cursor) return;
    if (m_focused) m_cursor->SetPosition(m_caretPosition);
    m_cursor->SetVisible(m_focused);
}

} // namespace Core::UI
