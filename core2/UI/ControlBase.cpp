/*
 * Runs a tree of controls, passing time and mouse input from parent to child and turning them into
 * events. Tick serves the children before the control's own update, while ProcessMouse serves the
 * control first. Handlers may remove controls during either walk, so both walks share one cursor
 * that RemoveControl moves on, and hold references to the objects in use. Activate joins child
 * controls to the list; Remove undoes the links, removes the children and clears event handlers.
 */
#include "core2/UI/ControlBase.h"
#include "core2/InputManager.h"

namespace Core::UI {
// A cursor at the end of the list means that no walk is under way.
CControlBase::CControlBase() : m_walkCursor(m_controls.end()) {}

CControlBase::~CControlBase() = default;

THolder<CControlBase> CControlBase::Self()
{
    // An object no holder owns must not be put into one (dropping it would delete the object).
    if (GetRefCount() == 0) return nullptr;
    return THolder<CControlBase>(this);
}

bool CControlBase::HitTest(const Vector2& point)
{
    // A default rectangle means none was set, so the container decides. A set one is compared with
    // the point as given, edges included.
    if (m_hitRect == Rect()) return CContainer::HitTest(point);
    return m_hitRect.left <= point.x && point.x <= m_hitRect.right && m_hitRect.top <= point.y &&
           point.y <= m_hitRect.bottom;
}

void CControlBase::Init() { m_initEvent.Invoke(Self()); }

void CControlBase::OnUpdate(const float& dt)
{
    m_updateEvent.Invoke(Self(), dt);
    // Zero means nothing is scheduled. The countdown is cleared before showing, so one schedule
    // shows the tool tip once.
    if (m_toolTipCountdown > 0.0f) {
        m_toolTipCountdown -= dt;
        if (m_toolTipCountdown <= 0.0f) {
            m_toolTipCountdown = 0.0f;
            ShowToolTip();
        }
    }
}

void CControlBase::OnMouseEnter()
{
    m_enterEvent.Invoke(Self());
    ScheduleToolTip(true);
}

void CControlBase::OnMouseLeave()
{
    ScheduleToolTip(false);
    m_leaveEvent.Invoke(Self());
}

void CControlBase::OnMouseDown(const Vector2& point, Input::Key key) { m_downEvent.Invoke(Self(), point, key); }

void CControlBase::OnMouseDownOutside(const Vector2& point, Input::Key key)
{
    m_downOutsideEvent.Invoke(Self(), point, key);
}

void CControlBase::OnMouseUp(const Vector2& point, Input::Key key)
{
    m_upEvent.Invoke(Self(), point, key);
    // This call is virtual: CButton's empty override holds the click back here and sends it later
    // from its Tick.
    OnClick(point, key);
}

void CControlBase::OnMouseUpOutside(const Vector2& point, Input::Key key)
{
    m_upOutsideEvent.Invoke(Self(), point, key);
    OnClickOutside(point, key);
}

void CControlBase::OnClick(const Vector2& point, Input::Key key) { m_clickEvent.Invoke(Self(), point, key); }

void CControlBase::OnClickOutside(const Vector2& point, Input::Key key)
{
    m_clickOutsideEvent.Invoke(Self(), point, key);
}

void CControlBase::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    // A disabled control no longer handles the mouse, so the pointer leaving it could not take the
    // tool tip down.
    if (!enabled) ScheduleToolTip(false);
}

THolder<CComponent> CControlBase::GetHitTarget() { return Self(); }

bool CControlBase::TakesPoint(const Vector2& point)
{
    const THolder<CComponent> target = GetHitTarget();
    return target && target->HitTest(point);
}

void CControlBase::Tick(const float& dt)
{
    if (!m_enabled) return;
    // A handler may remove this control; the reference keeps it alive until the walk is over.
    THolder<CControlBase> keep = Self();
    TickChildren(dt);
    OnUpdate(dt);
}

void CControlBase::TickChildren(const float& dt)
{
    m_walkCursor = m_controls.begin();
    while (m_walkCursor != m_controls.end()) {
        THolder<CControlBase> child = *m_walkCursor;
        // Moved on before the call, so the child can leave the list without taking the cursor's
        // place with it.
        ++m_walkCursor;
        child->Tick(dt);
        if (m_controls.empty()) break;
    }
    m_walkCursor = m_controls.end();
}

void CControlBase::ProcessMouse(const Vector2& point)
{
    // The whole subtree is skipped, and the hover and pressed flags stay as they were.
    if (!m_enabled || !IsVisible()) return;
    THolder<CControlBase> keep = Self();
    const bool hit = TakesPoint(point);
    if (hit && !m_hover) {
        OnMouseEnter();
        // Set after the call, so OnMouseEnter still finds the old flag; leaving works the same
        // way.
        m_hover = true;
    } else if (!hit && m_hover) {
        OnMouseLeave();
        m_hover = false;
    }

    const Input::CInputManager& input = Input::GetInputManager();
    const Input::Key key = input.GetKey();
    if (input.IsKeyDown(Input::KeyLButton)) {
        if (m_hover) {
            OnMouseDown(point, key);
            m_pressed = true;
        } else {
            OnMouseDownOutside(point, key);
        }
    }
    if (input.IsKeyUp(Input::KeyLButton)) {
        // Only a press that began here can end as OnMouseUp. Dragging in from elsewhere and
        // releasing over the control does nothing, while a release off it is reported as outside
        // with or without a press.
        if (m_pressed) {
            if (m_hover)
                OnMouseUp(point, key);
            else
                OnMouseUpOutside(point, key);
            m_pressed = false;
        } else if (!m_hover) {
            OnMouseUpOutside(point, key);
        }
    }
    ProcessMouseChildren(point);
}

