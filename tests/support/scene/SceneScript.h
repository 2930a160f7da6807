#pragma once
// Script actions for the events the scene-play tests enter (see SceneScenario::Event).
#include "state/GameDataRecords.h"
#include <string>

namespace testsupport::scene {

// One action of an event: its kind, the name it acts on, its flag and its number.
State::GroupItem Action(int kind, const std::string& name = "", bool value = false, int number = 0);

} // namespace testsupport::scene
