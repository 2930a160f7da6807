#pragma once
// Where a remark bubble stands while a puzzle is open: the bubble spans the screen's top, where the
// puzzle's Skip, Reset and Exit buttons stand, so it moves down below them and they stay in sight
// and take their clicks.
#include "core2/Component.h"
#include "core2/Rect.h"
#include "game/scene/ISpyScreen.h"
#include <optional>

namespace ISpy {

// The box round the open puzzle's Skip, Reset and Exit buttons; none without an open puzzle.
std::optional<Core::Rect> PuzzleBarBounds(const CISpyScreen& screen);

// Moves the bubble straight down until its top lies under the puzzle's buttons.
void KeepTipClearOfPuzzleBar(Core::CComponent& tip, const CISpyScreen& screen);

} // namespace ISpy
