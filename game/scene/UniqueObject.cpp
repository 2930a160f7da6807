#include "game/scene/UniqueObject.h"

using namespace Core;

namespace ISpy {

void CUniqueObject::CheckSolved()
{
    // The check runs even after the report: a puzzle's check may change its state (the nautical
    // lock frees itself after each slide).
    if (!IsSolved() || m_solvedReported) return;
    m_solvedReported = true;
    SolvedEvent.Invoke(true);
}

void CUniqueObject::Configure(std::int32_t) {}

} // namespace ISpy
