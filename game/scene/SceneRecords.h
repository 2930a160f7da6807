#pragma once
// Reading the game data's scene definitions and the profile's object states without changing
// them: a lookup that inserted would make an object inactive and invisible in the saved game, and
// would add empty scenes to the game data.
#include "state/GameDataRecords.h"
#include "state/Records.h"
#include <string>

namespace ISpy {

// The saved state of an object; a missing one reads as inactive and invisible.
const State::ObjectState& ReadObjectState(const State::SceneState& scene, const std::string& name);
// The saved state of an object for writing, created (keyed by its name) when missing.
State::ObjectState& WriteObjectState(State::SceneState& scene, const std::string& name);
// The game data's definition of a scene; a missing one reads as an empty adventure scene.
const State::SceneDef& FindSceneDef(const std::string& sceneKey);

} // namespace ISpy
