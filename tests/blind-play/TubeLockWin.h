#pragma once
// The demo's tube lock opened by its developer route and won by its last press, the one its recorded
// moves (tools/content/demo/tubepuzzle-level0-moves.txt) end with: "4 u", the last tube's upper strip.
#include "game/minigames/TubePuzzleCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

namespace blindplay {

class TubeLockWinRun : public testsupport::DevRouteTest {
protected:
    // The lock once its win's words have grown to full size; null (and a failure) when it did not open.
    Core::THolder<Minigames::CTubePuzzleCore> WinTubeLock()
    {
        using Minigames::CTubePuzzleCore;
        auto core = Core::DynamicCast<CTubePuzzleCore>(StartPuzzle("tubepuzzle-devdone-0"));
        if (!core) {
            ADD_FAILURE() << "the tube lock did not open";
            return nullptr;
        }
        const auto& strips = core->TubeBoard()->GetUpperSides();
        const auto strip = strips.find(CTubePuzzleCore::CellName(core->ColumnRows()[4], 4, "u"));
        if (strip == strips.end()) {
            ADD_FAILURE() << "no upper strip on the last tube";
            return nullptr;
        }
        const Core::Rect s = strip->second->GetBounds();
        Click((s.left + s.right) / 2, (s.top + s.bottom) / 2);
        RunFrames(20);
        return core;
    }
};

} // namespace blindplay
