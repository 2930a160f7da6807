#pragma once
// The core of the sliding tiles: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CSlidePuzzleCore : public TLevelCore<SlidePuzzleLevelState> {
public:
    CSlidePuzzleCore() : TLevelCore(&GameStateRecord::slidepuzzleLevels) {}
};
