#pragma once
// A one-line text entry: keeps the text and a caret index, filters what may be typed, moves the
// look's caret under the text and tells its listeners after every change. Keys and characters
// count only while it has the focus.
#include "core2/FontBase.h"
#include "core2/Label.h"
#include "core2/UI/ControlBase.h"
#include <cstdint>
#include <string>

namespace Core::UI {

class CTextBox : public CControlBase {
public:
    CTextBox();
    ~CTextBox() override;

    void Init() override;
    void OnUpdate(const float& dt) override;
    void OnClick(const Vector2& point, Input::Key key) override;
    void OnClose() override;

    virtual void RaiseChanged();
    virtual void RaiseSecond();
    virtual void SetText(const std::wstring& text);
    virtual const std::wstring& GetText();
    virtual THolder<CLabel> GetEdit() = 0;
    virtual THolder<CComponent> GetCursor();

    // -1 (or any negative value): unlimited. Applies to later input; a longer text is not cut.
    void SetMaxLength(std::int32_t length) { m_maxLength = length; }
    std::int32_t GetMaxLength() const { return m_maxLength; }
    void SetKeepFocus(bool keep) { m_keepFocus = keep; }
    void SetFocus(bool focused);
    bool IsFocused() const { return m_focused; }
    // Empty admits everything; "*" too; "#" admits digits, "$" letters (ASCII); other characters
    // of the pattern admit themselves.
    void SetAllowedPattern(const std::wstring& pattern) { m_allowed = pattern; }
    void SetForbiddenCharacters(const std::wstring& characters) { m_forbidden = characters; }

    std::int32_t GetCaretIndex() const { return m_caretIndex; }
    Vector2 GetCaretPosition() const { return m_caretPosition; }
    bool IsCaretEnabled() const { return m_caretEnabled; }

    ControlEvent& GetChangedEvent() { return m_changed; }
    ControlEvent& GetSecondEvent() { return m_second; }

    // The input listeners.
    void OnChar(wchar_t c);
    void OnKey(Input::Key key);

private:
    void Listen(bool listen);
    bool PatternAdmits(wchar_t c) const;
    bool FontHas(wchar_t c) const;
    bool HasRoom() const;
    bool IsForbidden(wchar_t c) const;
    void UpdateLabel();
    void UpdateCaret();
    void ShowCaret();
    void MoveCaret(std::int32_t index);

    THolder<CLabel> m_edit;
    THolder<CComponent> m_cursor;
    Vector2 m_caretPosition{0.0f, 0.0f};
    Vector2 m_homePosition{0.0f, 0.0f};
    THolder<CFontBase> m_font;
    std::wstring m_text;
    std::wstring m_allowed;
    std::wstring m_forbidden;
    std::int32_t m_alignment = CLabel::AlignCenter;
    std::int32_t m_caretIndex = 0;
    std::int32_t m_maxLength = -1;
    bool m_focused = false;
    bool m_caretEnabled = true;
    bool m_keepFocus = false;
    bool m_listening = false;
    ControlEvent m_changed;
    ControlEvent m_second;
};

} // namespace Core::UI
