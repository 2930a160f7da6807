#include "game/scene/AnimController.h"

CAnimController::CAnimController(Core::THolder<Core::CAnimation> panel, Core::THolder<Core::CAnimation> lock)
    : m_panel(std::move(panel)), m_lock(std::move(lock))
{
    SetPanelPosition(1.0f);
    SetLockPosition(1.0f);
}

CAnimController::~CAnimController() = default;

void CAnimController::Open()
{
    opening = true;
    closing = false;
}

void CAnimController::Close()
{
    opening = false;
    closing = true;
}

void CAnimController::Lock()
{
    locked = true;
    locking = true;
    unlocking = false;
}

void CAnimController::Unlock()
{
    locked = false;
    locking = false;
    unlocking = true;
}

void CAnimController::OpenAndLock()
{
    Open();
    Lock();
}

void CAnimController::CloseAndUnlock()
{
    Close();
    Unlock();
}

void CAnimController::Update(float dt)
{
    if (opening)
        StepOpening(dt);
    else if (!closing || unlocking || locked)
        StepLock(dt);
    else
        StepClosing(dt);
}

void CAnimController::StepOpening(float dt)
{
    panelTime += dt;
    if (panelTime >= m_panelDuration) {
        opening = false;
        panelTime = m_panelDuration;
        SetPanelPosition(0.0f);
    } else {
        SetPanelPosition(1.0f - panelTime / m_panelDuration);
    }
}

void CAnimController::StepLock(float dt)
{
    if (locking) {
        lockTime += dt;
        if (lockTime >= m_lockDuration) {
            lockTime = m_lockDuration;
            locking = false;
            SetLockPosition(0.0f);
        } else {
            SetLockPosition(1.0f - lockTime / m_lockDuration);
        }
    } else if (unlocking && !locked) {
        lockTime -= dt;
        if (lockTime <= 0.0f) {
            unlocking = false;
            lockTime = 0.0f;
            SetLockPosition(1.0f);
        } else {
            SetLockPosition(1.0f - lockTime / m_lockDuration);
        }
    }
}

void CAnimController::StepClosing(float dt)
{
    panelTime -= dt;
    if (panelTime <= 0.0f) {
        closing = false;
        panelTime = 0.0f;
        SetPanelPosition(1.0f);
    } else {
        SetPanelPosition(1.0f - panelTime / m_panelDuration);
    }
}

void CAnimController::SetPanelPosition(float position)
{
    if (m_panel) m_panel->SetPosition(position);
}

void CAnimController::SetLockPosition(float position)
{
    if (m_lock) m_lock->SetPosition(position);
}
