#pragma once
// The core of the coin puzzle: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CCoinPuzzleCore : public TLevelCore<CoinPuzzleLevelState> {
public:
    CCoinPuzzleCore() : TLevelCore(&GameStateRecord::coinpuzzleLevels) {}
};
