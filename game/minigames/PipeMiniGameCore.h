#pragma once
// The core of the pipes and valves: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CPipeMiniGameCore : public TLevelCore<PipeMiniGameLevelState> {
public:
    CPipeMiniGameCore() : TLevelCore(&GameStateRecord::pipespuzzleLevels) {}
};
