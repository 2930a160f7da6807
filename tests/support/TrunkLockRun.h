#pragma once
// The trunk lock opened through the developer route at the demo's level, where the top place (0)
// holds a plain coin and the place to its right (9) is the one free place.
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

namespace blindplay {

class TrunkLockRun : public testsupport::DevRouteTest {
protected:
    // Where place k of the ring is drawn.
    static Core::Vector2 Place(std::int32_t k)
    {
        return testsupport::kScreenCentre + Minigames::CTrunkLockPuzzleCore::PlacePosition(k);
    }
    // On the top coin's edge facing the free place: a click there takes that pair.
    static Core::Vector2 LeaningToTheFreePlace() { return Place(0) + (Place(9) - Place(0)) * 0.3f; }

    // The lock once its four coins have flown in and it opens for play.
    void Open()
    {
        core = Core::DynamicCast<Minigames::CTrunkLockPuzzleCore>(StartPuzzle("trunklockpuzzle-devdone-0"));
        ASSERT_TRUE(core);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 200));
        RunFrames(10);
    }

    Core::THolder<Minigames::CTrunkLockPuzzleCore> core;
};

} // namespace blindplay
