// The first-aid kit shows its compartments from the start: before any piece is taken, every free
// cell of the board stands out of the kit by its outline, so a player sees where pieces go.
#include "FirstAidKit.h"
#include "PuzzleSight.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Minigames;

namespace {

using FirstAidCellsShownTest = playpolish::PuzzleSightTest;

TEST_F(FirstAidCellsShownTest, EveryFreeCellIsOutlinedBeforeAPieceIsTaken)
{
    auto core = OpenSettled<CFirstAidFitPuzzleCore>("firstaidfitpuzzle-devdone-0", "first-aid-cells");
    ASSERT_TRUE(core);
    const State::FirstAidLevelState* level = core->GetLevelState();
    ASSERT_TRUE(level);
    const playpolish::Frame frame = Shown();
    ASSERT_FALSE(frame.pixels.empty());
    const float cell = CFirstAidFitPuzzleCore::kCellSize;
    const auto light = [&](float x, float y, int w, int h) {
        return frame.MeanLight(static_cast<int>(x) - w / 2, static_cast<int>(y) - h / 2, w, h);
    };
    std::vector<std::string> unmarked;
    int free = 0;
    for (int c = 0; c < level->columns; ++c)
        for (int r = 0; r < level->rows; ++r) {
            if (playpolish::FirstAidCellOwner(*level, c, r) >= 0) continue;
            ++free;
            const Core::Vector2 centre = playpolish::FirstAidCellCentre(*level, c, r);
            // The outline on the cell's left edge against the cell's inside.
            const float inside = light(centre.x, centre.y, 20, 20), edge = light(centre.x - cell / 2, centre.y, 2, 20);
            if (std::fabs(edge - inside) < 40)
                unmarked.push_back("cell " + std::to_string(c) + "," + std::to_string(r) + ": inside " +
                                   std::to_string(static_cast<int>(inside)) + ", edge " +
                                   std::to_string(static_cast<int>(edge)));
        }
    EXPECT_GT(free, 0);
    EXPECT_THAT(unmarked, testing::IsEmpty());
}

} // namespace
