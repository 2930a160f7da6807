#pragma once
// The core of the rush-hour blocks: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CRushHourCore : public TLevelCore<RushHourLevelState> {
public:
    CRushHourCore() : TLevelCore(&GameStateRecord::rushhourpuzzleLevels) {}
};
