#pragma once
// The triggers of the game's scripts, rooms' and insets' alike: when one holds, and how deep the
// events they fire may set off more triggers.
#include "state/GameDataRecords.h"
#include "state/Records.h"
#include <functional>
#include <string>

namespace ISpy {

// Whether every object the trigger names has the state it asks for: shown (kind 1) or active
// (kind 2) equal to its flag. An object without a saved state is neither; another kind holds
// only for a flag of 0.
bool TriggerHolds(const State::TriggerDef& trigger, const State::ObjectStateMap& objects);

// How deep trigger-fired events nest: a trigger whose event keeps it holding would fire without end.
class CTriggerNesting {
public:
    static constexpr int kMaxDepth = 16;

    // Runs `fire` one level deeper. At the limit runs nothing, logs `problem` (once until the
    // outermost run ends) and is false.
    bool Fire(const std::string& problem, const std::function<void()>& fire);

private:
    int m_depth = 0;
    bool m_told = false;
};

} // namespace ISpy
