/*
 * Tests triggers against saved object states and limits how deep the events they fire may nest.
 */
#include "game/scene/ScriptTriggers.h"
#include "game/scene/SceneLog.h"
#include <algorithm>

namespace ISpy {

bool TriggerHolds(const State::TriggerDef& trigger, const State::ObjectStateMap& objects)
{
    // A trigger that names no objects holds, since all_of is true for an empty list.
    return std::all_of(trigger.objects.begin(), trigger.objects.end(), [&](const std::string& name) {
        const auto it = objects.find(name);
        bool value = false;
        if (it != objects.end() && trigger.kind == 1) value = it->second.present != 0;
        if (it != objects.end() && trigger.kind == 2) value = it->second.enabled != 0;
        return value == (trigger.flag != 0);
    });
}

bool CTriggerNesting::Fire(const std::string& problem, const std::function<void()>& fire)
{
    // Sixteen nested calls run; a seventeenth inside them is refused.
    if (m_depth >= kMaxDepth) {
        if (!m_told) LogSceneProblem(problem);
        m_told = true;
        return false;
    }
    ++m_depth;
    fire();
    if (--m_depth == 0) m_told = false;
    return true;
}

} // namespace ISpy
