#pragma once
// Where a remark bubble stands while a puzzle is open on a screen without an inventory row: the
// bubble spans the screen's top, where the puzzle's Skip, Reset and Exit buttons stand, so it moves
// down to the screen's foot, under the board, and the buttons and the pieces stay in sight and take
// their clicks.
#include "core2/Component.h"
#include "core2/Rect.h"
#include "game/scene/ISpyScreen.h"
#include <optional>

namespace ISpy {

// The box round the open puzzle's Skip, Reset and Exit buttons; none without an open puzzle.
std::optional<Core::Rect> PuzzleBarBounds(const CISpyScreen& screen);

// While the open puzzle's buttons have not come yet and the board keeps loose pieces at the
// screen's foot, the bubble moves up to end over the board's top: the entry line, read before the
// buttons, then hides none of them. True when it moved.
bool RaiseTipOverLoosePieces(Core::CComponent& tip, const CISpyScreen& screen);

// While the open puzzle is played and its board names a band free of pieces, the bubble stands
// there, its middle on the band's. True when it moved.
bool PutTipInPuzzleFreeBand(Core::CComponent& tip, const CISpyScreen& screen);

// Moves the bubble straight down to the screen's foot when it would lie over the puzzle's buttons.
void KeepTipClearOfPuzzleBar(Core::CComponent& tip, const CISpyScreen& screen);

} // namespace ISpy
