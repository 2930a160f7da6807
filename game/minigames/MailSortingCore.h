#pragma once
// The core of the mail sorting: reads its level record and runs the common frame.
#include "game/minigames/LevelCore.h"

class CMailSortingCore : public TLevelCore<MailSortingLevelState> {
public:
    CMailSortingCore() : TLevelCore(&GameStateRecord::mailsortingLevels) {}
};
