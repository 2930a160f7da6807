#pragma once
// The first-aid kit's cells on the screen, as the puzzle snaps pieces to them.
#include "game/minigames/FirstAidFitPuzzleCore.h"

namespace playpolish {

// The centre of the kit's cell (column, row) on the program's 1024 x 768 screen.
inline Core::Vector2 FirstAidCellCentre(const State::FirstAidLevelState& level, int column, int row)
{
    const float cell = Minigames::CFirstAidFitPuzzleCore::kCellSize;
    const float left = 512 + level.originX - (level.columns - 1) * cell / 2;
    const float top = 384 + level.originY - level.rows * cell / 2 - 2;
    return {left + column * cell, top + row * cell};
}

// What lies in the cell: a piece's index, -1 when free, 99 where the kit has no compartment.
inline std::int32_t FirstAidCellOwner(const State::FirstAidLevelState& level, int column, int row)
{
    return level.cells[static_cast<size_t>(column * level.rows + row)];
}

} // namespace playpolish