void CControlBase::ProcessMouseChildren(const Vector2& point)
{
    m_walkCursor = m_controls.begin();
    while (m_walkCursor != m_controls.end()) {
        THolder<CControlBase> child = *m_walkCursor;
        ++m_walkCursor;
        child->ProcessMouse(point);
        if (m_controls.empty()) break;
    }
    m_walkCursor = m_controls.end();
}

void CControlBase::LookHoverIn() { SetSpeed(1.0f); }

void CControlBase::LookPress() { SetSpeed(1.0f); }

void CControlBase::LookDisabled() { SetSpeed(1.0f); }

void CControlBase::LookHoverOut()
{
    // Plays the hover look backwards. If something is still playing, the end is cut to the current
    // time, so the way back covers only what was reached.
    if (IsPlaying())
        SetEnd(GetTime());
    else
        LookHoverIn();
    // Must follow LookHoverIn, which sets the speed to 1.
    SetSpeed(-1.0f);
    Play();
}

void CControlBase::LookRelease()
{
    if (IsPlaying())
        SetEnd(GetTime());
    else
        LookPress();
    SetSpeed(-1.0f);
    Play();
}

void CControlBase::OnClose() { m_closeEvent.Invoke(Self()); }

void CControlBase::StoreState()
{
    // Walks a copy, so a control may change the list while storing its state.
    const ControlList controls = m_controls;
    for (const THolder<CControlBase>& control : controls)
        control->StoreState();
}

void CControlBase::Activate()
{
    CComponent::Activate();
    // A copy again, because AddControl runs Init on each child and its handlers may change the
    // children.
    const ChildList children = GetChildren();
    for (const auto& child : children) {
        THolder<CControlBase> control = DynamicCast<CControlBase>(child);
        // A child that a stepwise build already joined stays where it is, initialised once.
        if (control && control->m_parentControl.Get() != this) AddControl(control);
    }
    // Applies the present state again, so that an override such as CCheckBox's shows the matching
    // look.
    SetEnabled(m_enabled);
}

void CControlBase::AddControl(THolder<CControlBase> child)
{
    if (!child || child.Get() == this) return;
    // A control is listed under one parent at a time. Adding it to the same parent again moves it
    // to the end of the list and repeats Init.
    if (child->m_parentControl) {
        THolder<CControlBase> previous = child->m_parentControl;
        previous->RemoveControl(child);
    }
    m_controls.push_back(child);
    // Self() is null while no holder owns this control, so it must be held before children are
    // added or they get no link. Init comes last, so its handlers find the child already joined.
    child->m_parentControl = Self();
    child->Init();
}

void CControlBase::RemoveControl(THolder<CControlBase> child)
{
    // Steps the cursor off the entry about to be erased; a walk in progress would otherwise go on
    // from a dead position.
    while (m_walkCursor != m_controls.end() && *m_walkCursor == child)
        ++m_walkCursor;
    m_controls.remove(child);
    if (child && child->m_parentControl.Get() == this) child->m_parentControl = nullptr;
}

void CControlBase::Remove(bool)
{
    THolder<CControlBase> keep = Self();
    // Closing comes first, while the parent link, the children and the event handlers are still
    // there for OnClose to use.
    OnClose();
    if (m_parentControl) {
        THolder<CControlBase> parent = m_parentControl;
        parent->RemoveControl(keep);
        m_parentControl = nullptr;
    }
    CAnimation::Remove(false);
    while (!m_controls.empty()) {
        THolder<CControlBase> child = m_controls.front();
        child->Remove(false);
        // A child normally leaves the list in its own Remove, through its parent link. This covers
        // one still at the front, which would keep the loop from ending.
        if (!m_controls.empty() && m_controls.front() == child) RemoveControl(child);
    }
    if (m_shownToolTip) {
        THolder<CControlBase> tip = m_shownToolTip;
        m_shownToolTip = nullptr;
        tip->Remove(false);
    }
    m_toolTipLook = nullptr;
    m_initEvent.Clear();
    m_closeEvent.Clear();
    m_enterEvent.Clear();
    m_leaveEvent.Clear();
    m_downEvent.Clear();
    m_upEvent.Clear();
    m_clickEvent.Clear();
    m_updateEvent.Clear();
}

void CControlBase::SetToolTip(THolder<IContainerR> look, const std::wstring& text, float delay, float fadeTime)
{
    m_toolTipLook = look;
    m_toolTipText = text;
    m_toolTipDelay = delay;
    m_toolTipFadeTime = fadeTime;
}

void CControlBase::ScheduleToolTip(bool show)
{
    if (show) {
        // With a delay of 0 nothing is shown, because OnUpdate acts only on a countdown above
        // zero.
        if (m_toolTipLook) m_toolTipCountdown = m_toolTipDelay;
        return;
    }
    m_toolTipCountdown = 0.0f;
    if (m_shownToolTip) {
        THolder<CControlBase> tip = m_shownToolTip;
        // Cleared before the tool tip is removed, so a call back into this method finds nothing to
        // remove twice.
        m_shownToolTip = nullptr;
        tip->Remove(false);
    }
}

void CControlBase::ShowToolTip()
{
    // Takes down a tool tip already shown before a new one is asked for.
    ScheduleToolTip(false);
    if (!m_toolTipLook) return;
    // Without a screen above it there is nothing to show the tool tip on.
    THolder<CControlBase> parent = m_parentControl;
    if (parent) parent->ShowToolTipOf(*this);
}

void CControlBase::ShowToolTipOf(CControlBase& owner)
{
    // The request climbs parent by parent with the first owner unchanged, and is dropped where
    // there is no parent.
    THolder<CControlBase> parent = m_parentControl;
    if (parent) parent->ShowToolTipOf(owner);
}

} // namespace Core::UI
