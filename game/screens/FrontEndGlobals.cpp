/*
 * Keeps the name of the cut scene to play next and a record of begun cut scenes, held in the
 * profile's visitedLocations among the room names. Beginning a cut scene adds its name, ending it
 * takes the name out unless it is the game's ending, and OwedCutScene reads what is left.
 */
#include "game/screens/FrontEndGlobals.h"
#include "state/Records.h"
#include "core2/KeyedMap.h"
#include "game/scene/SceneRecords.h"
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

namespace {

// Cut scenes are named so; the visited places are rooms.
bool IsCutSceneName(const std::string& name) { return name.rfind("CutScene", 0) == 0; }

} // namespace

void NoteCutSceneBegun(State::ProfileRecord& profile, const std::string& name)
{
    auto& visited = profile.visitedLocations;
    if (IsCutSceneName(name) && std::find(visited.begin(), visited.end(), name) == visited.end())
        visited.push_back(name);
}

void NoteCutSceneEnded(State::ProfileRecord& profile, const std::string& name)
{
    if (EndsTheGame(name)) return;
    auto& visited = profile.visitedLocations;
    // A name that is not in the list changes nothing, so a room reached without a cut scene may
    // call this too.
    visited.erase(std::remove(visited.begin(), visited.end(), name), visited.end());
}

std::optional<std::string> OwedCutScene(const State::ProfileRecord& profile)
{
    if (profile.gameCompleted) return std::nullopt;
    const auto& visited = profile.visitedLocations;
    const auto begun = std::find_if(visited.begin(), visited.end(), IsCutSceneName);
    if (begun == visited.end()) return std::nullopt;
    return *begun;
}

std::optional<std::string> BeginOpeningCutScene(State::ProfileRecord& profile)
{
    // Location "Steambaths" in chapter 2 gives the key "Steambaths_2".
    const std::string key = profile.location + "_" + std::to_string(profile.chapter);
    const State::SceneDef& def = ISpy::FindSceneDef(key);
    State::SceneState& state = Core::InsertKeyed(profile.scenes, key);
    if (def.kind != 0 || def.nextName.empty() || state.visited != 0) return std::nullopt;
    // Set before the cut scene plays, so a second entry returns nullopt; the note made next is
    // what brings an interrupted one back.
    state.visited = 1;
    NoteCutSceneBegun(profile, def.nextName);
    CurrentCutSceneName() = def.nextName;
    return def.nextName;
}

} // namespace Screens
