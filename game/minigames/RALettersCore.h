#pragma once
// The core of the letter anagram: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CRALettersCore : public TLevelCore<RALettersLevelState> {
public:
    CRALettersCore() : TLevelCore(&GameStateRecord::ralettersLevels) {}
};
