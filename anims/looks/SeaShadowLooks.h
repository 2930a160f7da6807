#pragma once
// The main menu's water, 5 x 4 tiles that never move by themselves (their holders slide them one
// tile per loop, so the seam cannot be seen), and the fireplace's flickering shadow.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

constexpr LookRow WaterTile(float x, float y)
{
    return SpriteRow(TextureId::ui_mainmenu_water).At(x, y).Size(256, 256);
}
inline constexpr LookRow kSeaRows[] = {
    WaterTile(-384, -256), WaterTile(-384, -512),      WaterTile(-128, -512), WaterTile(128, -512),
    WaterTile(384, -512),  WaterTile(640, -512),       WaterTile(128, -256),  WaterTile(-128, -256),
    WaterTile(384, -256),  WaterTile(640, -256.0001f), WaterTile(-128, 0),    WaterTile(-384, 0),
    WaterTile(128, 0),     WaterTile(384, 0),          WaterTile(640, 0),     WaterTile(-128, 256),
    WaterTile(-384, 256),  WaterTile(128, 256),        WaterTile(384, 256),   WaterTile(640, 256),
};
inline constexpr Look kSeaLook = MakeLook(kSeaRows);

inline constexpr float kShadowKeys[] = {
    0, 1, 0.14f, 0.7f, 0.28f, 0.8f, 0.4f, 0.4f, 0.52f, 0.6f, 0.62f, 1, 0.72f, 0.8f, 0.86f, 1, 1, 1,
};
inline constexpr LookRow kShadowRows[] = {SpriteRow(TextureId::Insets_References_FCL_Fireplace_fire_shadow)
                                              .At(0, 0)
                                              .Size(448, 140)
                                              .Track(AlphaKeys(kShadowKeys))};
inline constexpr Look kShadowLook = MakeLook(kShadowRows, Timeline(0.8f, -1, kPlays));

} // namespace Anims
