#pragma once
// The core of dividing the wine: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CDivideWineCore : public TLevelCore<DivideWineLevelState> {
public:
    CDivideWineCore() : TLevelCore(&GameStateRecord::dividewineLevels) {}
};
