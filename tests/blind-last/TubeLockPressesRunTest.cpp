// The tube lock answers the presses a player reads its line for: a press on the tube's own top or
// bottom end turns it as its strips do, and Reset deals a board that differs from the one shown.
#include "core2/Component.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/BoardLooks.h"
#include "TubeLockRun.h"
#include "support/PartRunKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Minigames;

namespace {

class TubeLockPressesRunTest : public blindlast::TubeLockRun {
protected:
    // The demo's level 0 (tubes 0 to 3 on side 1, tube 4 on side 2), settled for play.
    Core::THolder<CTubePuzzleCore> OpenLevel0()
    {
        auto core = Core::DynamicCast<CTubePuzzleCore>(StartPuzzle("tubepuzzle-devdone-0"));
        if (!core) return nullptr;
        RunFrames(40);
        if (core->IsBusy() || core->ColumnRows() != std::vector<std::int32_t>{1, 1, 1, 1, 2}) return nullptr;
        return core;
    }
    // The share of the board's pixels the next frame draws otherwise than `before`.
    int PixelsChanged(CTubePuzzleCore& core, const testsupport::FrameColours& before)
    {
        const testsupport::FrameColours after(*engine, [&] { RunFrames(1); });
        int changed = 0;
        for (int tube = 0; tube < CTubePuzzleCore::kColumns; ++tube) {
            const auto side = Shown(core.TubeBoard()->GetSides(), tube, "");
            if (!side) continue;
            const Core::Rect b = side->GetBounds();
            for (int y = static_cast<int>(b.top); y < static_cast<int>(b.bottom); y += 3)
                for (int x = static_cast<int>(b.left); x < static_cast<int>(b.right); x += 3)
                    changed += after.At(x, y).Apart(before.At(x, y)) > 30;
        }
        return changed;
    }
};

// A press on the top end of the tube's own picture turns it back a side, on its bottom end forward,
// and the board on the screen shows it.
TEST_F(TubeLockPressesRunTest, TheTubesOwnEndsTakeThePress)
{
    const auto core = OpenLevel0();
    ASSERT_TRUE(core);
    struct End {
        const char* name;
        float at;          // down the tube's picture, from its top (0) to its bottom (1)
        std::int32_t side; // the 4th tube's side after the press, from side 1
    };
    for (const End end : {End{"top", 0.1f, 0}, End{"bottom", 0.9f, 1}}) {
        SCOPED_TRACE(end.name);
        const auto side = Shown(core->TubeBoard()->GetSides(), 3, "");
        ASSERT_TRUE(side);
        const Core::Rect b = side->GetBounds();
        const Core::Vector2 point{(b.left + b.right) / 2, b.top + (b.bottom - b.top) * end.at};
        // It is the tube itself that is pressed, not a strip beside it.
        const auto upper = Shown(core->TubeBoard()->GetUpperSides(), 3, "u");
        const auto lower = Shown(core->TubeBoard()->GetLowerSides(), 3, "d");
        ASSERT_FALSE(upper && upper->HitTest(point));
        ASSERT_FALSE(lower && lower->HitTest(point));
        const testsupport::FrameColours before(*engine, [&] { RunFrames(1); });
        Click(point.x, point.y);
        RunFrames(6);
        EXPECT_EQ(core->ColumnRows()[3], end.side) << "a press on the tube's " << end.name << " did nothing";
        EXPECT_GT(PixelsChanged(*core, before), 50) << "the board shows no turn";
    }
}

// Reset deals a board other than the one shown, even when the generator would deal that very board
// again (as the first Reset after a start dealt the first visit's board).
TEST_F(TubeLockPressesRunTest, ResetDealsAnotherBoard)
{
    const auto core = OpenLevel0();
    ASSERT_TRUE(core);
    for (const unsigned seed : {1u, 7u, 12345u}) {
        SCOPED_TRACE(seed);
        // The board the generator's next deal gives is the one on show.
        SeedGameRand(seed);
        core->Shuffle();
        core->RefreshBoard();
        RunFrames(2);
        const std::vector<std::int32_t> shown = core->ColumnRows();
        SeedGameRand(seed);
        ASSERT_TRUE(core->ResetButton() && core->ResetButton()->IsEnabled());
        const testsupport::FrameColours before(*engine, [&] { RunFrames(1); });
        const Core::Vector2 reset = testsupport::Middle(*core->ResetButton());
        Click(reset.x, reset.y);
        RunFrames(6);
        EXPECT_NE(core->ColumnRows(), shown) << "Reset dealt the board that was shown";
        EXPECT_GT(PixelsChanged(*core, before), 50) << "Reset changed nothing on the screen";
    }
}

} // namespace
