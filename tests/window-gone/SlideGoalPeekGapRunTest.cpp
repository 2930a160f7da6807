// The sliding tiles' whole picture, shown full size over the board while the pointer rests on the
// small one: its gap, the bottom right cell, shows open as the solved picture has it, never the
// board's own tile that stands in that cell after a slide.
#include "game/minigames/SlidePuzzleCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

using Minigames::CSlidePuzzleCore;

namespace {

class SlideGoalPeekGapRunTest : public testsupport::DevRouteTest {};

TEST_F(SlideGoalPeekGapRunTest, TheGapCellShowsNoBoardTile)
{
    Core::THolder<CSlidePuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "slidepuzzle-devdone-1", 60));
    // The tile above the gap slides down into it: a board tile now stands in the picture's gap cell.
    ASSERT_EQ(core->HoleColumn(), 2);
    const Core::Vector2 above = testsupport::kScreenCentre + core->CellPosition(2, 1);
    Click(above.x, above.y);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy() && core->HoleColumn() == 2; }, 100));
    const auto& inGap = core->Pieces()[2][2];
    ASSERT_TRUE(inGap);
    ASSERT_GT(inGap->GetWorldAlpha(), 0.0f) << "no tile slid into the gap cell";
    // The pointer on the small picture: the whole picture shows over the board.
    const Core::Rect small = core->GoalPicture()->GetBounds();
    Pointer((small.left + small.right) / 2, small.bottom - 4, 3);
    ASSERT_TRUE(core->GoalPeek()->IsVisible()) << "the whole picture does not show";
    EXPECT_FALSE(inGap->IsVisible()) << "the board's tile shows in the whole picture's gap";
    // The pointer away: the board as it stands again.
    Pointer(900, 700, 3);
    EXPECT_FALSE(core->GoalPeek()->IsVisible());
    EXPECT_TRUE(inGap->IsVisible());
}

} // namespace
