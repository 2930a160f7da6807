#pragma once
// The push button: sounds on hover and press, looks through the control's look triggers, hot keys
// from the keyboard, a free integer for its owner, and the click event a tenth of a second after
// the release, so that the release look is seen before the screen reacts.
#include "core2/UI/ControlBase.h"
#include <cstdint>
#include <string>
#include <unordered_set>

namespace Core::UI {

class CButton : public CControlBase {
public:
    static constexpr float kClickDelay = 0.1f;

    CButton();
    ~CButton() override;

    void Init() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDown(const Vector2& point, Input::Key key) override;
    void OnMouseUp(const Vector2& point, Input::Key key) override;
    void OnClick(const Vector2& point, Input::Key key) override;
    void SetEnabled(bool enabled) override;
    // Off the window the pointer is over no button: the window system stops telling where it is, and
    // a button it last crossed must not stay lit.
    bool TakesPoint(const Vector2& point) override;
    void Tick(const float& dt) override;
    void OnClose() override;

    virtual void AddHotKey(Input::Key key);
    virtual void RemoveHotKey(Input::Key key);
    virtual void ClearHotKeys();
    virtual void ShowPressed();
    virtual void ShowReleased();
    virtual void SetUserValue(std::int32_t value);
    virtual std::int32_t GetUserValue();

    // The key listener while hot keys are set.
    void OnHotKey(Input::Key key);

    bool HasHotKey(Input::Key key) const { return m_hotKeys.count(key) != 0; }
    std::size_t GetHotKeyCount() const { return m_hotKeys.size(); }
    float GetClickDelay() const { return m_clickDelay; }
    // Forgets a click released but not yet answered.
    void DropPendingClick();
    const std::string& GetOverSound() const { return m_overSound; }
    const std::string& GetDownSound() const { return m_downSound; }
    void SetOverSound(const std::string& name) { m_overSound = name; }
    void SetDownSound(const std::string& name) { m_downSound = name; }

private:
    void ListenToKeys(bool listen);
    void RestIfUnhovered();
    // The plain look at once, whatever window of the look was still playing.
    void ShowRest();

    std::unordered_set<Input::Key> m_hotKeys;
    float m_clickDelay = 0.0f;
    Vector2 m_keptPoint{0.0f, 0.0f};
    Input::Key m_keptKey = Input::KeyNone;
    std::int32_t m_userValue = 0;
    std::string m_overSound = "btnOver";
    std::string m_downSound = "btnDown";
};

// Every button of the control's tree forgets its unanswered click: a screen that a dialog or a
// change covers must not act on it later, when it comes back.
void DropPendingClicks(CControlBase& root);

} // namespace Core::UI
