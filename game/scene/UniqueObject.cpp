#include "game/scene/UniqueObject.h"

namespace Core {

void CUniqueObject::CheckSolved()
{
    if (m_solvedReported || !IsSolved()) return;
    m_solvedReported = true;
    SolvedEvent.Invoke(true);
}

void CUniqueObject::Configure(std::int32_t) {}

} // namespace Core
