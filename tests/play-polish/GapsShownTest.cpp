// Where a piece must go shows by sight from the start: the matches' board marks the figure's
// missing side with a groove, and every first-aid piece fills its cells to their corners, so the
// one cell left free in the kit is the one that looks free.
#include "FirstAidKit.h"
#include "PuzzleSight.h"
#include "game/minigames/MatchstickPuzzleCore.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

using namespace Minigames;

namespace {

using GapsShownTest = playpolish::PuzzleSightTest;

TEST_F(GapsShownTest, TheMatchesBoardMarksTheFiguresMissingSide)
{
    auto core = OpenSettled<CMatchstickPuzzleCore>("matchstickpuzzle-devdone-0", "matches-gap");
    ASSERT_TRUE(core);
    // The right square's right side: the vertical slot in the last column of the middle row.
    ASSERT_GT(core->SlotPositions()[1].size(), 7u);
    const Core::Vector2 gap = core->SlotPositions()[1][7] + Core::Vector2{512, 384};
    const playpolish::Frame frame = Shown();
    ASSERT_FALSE(frame.pixels.empty());
    const auto light = [&](float x, float y) {
        return frame.MeanLight(static_cast<int>(x) - 2, static_cast<int>(y) - 20, 4, 40);
    };
    const float groove = light(gap.x, gap.y), board = light(gap.x + 40, gap.y);
    EXPECT_GT(std::fabs(board - groove), 25) << "groove " << groove << ", board " << board;
}

TEST_F(GapsShownTest, FirstAidPiecesFillTheirCellsToTheCorners)
{
    auto core = OpenSettled<CFirstAidFitPuzzleCore>("firstaidfitpuzzle-devdone-0", "first-aid-pieces");
    ASSERT_TRUE(core);
    const State::FirstAidLevelState* level = core->GetLevelState();
    ASSERT_TRUE(level);
    const playpolish::Frame frame = Shown();
    ASSERT_FALSE(frame.pixels.empty());
    const float cell = CFirstAidFitPuzzleCore::kCellSize;
    // A corner of a cell, well inside it and clear of the lines round it.
    constexpr float kIn = 45;
    const auto corner = [&](int c, int r, int which) {
        const Core::Vector2 centre = playpolish::FirstAidCellCentre(*level, c, r);
        const float x = centre.x + ((which & 1) ? kIn - cell / 2 : cell / 2 - kIn - 8);
        const float y = centre.y + ((which & 2) ? kIn - cell / 2 : cell / 2 - kIn - 8);
        return frame.MeanLight(static_cast<int>(x), static_cast<int>(y), 8, 8);
    };
    int freeColumn = -1, freeRow = -1;
    for (int c = 0; c < level->columns; ++c)
        for (int r = 0; r < level->rows; ++r)
            if (playpolish::FirstAidCellOwner(*level, c, r) == -1) freeColumn = c, freeRow = r;
    ASSERT_GE(freeColumn, 0);
    std::vector<std::string> looksFree;
    for (int c = 0; c < level->columns; ++c)
        for (int r = 0; r < level->rows; ++r) {
            const std::int32_t owner = playpolish::FirstAidCellOwner(*level, c, r);
            if (owner < 0 || owner == 99) continue; // free, or no compartment
            for (int which = 0; which < 4; ++which) {
                const float filled = corner(c, r, which), free = corner(freeColumn, freeRow, which);
                if (std::fabs(filled - free) < 25)
                    looksFree.push_back("cell " + std::to_string(c) + "," + std::to_string(r) + " corner " +
                                        std::to_string(which) + ": " + std::to_string(static_cast<int>(filled)) +
                                        " against the free cell's " + std::to_string(static_cast<int>(free)));
            }
        }
    EXPECT_THAT(looksFree, testing::IsEmpty());
}

} // namespace
