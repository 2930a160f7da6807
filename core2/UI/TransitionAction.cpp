#include "core2/UI/TransitionAction.h"
#include "core2/Device.h"
#include "core2/LoadedSheets.h"
#include "core2/UI/Button.h"
#include "core2/UI/NothingEffect.h"
#include "core2/UI/ScreenBase.h"
#include <utility>

namespace {

Core::THolder<Core::IDelegate0<void>> Bind(CTransitionAction* action, void (CTransitionAction::*method)())
{
    return Core::CMethodDelegate0<CTransitionAction, void>::Create(action, method);
}

} // namespace

CTransitionAction::CTransitionAction(ScreenHolder oldScreen, ScreenHolder newScreen,
                                     Core::THolder<Core::IContainerR> factory, ScreenHolder owner, EffectHolder effect,
                                     bool closeOld, bool resetAlpha)
    : m_oldScreen(std::move(oldScreen)),
      m_newScreen(std::move(newScreen)),
      m_owner(std::move(owner)),
      m_factory(std::move(factory)),
      m_effect(std::move(effect)),
      m_closeOld(closeOld),
      m_resetAlpha(resetAlpha)
{
    // Without an effect the change would never reach its midpoint and would block the queue.
    if (!m_effect) m_effect = Core::THolder<CTransitionEffect>(new CNothingEffect);
    Start();
}

// A transition dropped without running to its end still takes its effect's overlay away.
CTransitionAction::~CTransitionAction() { OnStop(); }

void CTransitionAction::Start()
{
    m_effect->GetInFinishedEvent().Add(Bind(this, &CTransitionAction::OnInFinished));
    m_effect->GetOutFinishedEvent().Add(Bind(this, &CTransitionAction::OnOutFinished));
    if (m_oldScreen) {
        m_oldScreen->SetEnabled(false);
        // A click released on it just before stays unanswered: it would arrive when it comes back.
        Core::UI::DropPendingClicks(*m_oldScreen);
        if (m_newScreen) {
            if (m_resetAlpha) m_newScreen->SetAlpha(0.0f);
            m_newScreen->SetEnabled(false);
        }
        m_effect->BeginOut(m_oldScreen);
    } else if (m_newScreen || m_factory) {
        OnOutFinished();
    }
}

void CTransitionAction::Update(const float& dt)
{
    if (IsFinished() || !m_effect) return;
    EffectHolder effect = m_effect; // the effect may let this transition go while it runs
    effect->Update(dt);
}

void CTransitionAction::OnOutFinished()
{
    // Closing the old screen and loading the next one can take seconds: over the black the player
    // reads that the game is loading, not that it hangs.
    if (m_oldScreen && m_factory && !m_newScreen && m_effect && m_effect->EndsOutInBlack())
        Core::CDevice::Instance().ShowWaitFrame();
    if (m_oldScreen && m_closeOld) {
        m_oldScreen->OnHidden();
        m_oldScreen->Close(false);
        // What only the screen that left held goes before the next one loads, so the two never
        // stand in memory together; what it holds until its own update returns goes next frame.
        m_oldScreen = nullptr;
        Core::CLoadedSheets::Instance().FreeUnheldNow();
    }
    // The fonts the screen that left held alone go at the next frame's sweep, after the next screen
    // took those it shares, so they are not read twice.
    OpenNewScreen();
    if (!m_newScreen) {
        SetFinished();
        return;
    }
    if (m_resetAlpha) m_newScreen->SetAlpha(1.0f);
    m_newScreen->SetEnabled(false);
    if (m_effect) m_effect->BeginIn(m_newScreen);
}

void CTransitionAction::OpenNewScreen()
{
    if (m_newScreen || !m_factory) return;
    m_newScreen =
        m_owner ? Core::UI::CScreenBase::OpenShared(m_factory, m_owner) : Core::UI::CScreenBase::Open(m_factory);
}

void CTransitionAction::OnInFinished()
{
    if (m_newScreen) {
        ScreenHolder screen = m_newScreen;
        screen->SetEnabled(true);
        screen->OnShown();
    }
    SetFinished();
}

void CTransitionAction::Unsubscribe()
{
    if (!m_effect) return;
    m_effect->GetInFinishedEvent().Remove(Bind(this, &CTransitionAction::OnInFinished));
    m_effect->GetOutFinishedEvent().Remove(Bind(this, &CTransitionAction::OnOutFinished));
}

void CTransitionAction::OnStop()
{
    if (m_effect) {
        EffectHolder effect = m_effect;
        effect->Stop(false);
        Unsubscribe();
    }
    m_effect = nullptr;
    m_newScreen = nullptr;
    m_owner = nullptr;
    m_oldScreen = nullptr;
    m_factory = nullptr;
}
