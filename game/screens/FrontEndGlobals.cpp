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

bool EndsTheGame(const std::string& cutScene) { return cutScene == "CutScene0607"; }

void NoteCutSceneBegun(State::ProfileRecord& profile, const std::string& name)
{
    auto& visited = profile.visitedLocations;
    if (EndsTheGame(name) && std::find(visited.begin(), visited.end(), name) == visited.end()) visited.push_back(name);
}

std::optional<std::string> OwedEnding(const State::ProfileRecord& profile)
{
    if (profile.gameCompleted) return std::nullopt;
    const auto& visited = profile.visitedLocations;
    const auto begun = std::find_if(visited.begin(), visited.end(), EndsTheGame);
    if (begun == visited.end()) return std::nullopt;
    return *begun;
}

} // namespace Screens
