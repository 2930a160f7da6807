#pragma once
// The core of finding the counterfeit: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CFindTheCounterfeitCore : public TLevelCore<FindTheCounterfeitLevelState> {
public:
    CFindTheCounterfeitCore() : TLevelCore(&GameStateRecord::findthecounterfeitLevels) {}
};
