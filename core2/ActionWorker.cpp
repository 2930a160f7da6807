#include "core2/ActionWorker.h"
#include <iterator>
#include <utility>

namespace Core {

CActionWorker::~CActionWorker()
{
    ClearActions();
    if (m_pass) *m_pass = PassState::Destroyed;
}

THolder<CActionBase>& CActionWorker::AddAction(THolder<CActionBase>& out, THolder<CActionBase> action)
{
    if (action) {
        action->OnStart();
        m_running.push_back(action);
    }
    return out = action;
}

THolder<CActionBase> CActionWorker::AddAction(THolder<CActionBase> action)
{
    THolder<CActionBase> out;
    return AddAction(out, std::move(action));
}

THolder<CActionBase>& CActionWorker::QueueAction(THolder<CActionBase>& out, THolder<CActionBase> action)
{
    if (!action) return out = action;
    if (m_lastQueued && m_lastQueued->IsFinished()) m_lastQueued = nullptr;
    THolder<CActionBase> added;
    if (m_lastQueued)
        m_lastQueued->AddFollowUp(added, action);
    else
        AddAction(added, action);
    m_lastQueued = action;
    return out = action;
}

THolder<CActionBase> CActionWorker::QueueAction(THolder<CActionBase> action)
{
    THolder<CActionBase> out;
    return QueueAction(out, std::move(action));
}

void CActionWorker::UpdateActions(const float& dt)
{
    if (m_pass) return; // one pass at a time; a nested pass would erase under the outer walk
    PassState state = PassState::Running;
    m_pass = &state;
    const float step = dt; // dt may live in an action that the pass frees
    auto it = m_running.begin();
    while (it != m_running.end()) {
        THolder<CActionBase> action = *it;
        if (action->IsFinished()) {
            action->OnEnd();
            if (state != PassState::Running) break;
            const List followUps = action->GetFollowUps();
            for (const auto& next : followUps) {
                AddAction(next);
                if (state != PassState::Running) break;
            }
            if (state != PassState::Running) break;
            it = m_running.erase(it);
        } else {
            // The next entry is taken after the call, so an action appended by this Update, even
            // by the last one in the list, is still reached in this pass.
            const auto current = it;
            action->Update(step);
            if (state != PassState::Running) break;
            it = std::next(current);
        }
    }
    if (state != PassState::Destroyed) m_pass = nullptr;
}

void CActionWorker::ClearActions()
{
    if (m_pass) *m_pass = PassState::Cleared;
    List ending;
    ending.swap(m_running);
    m_lastQueued = nullptr;
    for (const auto& action : ending)
        action->OnEnd();
}

} // namespace Core
