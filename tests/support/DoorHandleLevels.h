#pragma once
// The door handle's demo level as a test starts it: the board's holes and its screws in them.
#include "state/ProfileManager.h"
#include "state/Records.h"

#include <cstdint>

namespace testsupport {

// The places of the door plate's six holes, the board on the screen's centre.
inline constexpr int kDoorHoles[6][2] = {{-194, -167}, {-70, -212}, {51, -173}, {-193, 168}, {-68, 215}, {51, 175}};

// Every screw in its own hole, in the state given (1: set, not yet tightened; 2: tightened).
inline State::DoorHandleLevelState ScrewsInTheirHoles(std::int32_t state = 1)
{
    State::DoorHandleLevelState level;
    for (int i = 0; i < 6; ++i)
        level.screws.push_back({.state = state, .hole = i, .x = kDoorHoles[i][0], .y = kDoorHoles[i][1]});
    return level;
}

// The player's door handle as the first visit leaves it: every screw set, not yet tightened.
inline void SaveScrewsSetInTheirHoles()
{
    State::CProfileManager::Instance().GetCurrentProfile().gameState.doorhandleLevels = {ScrewsInTheirHoles()};
}

} // namespace testsupport
