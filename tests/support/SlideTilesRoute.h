#pragma once
// The sliding tiles' demo level opened on the developer route, and the README's clicks played on it.
#include "game/minigames/SlidePuzzleCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"

#include <utility>

namespace blindplay {

class SlideTilesDevRouteTest : public testsupport::DevRouteTest {
protected:
    // The demo level, its tiles at rest.
    Core::THolder<Minigames::CSlidePuzzleCore> Open()
    {
        auto core = Core::DynamicCast<Minigames::CSlidePuzzleCore>(StartPuzzle("slidepuzzle-devdone-0"));
        if (core) RunUntil([&] { return !core->IsBusy(); }, 200);
        return core;
    }
    // The README's clicks by cell (column, row), `frames` apart: the right tile of the middle row,
    // then the top right, top middle, centre, bottom middle and bottom right.
    void PlayReadmeClicks(const Minigames::CSlidePuzzleCore& core, int frames)
    {
        const std::pair<int, int> clicks[] = {{2, 1}, {2, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}};
        for (auto [c, r] : clicks) {
            const Core::Vector2 at = testsupport::kScreenCentre + core.CellPosition(c, r);
            Click(at.x, at.y);
            RunFrames(frames);
        }
    }
};

} // namespace blindplay
