#pragma once
// The core of the matchstick puzzle: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CMatchstickPuzzleCore : public TLevelCore<MatchstickLevelState> {
public:
    CMatchstickPuzzleCore() : TLevelCore(&GameStateRecord::matchstickpuzzleLevels) {}
};
