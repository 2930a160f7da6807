#pragma once
// The puzzles played by dragging a piece, each with the start text that opens it on the developer
// route and one drag that moves a piece of its dealt board: where the drag is pressed and where it
// is let go.
//
//   const testsupport::DragEnds ends = testsupport::puzzledrags::kShips.ends(*core);
#include "core2/Vector2.h"
#include "game/minigames/MiniGameCoreBase.h"

#include <utility>

namespace testsupport {

// Where a drag is pressed and where it is let go, on the screen.
using DragEnds = std::pair<Core::Vector2, Core::Vector2>;

struct PuzzleDrag {
    const char* name;      // names the case: "Ships"
    const char* startText; // "rushhourpuzzle-devdone-0"
    DragEnds (*ends)(Minigames::CMiniGameCoreBase& core);
    const char* heldItem = nullptr; // the item in hand the puzzle is played with
    bool drawsPixels = false;       // a press takes a piece only where it is opaque
};

namespace puzzledrags {

extern const PuzzleDrag kFirstAid;
extern const PuzzleDrag kRadio;
extern const PuzzleDrag kCoinRow;
extern const PuzzleDrag kShips;
extern const PuzzleDrag kPhoto;
extern const PuzzleDrag kMatches;
extern const PuzzleDrag kCounterfeit;
extern const PuzzleDrag kTrunkLock;
extern const PuzzleDrag kDoorHandle;
extern const PuzzleDrag kLetters;
extern const PuzzleDrag kMailRack;

} // namespace puzzledrags

} // namespace testsupport
