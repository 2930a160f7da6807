#pragma once
#include "core2/ActionBase.h"

namespace Core {

// Runs actions side by side (AddAction) or one after another (QueueAction). Used as a member or as
// a further base class of screens, mini-game cores, the sound manager and transition effects.
class CActionWorker {
public:
    using List = CActionBase::List;

    CActionWorker() = default;
    CActionWorker(const CActionWorker&) = delete;
    CActionWorker& operator=(const CActionWorker&) = delete;
    ~CActionWorker();

    // OnStart at once; the first Update comes in the next pass, or later in the current one.
    THolder<CActionBase>& AddAction(THolder<CActionBase>& out, THolder<CActionBase> action);
    THolder<CActionBase> AddAction(THolder<CActionBase> action);

    // Runs the action after the last queued one (at once when that one is finished or absent).
    THolder<CActionBase>& QueueAction(THolder<CActionBase>& out, THolder<CActionBase> action);
    THolder<CActionBase> QueueAction(THolder<CActionBase> action);

    // One pass: ends finished actions (starting their follow-ups), updates the others.
    void UpdateActions(const float& dt);

    // Ends every running action without starting follow-ups. Safe from inside a pass, and the worker
    // may even be destroyed by one of its own actions: the pass then stops.
    void ClearActions();

    const List& GetRunningActions() const { return m_running; }
    const THolder<CActionBase>& GetLastQueued() const { return m_lastQueued; }

private:
    enum class PassState { Running, Cleared, Destroyed };

    THolder<CActionBase> m_lastQueued;
    List m_running;
    PassState* m_pass = nullptr; // the state of the pass in progress, on that pass's stack
};

} // namespace Core
