// The first-aid kit shows its compartments from the start: before any piece is taken, every free
// cell of the board stands out of the kit by its outline, so a player sees where pieces go.
#include "ScenePixels.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "support/DevRouteTest.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Minigames;

namespace {

using FirstAidCellsShownTest = testsupport::DevRouteTest;

TEST_F(FirstAidCellsShownTest, EveryFreeCellIsOutlinedBeforeAPieceIsTaken)
{
    playpolish::GameScreenSize(*engine);
    auto core = Core::DynamicCast<CFirstAidFitPuzzleCore>(StartPuzzle("firstaidfitpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40); // the entry's fade
    RunUntil([&] { return !core->IsBusy(); }, 120);
    const State::FirstAidLevelState* level = core->GetLevelState();
    ASSERT_TRUE(level);
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("first-aid-cells")));
    // The cells' centres as the puzzle snaps pieces to them, on the screen.
    const float cell = CFirstAidFitPuzzleCore::kCellSize;
    const float left = 512 + level->originX - (level->columns - 1) * cell / 2;
    const float top = 384 + level->originY - level->rows * cell / 2 - 2;
    const auto light = [&](float x, float y, int w, int h) {
        return playpolish::MeanLight(
            *engine, [&] { RunFrames(1); }, static_cast<int>(x) - w / 2, static_cast<int>(y) - h / 2, w, h);
    };
    std::vector<std::string> unmarked;
    int free = 0;
    for (int c = 0; c < level->columns; ++c)
        for (int r = 0; r < level->rows; ++r) {
            if (level->cells[static_cast<size_t>(c * level->rows + r)] >= 0) continue;
            ++free;
            const float x = left + c * cell, y = top + r * cell;
            // The outline on the cell's left edge against the cell's inside.
            const float inside = light(x, y, 20, 20), edge = light(x - cell / 2, y, 2, 20);
            if (std::fabs(edge - inside) < 40)
                unmarked.push_back("cell " + std::to_string(c) + "," + std::to_string(r) + ": inside " +
                                   std::to_string(static_cast<int>(inside)) + ", edge " +
                                   std::to_string(static_cast<int>(edge)));
        }
    EXPECT_GT(free, 0);
    EXPECT_THAT(unmarked, testing::IsEmpty());
}

} // namespace
