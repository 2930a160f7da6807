/*
 * Compares two whole game data objects through RecordsEqual.
 */
#include "GameDataSamples.h"
#include "state/GameData.h"
#include "state/RecordStream.h"

using namespace State;

bool records_test::GameDataEqual(const CGameData& a, const CGameData& b) { return RecordsEqual(a, b); }
