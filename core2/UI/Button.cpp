#include "core2/UI/Button.h"
#include "core2/InputManager.h"
#include "core2/SoundByName.h"

namespace Core::UI {

CButton::CButton() = default;

CButton::~CButton()
{
    // A button dropped without Remove must not leave its listener behind in the input manager.
    if (!m_hotKeys.empty()) ListenToKeys(false);
}

void CButton::Init() { CControlBase::Init(); }

void CButton::OnMouseEnter()
{
    PlaySoundByName(m_overSound, false, 0.0f);
    LookHoverIn();
    CControlBase::OnMouseEnter();
}

void CButton::OnMouseLeave()
{
    // While a click is on its way the release look plays on; the click puts an unpointed button to rest.
    if (m_clickDelay <= 0.0f) LookHoverOut();
    CControlBase::OnMouseLeave();
}

void CButton::OnMouseDown(const Vector2& point, Input::Key key)
{
    PlaySoundByName(m_downSound, false, 0.0f);
    LookPress();
    CControlBase::OnMouseDown(point, key);
}

void CButton::OnMouseUp(const Vector2& point, Input::Key key)
{
    LookRelease();
    CControlBase::OnMouseUp(point, key);
    m_clickDelay = kClickDelay;
    m_keptPoint = point;
    m_keptKey = key;
}

void CButton::OnClick(const Vector2&, Input::Key) {}

// One look per state: greyed while disabled; plain once enabled, even when the greyed window was
// still playing. A pointer that was over it is forgotten, so that a pointer still there (or come back)
// lights it again and one gone elsewhere leaves nothing lit. Asked again for the state it is in, it
// changes nothing.
void CButton::SetEnabled(bool enabled)
{
    const bool changed = enabled != IsEnabled();
    CControlBase::SetEnabled(enabled);
    if (!changed) return;
    SetHovered(false);
    if (!enabled)
        LookDisabled();
    else
        ShowRest();
}

void CButton::ShowRest()
{
    SetPlaying(false);
    SetPosition(0.0f);
}

bool CButton::TakesPoint(const Vector2& point)
{
    return Input::GetInputManager().IsPointerOverWindow() && CControlBase::TakesPoint(point);
}

void CButton::Tick(const float& dt)
{
    THolder<CControlBase> keep = Self(); // a click handler may close the screen that holds us
    CControlBase::Tick(dt);
    // Runs also while disabled: a click released before the button was disabled still arrives.
    if (m_clickDelay > 0.0f) {
        m_clickDelay -= dt;
        if (m_clickDelay <= 0.0f) {
            m_clickDelay = 0.0f;
            RestIfUnhovered();
            CControlBase::OnClick(m_keptPoint, m_keptKey);
        }
    }
}

void CButton::DropPendingClick()
{
    if (m_clickDelay <= 0.0f) return;
    m_clickDelay = 0.0f;
    RestIfUnhovered();
}

// A key presses the button wherever the pointer is; its release look ends lit, as under the
// pointer, so once the press has been seen a button the pointer is not on (or has left since)
// goes back to rest.
void CButton::RestIfUnhovered()
{
    // A button disabled meanwhile keeps its greyed look.
    if (IsEnabled() && !IsHovered()) LookHoverOut();
}

void CButton::OnClose()
{
    CControlBase::OnClose();
    ListenToKeys(false);
}

void CButton::ListenToKeys(bool listen)
{
    auto delegate = MakeDelegate(this, &CButton::OnHotKey);
    auto& keys = Input::GetInputManager().GetKeyEvent();
    if (listen)
        keys.Add(delegate);
    else
        keys.Remove(delegate);
}

void CButton::AddHotKey(Input::Key key)
{
    if (m_hotKeys.empty()) ListenToKeys(true);
    m_hotKeys.insert(key);
}

void CButton::RemoveHotKey(Input::Key key)
{
    m_hotKeys.erase(key);
    if (m_hotKeys.empty()) ListenToKeys(false);
}

void CButton::ClearHotKeys()
{
    m_hotKeys.clear();
    ListenToKeys(false);
}

void CButton::OnHotKey(Input::Key key)
{
    if (!HasHotKey(key) || !IsEnabled()) return;
    const Vector2 origin{0.0f, 0.0f};
    OnMouseDown(origin, Input::KeyLButton);
    OnMouseUp(origin, Input::KeyLButton);
}

void CButton::ShowPressed() { LookPress(); }

void CButton::ShowReleased() { LookRelease(); }

void CButton::SetUserValue(std::int32_t value) { m_userValue = value; }

std::int32_t CButton::GetUserValue() { return m_userValue; }

void DropPendingClicks(CControlBase& root)
{
    if (CButton* button = dynamic_cast<CButton*>(&root)) button->DropPendingClick();
    for (const THolder<CControlBase>& child : root.GetControls())
        DropPendingClicks(*child);
}

} // namespace Core::UI
