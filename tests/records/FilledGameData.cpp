#include "FilledSections.h"
#include "GameDataSamples.h"

CGameData records_test::FilledGameData(int seed)
{
    return testsupport::Filled<CGameData>(seed);
}
