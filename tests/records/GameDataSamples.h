#pragma once
// A filled game data and its comparison, compiled once each (FilledGameData.cpp, GameDataEqual.cpp):
// walking every section's records is what made the tests that use them slow to compile.
namespace State {
class CGameData;
}

namespace records_test {

// Every table filled (testsupport::Filled), from the seed.
State::CGameData FilledGameData(int seed = 1);
// RecordsEqual over the whole game data.
bool GameDataEqual(const State::CGameData& a, const State::CGameData& b);

} // namespace records_test
