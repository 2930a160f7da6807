#pragma once
// The counterfeit puzzle's layout: the common frame, then the table picture.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

class CMinigamesAnim;

inline constexpr LookRow kFindTheCounterfeitLayoutRows[] = {
    ObjectRow(&ChildOf<CMinigamesAnim>).Named(L"MinigamesAnim").Layer(800),
    SpriteRow(TextureId::Minigames_FindTheCounterfeit_ftcBack).Size(710, 534),
};
inline constexpr Look kFindTheCounterfeitLayoutLook = MakeLook(kFindTheCounterfeitLayoutRows);

} // namespace Anims
