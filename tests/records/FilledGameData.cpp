/*
 * Builds a whole game data by running the filler from the seed.
 */
#include "FilledSections.h"
#include "GameDataSamples.h"

using namespace State;

CGameData records_test::FilledGameData(int seed) { return testsupport::Filled<CGameData>(seed); }
