#pragma once
// Opens, closes and locks the HUD inventory panel: the panel's own animation slides it, its lock
// part's animation shows the lock. Position 1 of both is closed and unlocked, 0 open and locked.
// One step per frame; closing waits until the lock has moved out.
#include "core2/Animation.h"

namespace ISpy {

class CAnimController : public Core::CRefCount {
public:
    CAnimController(Core::THolder<Core::CAnimation> panel, Core::THolder<Core::CAnimation> lock);
    ~CAnimController() override;

    void Open();
    void Close();
    void Lock();
    void Unlock();
    void OpenAndLock();
    void CloseAndUnlock();
    void Update(float dt);

    bool IsLocked() const { return locked; }
    bool IsOpening() const { return opening; }
    bool IsClosing() const { return closing; }
    bool IsLocking() const { return locking; }
    bool IsUnlocking() const { return unlocking; }
    float GetPanelTime() const { return panelTime; }
    bool IsPanelUp() const { return panelTime >= m_panelDuration; }
    float GetLockTime() const { return lockTime; }

private:
    void StepOpening(float dt);
    void StepLock(float dt);
    void StepClosing(float dt);
    void SetPanelPosition(float position);
    void SetLockPosition(float position);

    Core::THolder<Core::CAnimation> m_panel;
    Core::THolder<Core::CAnimation> m_lock;
    bool opening = false;
    bool closing = false;
    bool locking = false;
    bool unlocking = false;
    float panelTime = 0.0f;
    float m_panelDuration = 0.3f;
    float lockTime = 0.0f;
    float m_lockDuration = 0.1f;
    bool locked = false;
};

} // namespace ISpy
