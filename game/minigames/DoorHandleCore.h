#pragma once
// The core of the door handle: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CDoorHandleCore : public TLevelCore<DoorHandleLevelState> {
public:
    CDoorHandleCore() : TLevelCore(&GameStateRecord::doorhandleLevels) {}
};
