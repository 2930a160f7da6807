#pragma once
// The core of the tube puzzle: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CTubePuzzleCore : public TLevelCore<TubePuzzleLevelState> {
public:
    CTubePuzzleCore() : TLevelCore(&GameStateRecord::tubepuzzleLevels) {}
};
