#pragma once
// The core of the photo jigsaw: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CPhotoPuzzleCore : public TLevelCore<PhotoLevelState> {
public:
    CPhotoPuzzleCore() : TLevelCore(&GameStateRecord::photopuzzleLevels) {}
};
