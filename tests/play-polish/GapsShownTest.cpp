// Where a piece must go shows by sight from the start: the matches' board marks the figure's
// missing side with a groove, and every first-aid piece fills its cells to their corners, so the
// one cell left free in the kit is the one that looks free.
#include "ScenePixels.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "support/DevRouteTest.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

using namespace Minigames;

namespace {

using GapsShownTest = testsupport::DevRouteTest;

TEST_F(GapsShownTest, TheMatchesBoardMarksTheFiguresMissingSide)
{
    playpolish::GameScreenSize(*engine);
    auto core = Core::DynamicCast<CMatchstickPuzzleCore>(StartPuzzle("matchstickpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40); // the entry's fade
    RunUntil([&] { return !core->IsBusy(); }, 120);
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("matches-gap")));
    // The right square's right side: the vertical slot in the last column of the middle row.
    ASSERT_GT(core->slotPositions[1].size(), 7u);
    const Core::Vector2 gap = core->slotPositions[1][7] + Core::Vector2{512, 384};
    const auto light = [&](float x, float y) {
        return playpolish::MeanLight(
            *engine, [&] { RunFrames(1); }, static_cast<int>(x) - 2, static_cast<int>(y) - 20, 4, 40);
    };
    const float groove = light(gap.x, gap.y), board = light(gap.x + 40, gap.y);
    EXPECT_GT(std::fabs(board - groove), 25) << "groove " << groove << ", board " << board;
}

TEST_F(GapsShownTest, FirstAidPiecesFillTheirCellsToTheCorners)
{
    playpolish::GameScreenSize(*engine);
    auto core = Core::DynamicCast<CFirstAidFitPuzzleCore>(StartPuzzle("firstaidfitpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40); // the entry's fade
    RunUntil([&] { return !core->IsBusy(); }, 120);
    const State::FirstAidLevelState* level = core->GetLevelState();
    ASSERT_TRUE(level);
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("first-aid-pieces")));
    const float cell = CFirstAidFitPuzzleCore::kCellSize;
    const float left = 512 + level->originX - (level->columns - 1) * cell / 2;
    const float top = 384 + level->originY - level->rows * cell / 2 - 2;
    // A corner of a cell, well inside it and clear of the lines round it.
    constexpr float kIn = 45;
    const auto corner = [&](int c, int r, int which) {
        const float x = left + c * cell + ((which & 1) ? kIn - cell / 2 : cell / 2 - kIn - 8);
        const float y = top + r * cell + ((which & 2) ? kIn - cell / 2 : cell / 2 - kIn - 8);
        return playpolish::MeanLight(
            *engine, [&] { RunFrames(1); }, static_cast<int>(x), static_cast<int>(y), 8, 8);
    };
    int freeColumn = -1, freeRow = -1;
    for (int c = 0; c < level->columns; ++c)
        for (int r = 0; r < level->rows; ++r)
            if (level->cells[static_cast<size_t>(c * level->rows + r)] == -1) freeColumn = c, freeRow = r;
    ASSERT_GE(freeColumn, 0);
    std::vector<std::string> looksFree;
    for (int c = 0; c < level->columns; ++c)
        for (int r = 0; r < level->rows; ++r) {
            const std::int32_t owner = level->cells[static_cast<size_t>(c * level->rows + r)];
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
