#pragma once
// The core of the piano-key lock: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CPianoLockCore : public TLevelCore<PianoLevelState> {
public:
    CPianoLockCore() : TLevelCore(&GameStateRecord::pianolockpuzzleLevels) {}
};
