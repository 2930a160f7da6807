/*
 * Runs two clocks, one for the panel and one for the lock, and turns each into an animation
 * position. The public requests only set flags, so two can be made together; Update then moves one
 * part per call. A request reversed midway turns back from where its clock stands.
 */
#include "game/scene/AnimController.h"

namespace ISpy {

namespace {

// Moves a clock towards its end (forward) or towards 0; true once it gets there, where it stays.
bool Advance(float& time, float dt, float duration, bool forward)
{
    if (forward) {
        time += dt;
        if (time < duration) return false;
        time = duration;
    } else {
        time -= dt;
        if (time > 0.0f) return false;
        time = 0.0f;
    }
    return true;
}

} // namespace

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
    // Locked counts from the request, not from the end of the movement, so closing is held back at
    // once.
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
    // Opening goes first, then the lock, then closing. A close request on a locked panel stays
    // pending here until Unlock is called.
    if (opening)
        StepOpening(dt);
    else if (!closing || unlocking || locked)
        StepLock(dt);
    else
        StepClosing(dt);
}

void CAnimController::StepOpening(float dt)
{
    if (Advance(panelTime, dt, m_panelDuration, true)) opening = false;
    // The clock counts up while the position counts down: 0.15 s of 0.3 s gives 0.5.
    SetPanelPosition(1.0f - panelTime / m_panelDuration);
}

void CAnimController::StepLock(float dt)
{
    if (locking) {
        if (Advance(lockTime, dt, m_lockDuration, true)) locking = false;
    } else if (unlocking && !locked) {
        if (Advance(lockTime, dt, m_lockDuration, false)) unlocking = false;
    } else {
        return;
    }
    SetLockPosition(1.0f - lockTime / m_lockDuration);
}

void CAnimController::StepClosing(float dt)
{
    if (Advance(panelTime, dt, m_panelDuration, false)) closing = false;
    SetPanelPosition(1.0f - panelTime / m_panelDuration);
}

void CAnimController::SetPanelPosition(float position)
{
    if (m_panel) m_panel->SetPosition(position);
}

void CAnimController::SetLockPosition(float position)
{
    if (m_lock) m_lock->SetPosition(position);
}

} // namespace ISpy
