#pragma once
// The core of the first-aid fit: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CFirstAidFitPuzzleCore : public TLevelCore<FirstAidLevelState> {
public:
    CFirstAidFitPuzzleCore() : TLevelCore(&GameStateRecord::firstaidfitpuzzleLevels) {}
};
