#pragma once
// The core of the trunk lock: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CTrunkLockPuzzleCore : public TLevelCore<TrunkLockPuzzleLevelState> {
public:
    CTrunkLockPuzzleCore() : TLevelCore(&GameStateRecord::trunklockpuzzleLevels) {}
};
