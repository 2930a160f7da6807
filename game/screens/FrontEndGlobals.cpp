#include "game/screens/FrontEndGlobals.h"
#include "state/Records.h"
#include <algorithm>

namespace Screens {

std::string& CurrentCutSceneName()
{
    static std::string name;
    return name;
}

bool& CreditsAfterGameEnd()
{
    static bool afterGameEnd = false;
    return afterGameEnd;
}

void NoteCutSceneBegun(State::ProfileRecord& profile, const std::string& name)
{
    auto& visited = profile.visitedLocations;
    if (name == kLastCutScene && std::find(visited.begin(), visited.end(), name) == visited.end())
        visited.push_back(name);
}

bool EndingOwed(const State::ProfileRecord& profile)
{
    const auto& visited = profile.visitedLocations;
    return !profile.gameCompleted && std::find(visited.begin(), visited.end(), kLastCutScene) != visited.end();
}

} // namespace Screens
