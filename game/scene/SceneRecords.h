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

// The cursor shapes the pointer knows by itself; a scripted shape of any other name replaces the
// room's lamp light (or puts it out) and outlasts the shapes that hovering shows.
bool IsPlainCursorShape(const std::string& name);
// The scripted cursor shape the room was left with, empty when none. The saved room record has no
// field of its own for it (a new field would make every earlier save unreadable), so it is kept
// as an entry of the room's shown-backs map that no back can be named: "cursor:" and the shape.
// A room saved before the shape was kept reads it from its scripts: the shape of an event that
// hid its own object, which the record shows hidden.
std::string KeptCursorShape(const State::SceneState& scene, const State::SceneDef& definition);
// Keeps the shape as the room's scripted cursor (an empty one keeps none).
void KeepCursorShape(State::SceneState& scene, const std::string& shape);

} // namespace ISpy
