#pragma once
#include "core2/Animation.h"
#include "core2/Delegate.h"
#include "core2/Event.h"
#include "core2/Holder.h"
#include "core2/IContainerR.h"
#include "core2/InputKey.h"
#include "core2/Rect.h"
#include "core2/Vector2.h"
#include <list>
#include <string>

namespace Core::UI {

class CControlBase;
class CToolTip;

using ControlEvent = CEvent<IDelegate1<void, THolder<CControlBase>>>;
using ControlMouseEvent = CEvent<IDelegate3<void, THolder<CControlBase>, const Vector2&, Input::Key>>;
using ControlUpdateEvent = CEvent<IDelegate2<void, THolder<CControlBase>, const float&>>;
using ControlToolTipEvent = CEvent<IDelegate3<void, THolder<CControlBase>, THolder<CToolTip>, std::wstring&>>;

// The base of everything that reacts to the mouse. A control is an animation (its look plays
// segments of its own timeline) with a second tree, the child controls, through which the screen
// manager hands down the mouse (ProcessMouse, parent before children) and the frame time (Tick,
// children before the control's own OnUpdate). From the per-frame mouse state it derives enter,
// leave, down, up and click, inside and outside, and it shows a tool tip after the pointer rested.
class CControlBase : public CAnimation {
public:
    using ControlList = std::list<THolder<CControlBase>>;

    CControlBase();
    ~CControlBase() override;

    bool HitTest(const Vector2& point) override;
    void Remove(bool unloadTextures) override;
    void Activate() override;

    virtual void Init();
    // The control's own per-frame step (not the timeline's Update).
    virtual void OnUpdate(const float& dt);
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();
    virtual void OnMouseDown(const Vector2& point, Input::Key key);
    virtual void OnMouseDownOutside(const Vector2& point, Input::Key key);
    virtual void OnMouseUp(const Vector2& point, Input::Key key);
    virtual void OnMouseUpOutside(const Vector2& point, Input::Key key);
    virtual void OnClick(const Vector2& point, Input::Key key);
    virtual void OnClickOutside(const Vector2& point, Input::Key key);
    virtual void SetEnabled(bool enabled);
    // The component hit-tested for this control; generated looks may return a dedicated child.
    virtual THolder<CComponent> GetHitTarget();
    // Whether the pointer at `point` is on the control: by default, on its hit target.
    virtual bool TakesPoint(const Vector2& point);
    virtual void Tick(const float& dt);
    virtual void ProcessMouse(const Vector2& point);
    virtual void LookHoverIn();
    virtual void LookHoverOut();
    virtual void LookPress();
    virtual void LookRelease();
    virtual void LookDisabled();
    // Raises the close event; the first step of Remove.
    virtual void OnClose();
    // Writes what the control holds only while it is open into the player's profile, so that a
    // save now keeps it as closing it would; the base asks its child controls.
    virtual void StoreState();

    void AddControl(THolder<CControlBase> child);
    void RemoveControl(THolder<CControlBase> child);
    THolder<CControlBase> GetParentControl() const { return m_parentControl; }
    const ControlList& GetControls() const { return m_controls; }

    bool IsEnabled() const { return m_enabled; }
    bool IsHovered() const { return m_hover; }
    bool IsPressed() const { return m_pressed; }

    // In screen pixels; all zero (the default) hit-tests the children instead.
    void SetHitRect(const Rect& rect) { m_hitRect = rect; }
    const Rect& GetHitRect() const { return m_hitRect; }

    ControlEvent& GetInitEvent() { return m_initEvent; }
    ControlEvent& GetCloseEvent() { return m_closeEvent; }
    ControlEvent& GetMouseEnterEvent() { return m_enterEvent; }
    ControlEvent& GetMouseLeaveEvent() { return m_leaveEvent; }
    ControlMouseEvent& GetMouseDownEvent() { return m_downEvent; }
    ControlMouseEvent& GetMouseDownOutsideEvent() { return m_downOutsideEvent; }
    ControlMouseEvent& GetMouseUpEvent() { return m_upEvent; }
    ControlMouseEvent& GetMouseUpOutsideEvent() { return m_upOutsideEvent; }
    ControlMouseEvent& GetClickEvent() { return m_clickEvent; }
    ControlMouseEvent& GetClickOutsideEvent() { return m_clickOutsideEvent; }
    ControlUpdateEvent& GetUpdateEvent() { return m_updateEvent; }
    ControlToolTipEvent& GetToolTipEvent() { return m_toolTipEvent; }

    // look: creator of the tool tip's look (null: no tool tip); text: a "Group.Id" key or a literal.
    void SetToolTip(THolder<IContainerR> look, const std::wstring& text, float delay, float fadeTime);
    void ScheduleToolTip(bool show);
    void ShowToolTip();
    THolder<CControlBase> GetShownToolTip() const { return m_shownToolTip; }
    float GetToolTipCountdown() const { return m_toolTipCountdown; }
    const std::wstring& GetToolTipText() const { return m_toolTipText; }

protected:
    THolder<CControlBase> Self();
    // For controls that route the mouse themselves.
    void SetHovered(bool hover) { m_hover = hover; }
    void SetPressed(bool pressed) { m_pressed = pressed; }
    void ProcessMouseChildren(const Vector2& point);
    void TickChildren(const float& dt);
    // Asked when the tool tip of the owner, a control below this one, is due: a control hands the
    // request up, and the nearest screen shows the tool tip on itself.
    virtual void ShowToolTipOf(CControlBase& owner);

    ControlEvent m_initEvent;
    ControlEvent m_closeEvent;
    ControlEvent m_enterEvent;
    ControlEvent m_leaveEvent;
    ControlMouseEvent m_downEvent;
    ControlMouseEvent m_downOutsideEvent;
    ControlMouseEvent m_upEvent;
    ControlMouseEvent m_upOutsideEvent;
    ControlMouseEvent m_clickEvent;
    ControlMouseEvent m_clickOutsideEvent;
    ControlUpdateEvent m_updateEvent;
    ControlToolTipEvent m_toolTipEvent;

private:
    // The screen that shows a control's tool tip reads its settings and keeps what it showed.
    friend class CScreenBase;

    bool m_enabled = true;
    bool m_hover = false;
    bool m_pressed = false;
    Rect m_hitRect;
    THolder<CControlBase> m_parentControl;
    ControlList m_controls;
    ControlList::iterator m_walkCursor;
    THolder<IContainerR> m_toolTipLook;
    std::wstring m_toolTipText;
    THolder<CControlBase> m_shownToolTip;
    float m_toolTipDelay = 0.0f;
    float m_toolTipFadeTime = 0.0f;
    float m_toolTipCountdown = 0.0f;
};

} // namespace Core::UI
