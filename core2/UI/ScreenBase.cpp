/*
 * Carries a screen from creation to removal. Opening makes it from a factory, gives it a scene,
 * enters it in the screen list, then activates and initialises it; activation also subscribes it
 * to key and character input. OnUpdate refreshes the cursor position and advances the queued
 * actions, on which Show and Hide rely. Remove ends the subscriptions and actions before it leaves
 * the list and lets go of the scene.
 */
#include "core2/UI/ScreenBase.h"
#include "core2/AnimationWaitAction.h"
#include "core2/Device.h"
#include "core2/ExecuteAction.h"
#include "core2/InputManager.h"
#include "core2/Scene.h"
#include "core2/UI/ToolTip.h"

namespace Core::UI {
namespace {

// A new delegate is built for each call, so removal relies on the event matching target and
// method, not the delegate object.
THolder<IDelegate1<void, Input::Key>> KeyDelegate(CScreenBase* screen)
{
    return CMethodDelegate1<CScreenBase, void, Input::Key>::Create(screen, &CScreenBase::OnKey);
}

THolder<IDelegate1<void, wchar_t>> CharDelegate(CScreenBase* screen)
{
    return CMethodDelegate1<CScreenBase, void, wchar_t>::Create(screen, &CScreenBase::OnChar);
}

} // namespace

CScreenBase::CScreenBase() = default;

CScreenBase::~CScreenBase()
{
    // End the actions while the screen is still whole, and leave no raw-target delegate behind
    // when the screen goes without closing.
    ClearActions();
    StopListening();
}

THolder<CScreenBase> CScreenBase::SelfScreen()
{
    // Without a live reference, as during destruction, no holder is made: releasing it could bring
    // the count back to zero and destroy the screen again.
    if (GetRefCount() <= 0) return {};
    return THolder<CScreenBase>(this);
}

THolder<CScreenBase> CScreenBase::Open(THolder<IContainerR> factory) { return OpenInto(std::move(factory), nullptr); }

THolder<CScreenBase> CScreenBase::OpenShared(THolder<IContainerR> factory, THolder<CScreenBase> owner)
{
    return OpenInto(std::move(factory), std::move(owner));
}

THolder<CScreenBase> CScreenBase::OpenInto(THolder<IContainerR> factory, THolder<CScreenBase> owner)
{
    if (!factory) return {};
    THolder<CContainer> made = factory->Create();
    THolder<CScreenBase> screen = DynamicCast<CScreenBase>(made);
    // A factory that makes something other than a screen ends here with an empty holder.
    if (!screen) return {};

    THolder<CScene> scene;
    if (owner) {
        scene = owner->GetScene();
        // Marks the scene as borrowed, so that Remove does not clear a scene its owner still uses.
        screen->m_sceneOwner = owner;
    } else {
        scene = CScene::Create();
    }
    // Scene and list entry come before Activate and Init, so overrides find them in place; a
    // dialog, for example, sets its layer in Activate.
    screen->SetScene(scene);
    screen->JoinScreenList();
    screen->Activate();
    screen->Init();
    return screen;
}

void CScreenBase::Activate()
{
    CControlBase::Activate();
    // A second Activate must not subscribe again, or each key would arrive twice.
    if (m_listening) return;
    auto& input = Input::GetInputManager();
    input.GetCharEvent().Add(CharDelegate(this));
    input.GetKeyEvent().Add(KeyDelegate(this));
    m_listening = true;
}

void CScreenBase::StopListening()
{
    if (!m_listening) return;
    auto& input = Input::GetInputManager();
    input.GetCharEvent().Remove(CharDelegate(this));
    input.GetKeyEvent().Remove(KeyDelegate(this));
    m_listening = false;
}

void CScreenBase::Remove(bool unloadTextures)
{
    THolder<CScreenBase> keep = SelfScreen(); // the manager's holder may be the last one
    StopListening();
    ClearActions();
    LeaveScreenList();
    THolder<CScene> scene = GetScene();
    if (scene && !m_sceneOwner) {
        CDevice::Instance().RemoveLayer(scene);
        scene->Clear();
        SetScene(nullptr);
    }
    CControlBase::Remove(unloadTextures);
    // Reset only now, because the test above needs it to tell a borrowed scene from the screen's
    // own.
    m_sceneOwner = nullptr;
}

void CScreenBase::OnUpdate(const float& dt)
{
    CControlBase::OnUpdate(dt);
    m_localCursor = WorldToLocal(Input::GetInputManager().GetMousePosition());
    UpdateActions(dt); // may close, even free, this screen: nothing may follow
}

void CScreenBase::OnDialogClosed(THolder<CControlBase>) {}

// Shows the tip on this screen on behalf of a control below it. The tip is stored in the owner
// before the event, so handlers can already reach it through GetShownToolTip. They receive the
// text by reference and may rewrite it, which is why it is set on the tip again afterwards.
void CScreenBase::ShowToolTipOf(CControlBase& owner)
{
    THolder<CToolTip> tip = CToolTip::Create(owner.m_toolTipLook, THolder<CControlBase>(this), owner.m_toolTipText,
                                             0.0f, owner.m_toolTipFadeTime);
    if (!tip) return;
    owner.m_shownToolTip = tip;
    std::wstring text = tip->GetText();
    owner.m_toolTipEvent.Invoke(owner.Self(), tip, text);
    tip->SetText(text);
}

void CScreenBase::OnShown() { m_shownEvent.Invoke(SelfScreen()); }

void CScreenBase::OnHidden() { m_hiddenEvent.Invoke(SelfScreen()); }

// The prepare step goes into a wait action on the screen's own timeline, and notify into a
// separate action queued after it. Both hold this screen as a raw target, which is why Remove and
// the destructor clear the actions.
void CScreenBase::QueueShowHide(void (CScreenBase::*prepare)(), void (CScreenBase::*notify)())
{
    THolder<CAnimation> timeline = SelfScreen();
    QueueAction(CAnimationWaitAction::Create(timeline, CMethodDelegate0<CScreenBase, void>::Create(this, prepare),
                                             false, false, 1.0f));
    QueueAction(CExecuteAction::Create(CMethodDelegate0<CScreenBase, void>::Create(this, notify)));
}

void CScreenBase::Show() { QueueShowHide(&CScreenBase::PrepareShow, &CScreenBase::OnShown); }

void CScreenBase::Hide() { QueueShowHide(&CScreenBase::PrepareHide, &CScreenBase::OnHidden); }

void CScreenBase::PrepareShow() {}
void CScreenBase::PrepareHide() {}
void CScreenBase::OnKey(Input::Key) {}
void CScreenBase::OnChar(wchar_t) {}

THolder<CControlBase> CScreenBase::WayOut() { return nullptr; }

// Works the WayOut control as a left press and release at its local origin, so its usual mouse
// handling runs. With the default null WayOut, or a disabled screen, nothing happens. The local
// holder keeps the control alive between the two calls, even if the first one closes the screen.
void CScreenBase::OnEscape()
{
    if (!IsEnabled()) return;
    const THolder<CControlBase> wayOut = WayOut();
    // Shown: visible, and not faded out all the way up.
    if (!wayOut || !wayOut->IsEnabled() || !wayOut->IsVisible() || wayOut->GetWorldAlpha() <= 0.0f) return;
    const Vector2 middle = wayOut->LocalToWorld({0, 0});
    wayOut->OnMouseDown(middle, Input::KeyLButton);
    wayOut->OnMouseUp(middle, Input::KeyLButton);
}

// Finds the nearest screen among the control's ancestors. The search starts at the parent, so a
// screen passed in does not find itself; null means there is none above.
THolder<CScreenBase> ScreenAbove(const CControlBase& control)
{
    for (THolder<CControlBase> p = control.GetParentControl(); p; p = p->GetParentControl()) {
        THolder<CScreenBase> screen = DynamicCast<CScreenBase>(p);
        if (screen) return screen;
    }
    return nullptr;
}

} // namespace Core::UI
