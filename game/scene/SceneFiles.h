#pragma once
// Where a scene's files lie, and whether a scene can be played at all: the way out of a scene that
// cannot be read depends on whether the map still offers a room that can.
#include "state/ProfileManager.h"
#include <cstdint>
#include <string>

namespace ISpy {

// ".\Scenes\<key>\<key><suffix>", as the content resolver reads it.
std::string ScenePath(const std::string& key, const char* suffix);
// True when the scene file of that key reads into layers; silent either way.
bool SceneReadable(const std::string& key);
// True when the chapter's map shows an open room whose scene reads.
bool MapOffersReadableRoom(const State::ProfileRecord& profile, std::int32_t chapter);

} // namespace ISpy
