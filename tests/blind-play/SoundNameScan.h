#pragma once
// The sound names the program and its game data can play, found where they are written, so that a
// test can hold each against the sounds the demo content makes.
//
// In the program's source a sound name is a narrow string literal
// - passed first to a Play... or Stop... call (PlaySoundByName("Hint used", ...), a local Play("...")),
//   unless it is only the start of a name ("ambient/" + name: the rest comes from the game data);
// - given to a variable or member whose name says it holds a sound (one with Sound, Loop, Cue, Alarm,
//   Ambient or Track in it): kMoveSound[] = "...", m_overSound = "...";
// - in a table so named: every entry of a flat table, or, in a table of records, the record's field
//   whose name says sound ({"CutScene0302", "ambient/157_2"} under a field `sound`).
#include "state/GameData.h"
#include <filesystem>
#include <string>
#include <vector>

namespace blindplay {

struct SoundName {
    std::string name;
    std::string where; // the file, or the game-data scene, that names it
};

// The sound names of one source file's text.
std::vector<SoundName> SoundNamesInSource(const std::string& text, const std::string& where);
// The sound names of every .cpp and .h file under the folders.
std::vector<SoundName> SoundNamesInTree(const std::filesystem::path& root, const std::vector<std::string>& folders);
// The sound names of the game data: the scenes' ambience ("ambient/" + name), and the room
// scripts' sounds played, stopped and ambience set.
std::vector<SoundName> SoundNamesInGameData(const State::CGameData& data);

} // namespace blindplay
