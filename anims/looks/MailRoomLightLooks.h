#pragma once
// Looks of the mail room's lamps and candle and of the large-candle inset's light and aura: glows
// that breathe while beams sway, and a candle image that twitches over a beam turning a full circle.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Time, angle, alpha for the beams; time, alpha for the glows.
inline constexpr float kMRTableGlowKeys[] = {0, 1, 0.24f, 0.8f, 0.5f, 1, 0.76f, 0.8f, 1, 1};
inline constexpr float kMRTableBeamKeys[] = {
    0, 0, 1, 0.24f, 0.05235988f, 0.8f, 0.5f, 0.1047198f, 1, 0.76f, 0.05235988f, 0.8f, 1, 0, 1,
};
inline constexpr LookRow kMR_tablelightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_MailRoom_MR_table_lamp_light)
        .At(362, -2)
        .Size(302, 232)
        .Track(AlphaKeys(kMRTableGlowKeys)),
    SpriteRow(TextureId::AnimatedBGs_MailRoom_MR_table_lamp_light_light_beem)
        .At(363, -80)
        .Size(300, 320)
        .Track(Keys<ChAngle | ChAlpha>(kMRTableBeamKeys)),
};
inline constexpr Look kMR_tablelightLook = MakeLook(kMR_tablelightRows, Timeline(10, -1, kPlays));

// The glow's third key lies on the line between its neighbours.
inline constexpr float kMRLampGlowKeys[] = {0, 1, 0.24f, 0.7f, 0.4066664f, 0.9083331f, 0.48f, 1, 0.74f, 0.7f, 1, 1};
inline constexpr float kMRLampBeamKeys[] = {
    0, 0, 1, 0.24f, 0.08726646f, 0.7f, 0.48f, 0.1745329f, 1, 0.74f, 0.08726646f, 0.7f, 1, 0, 1,
};
inline constexpr LookRow kMR_lamplightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_MailRoom_MR_lamp_light)
        .At(-281, -93)
        .Size(462, 446)
        .Layer(3)
        .Track(AlphaKeys(kMRLampGlowKeys)),
    SpriteRow(TextureId::AnimatedBGs_MailRoom_MR_light_beam)
        .At(-351, -277)
        .Size(104, 102)
        .Track(Keys<ChAngle | ChAlpha>(kMRLampBeamKeys)),
};
inline constexpr Look kMR_lamplightLook = MakeLook(kMR_lamplightRows, Timeline(10, -1, kPlays));

// Time, width, height, alpha for the aura.
inline constexpr float kMRChairLightKeys[] = {0, 1, 0.24f, 0.6f, 0.48f, 1, 0.74f, 0.6f, 1, 1};
inline constexpr float kMRCandleAuraKeys[] = {
    0, 190, 190, 1, 0.24f, 180, 180, 0.8f, 0.48f, 190, 190, 1, 0.74f, 180, 180, 0.8f, 1, 190, 190, 1,
};
inline constexpr LookRow kMR_candlelightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_MailRoom_MR_candle_light_effects_on_chair)
        .At(397, 224)
        .Size(230, 320)
        .Track(AlphaKeys(kMRChairLightKeys)),
    SpriteRow(TextureId::AnimatedBGs_MailRoom_MR_candle_aura)
        .At(-3, 66)
        .Size(190, 190)
        .Track(ScaleAlphaKeys(kMRCandleAuraKeys)),
};
inline constexpr Look kMR_candlelightLook = MakeLook(kMR_candlelightRows, Timeline(5, -1, kPlays));

// The beam turns a full circle a loop; the candle image (time, x, width, height) grows four times.
inline constexpr float kMRFairBeamKeys[] = {
    0, 0, 1, 0.24f, 1.570796f, 0.5f, 0.5f, 3.141593f, 1, 0.74f, 4.712389f, 0.5f, 1, 6.283185f, 1,
};
inline constexpr float kMRFairCandleKeys[] = {
    0,  0,  10,    28, 0.12f, 0,  14,    32, 0.24f, 2,  10,    28, 0.36f, 0,  14, 32, 0.5f, 0,
    10, 28, 0.62f, 0,  14,    32, 0.74f, 0,  10,    28, 0.86f, 0,  14,    32, 1,  0,  10,   28,
};
inline constexpr LookRow kMR_candlefairRows[] = {
    SpriteRow(TextureId::AnimatedBGs_MailRoom_MR_light_beam)
        .At(1, 68)
        .Size(104, 102)
        .Track(Keys<ChAngle | ChAlpha>(kMRFairBeamKeys)),
    SpriteRow(TextureId::AnimatedBGs_MailRoom_MR_candle_fair)
        .At(0, 64)
        .Size(10, 28)
        .Track(Keys<ChX | ChScaleX | ChScaleY>(kMRFairCandleKeys)),
};
inline constexpr Look kMR_candlefairLook = MakeLook(kMR_candlefairRows, Timeline(50, -1, kPlays));

// The large-candle inset: the beam and the aura are keyed one pixel smaller than placed.
inline constexpr float kCandleDetailsKeys[] = {0, 1, 0.56f, 0.8f, 1, 1};
inline constexpr float kCandleBeamKeys[] = {0, 378, 285, 1, 0.42f, 378, 285, 0.8f, 1, 378, 285, 1};
inline constexpr LookRow kLightdetailsRows[] = {
    SpriteRow(TextureId::Insets_References_MR_Candle_light_details)
        .At(4, 18)
        .Size(490, 392)
        .Track(AlphaKeys(kCandleDetailsKeys)),
    SpriteRow(TextureId::Insets_References_MR_Candle_light_beem)
        .At(71, -71)
        .Size(378, 286)
        .Layer(1)
        .Track(ScaleAlphaKeys(kCandleBeamKeys)),
};
inline constexpr Look kLightdetailsLook = MakeLook(kLightdetailsRows, Timeline(2, -1, kPlays));

inline constexpr float kCandleAuraKeys[] = {0, 385, 327, 1, 0.5f, 385, 327, 0.8f, 1, 385, 327, 1};
inline constexpr LookRow kCandleauraRows[] = {
    SpriteRow(TextureId::Insets_References_MR_Candle_aura).Size(386, 328).Track(ScaleAlphaKeys(kCandleAuraKeys)),
};
inline constexpr Look kCandleauraLook = MakeLook(kCandleauraRows, Timeline(2, -1, kPlays));

} // namespace Anims
