#pragma once
// The core of the hat fishing: one throw, no levels and no state of its own in the profile.
#include "game/minigames/MiniGameCoreBase.h"

class CHatFishingCore : public CMiniGameCoreBase {
public:
    void Activate() override
    {
        levelIndex = Record(CurrentKey()).level;
        CMiniGameCoreBase::Activate();
    }
};
