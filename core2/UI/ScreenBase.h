#pragma once
#include "core2/ActionWorker.h"
#include "core2/Event.h"
#include "core2/IContainerR.h"
#include "core2/InputKey.h"
#include "core2/UI/ControlBase.h"
#include "core2/Vector2.h"

namespace Core::UI {

class CScreenBase;
using ScreenDelegate = IDelegate1<void, THolder<CScreenBase>>;
using ScreenEvent = CEvent<ScreenDelegate>;

// A control that is also an action worker: the base of every screen and dialog. It is opened from a
// next-screen factory into a scene of its own (Open) or into its owner's scene (OpenShared), gets
// the mouse and the frame time from the screen manager, listens to keys and typed characters while
// it is open, and runs its own queue of timed actions with its frame step.
class CScreenBase : public CActionWorker, public CControlBase {
public:
    CScreenBase();
    ~CScreenBase() override;

    // The new screen, or an empty holder (and nothing touched) when the factory makes no screen.
    static THolder<CScreenBase> Open(THolder<IContainerR> factory);
    static THolder<CScreenBase> OpenShared(THolder<IContainerR> factory, THolder<CScreenBase> owner);

    // A screen's Remove is its Close: listeners off, actions cleared, out of the screen manager and
    // the device, then removed as a control.
    void Close(bool unloadTextures) { Remove(unloadTextures); }
    void Remove(bool unloadTextures) override;
    void Activate() override;
    void OnUpdate(const float& dt) override;

    virtual void OnDialogClosed(THolder<CControlBase> dialog);
    virtual void OnShown();
    virtual void OnHidden();
    virtual void Show();
    virtual void Hide();
    virtual void PrepareShow();
    virtual void PrepareHide();
    virtual void OnKey(Input::Key key);
    virtual void OnChar(wchar_t ch);
    // The control that Escape clicks on this screen, its way out; none (the default) where Escape
    // does nothing. A screen that any click leaves is its own way out.
    virtual THolder<CControlBase> WayOut();
    // Escape on the top screen: its way out is clicked, pressed and released as the pointer would,
    // when the screen and the way out take clicks and the way out is shown.
    virtual void OnEscape();

    const Vector2& GetLocalCursor() const { return m_localCursor; }
    THolder<CScreenBase> GetSceneOwner() const { return m_sceneOwner; }
    // The screen whose scene this one shares (a dialog pushed straight over its owner).
    void SetSceneOwner(THolder<CScreenBase> owner) { m_sceneOwner = owner; }
    ScreenEvent& GetShownEvent() { return m_shownEvent; }
    ScreenEvent& GetHiddenEvent() { return m_hiddenEvent; }
    bool IsListening() const { return m_listening; }

protected:
    THolder<CScreenBase> SelfScreen();
    void ShowToolTipOf(CControlBase& owner) override;

private:
    static THolder<CScreenBase> OpenInto(THolder<IContainerR> factory, THolder<CScreenBase> owner);
    // The screen's place in the list of open screens (defined beside that list).
    void JoinScreenList();
    void LeaveScreenList();
    void StopListening();
    void QueueShowHide(void (CScreenBase::*prepare)(), void (CScreenBase::*notify)());

    ScreenEvent m_shownEvent;
    ScreenEvent m_hiddenEvent;
    THolder<CScreenBase> m_sceneOwner;
    Vector2 m_localCursor;
    bool m_listening = false;
};

// The nearest screen among the control's ancestors (never the control itself), or null.
THolder<CScreenBase> ScreenAbove(const CControlBase& control);

} // namespace Core::UI
