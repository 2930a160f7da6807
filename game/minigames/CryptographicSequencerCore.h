#pragma once
// The core of the radio signal: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CCryptographicSequencerCore : public TLevelCore<CryptographicSequencerLevelState> {
public:
    CCryptographicSequencerCore() : TLevelCore(&GameStateRecord::cryptographicsequenserLevels) {}
};
