#pragma once
// The counterfeit puzzle's layout: the common frame, then the table picture.
#include "anims/looks/MinigameFrameLooks.h"
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

inline constexpr LookRow kFindTheCounterfeitLayoutRows[] = {
    kPuzzleFrameRow,
    SpriteRow(TextureId::Minigames_FindTheCounterfeit_ftcBack).Size(710, 534),
};
inline constexpr Look kFindTheCounterfeitLayoutLook = MakeLook(kFindTheCounterfeitLayoutRows);

} // namespace Anims
