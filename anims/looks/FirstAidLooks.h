#pragma once
// The first-aid puzzle's looks: per piece its picture and the two fit overlays ("mask" when it fits,
// "maskW" when it does not), every look's origin on the centre of the piece's top-left cell; the
// kit frame and the board grid. A piece's picture covers the box of its cells (117 px each) but for
// 3 px along its sides, so that a placed piece fills the cells it takes up to the kit's cell lines,
// and the tallest loose piece still finds room beside the kit.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

namespace firstaid {

constexpr LookRow Picture(TextureId id, float x, float y, float w, float h, float angle = 0)
{
    return SpriteRow(id).At(x, y).Size(w, h).Angle(angle);
}

// Pieces 1 and 4 share their overlays; piece 2 has piece 3's turned a quarter.
inline constexpr float kQuarterTurn = 1.570796f;

} // namespace firstaid

#define QUENLITH_FIRST_AID_LOOK(Name, Texture, X, Y, W, H, ...) \
    inline constexpr LookRow k##Name##Rows[] = { \
        firstaid::Picture(TextureId::Minigames_FirstAidFitPuzzle_##Texture, X, Y, W, H, ##__VA_ARGS__)}; \
    inline constexpr Look k##Name##Look = MakeLook(k##Name##Rows);

QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe0, FirstAidFitPipes_FirstAidFitPipe0, 175.5f, 58.5f, 462, 228)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe0mask, FirstAidFitPipes_pipe0mask, 174, 56, 470, 238)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe0maskW, FirstAidFitPipes_pipe0maskW, 174, 56, 470, 238)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe1, FirstAidFitPipes_FirstAidFitPipe1, 0, 0, 111, 111)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe1mask, FirstAidFitPipes_pipe1mask, 0, 0, 120, 120)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe1maskW, FirstAidFitPipes_pipe1maskW, 0, 0, 120, 120)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe2, FirstAidFitPipes_FirstAidFitPipe2, 58.5f, 117, 228, 345)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe2mask, FirstAidFitPipes_pipe3mask, 57, 113, 354, 238, firstaid::kQuarterTurn)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe2maskW, FirstAidFitPipes_pipe3maskW, 57, 113, 354, 238, firstaid::kQuarterTurn)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe3, FirstAidFitPipes_FirstAidFitPipe3, 117, 58.5f, 345, 228)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe3mask, FirstAidFitPipes_pipe3mask, 114, 57, 354, 238)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe3maskW, FirstAidFitPipes_pipe3maskW, 114, 57, 354, 238)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe4, FirstAidFitPipes_FirstAidFitPipe4, 0, 0, 111, 111)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe5, FirstAidFitPipes_FirstAidFitPipe5, 58.5f, 0, 228, 111)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe5mask, FirstAidFitPipes_pipe5mask, 55, 0, 234, 120)
QUENLITH_FIRST_AID_LOOK(FirstAidFitPipe5maskW, FirstAidFitPipes_pipe5maskW, 55, 0, 236, 120)
QUENLITH_FIRST_AID_LOOK(FirstAidFrame, FirstAidFrame, 0, 0, 1024, 768)
QUENLITH_FIRST_AID_LOOK(FAFPGrid, FirstAidGrid, 0, 0, 584, 470)

#undef QUENLITH_FIRST_AID_LOOK

} // namespace Anims
