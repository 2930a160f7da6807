#pragma once
// The parts of an open puzzle that a player must see or aim at, as its core tracks them: coins and
// the coin row's free places, tiles, sticks, cards, valves, wheels, screws and their holes, pans,
// the cup, the signal screen, the hat and its aiming cross. Each is listed with where it is aimed at, so that the pixel check can
// ask whether it shows there (nothing opaque over it but its own parts).
//
//   testsupport::PixelCheck check(*engine, quads);
//   EXPECT_THAT(testsupport::CheckPuzzleParts(check, *core), testing::IsEmpty());
#include "core2/Component.h"
#include "core2/Holder.h"
#include "core2/Vector2.h"
#include "game/minigames/MiniGameCoreBase.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class PixelCheck;

struct PuzzlePart {
    std::string name; // "coin 3", "left pan", "hole 2"
    Core::THolder<Core::CComponent> part;
    // The points where it is aimed at or must be seen; empty: its own hit test.
    std::function<bool(const Core::Vector2&)> hits;
};

// The tracked parts of the puzzle shown now (hidden ones and pieces under others of a stack left
// out); empty for a core it does not know.
std::vector<PuzzlePart> PuzzleParts(Minigames::CMiniGameCoreBase& core);

// The middle of the part of that name on the screen; a failure, and a point off the screen, when
// there is none.
Core::Vector2 PartCentre(Minigames::CMiniGameCoreBase& core, const std::string& name);

// PixelCheck::CheckVisible over every part PuzzleParts lists; the faults, each naming the puzzle's key.
std::vector<std::string> CheckPuzzleParts(PixelCheck& check, Minigames::CMiniGameCoreBase& core);

} // namespace testsupport
