/*
 * Constant tables that describe pulsing lights: a key array feeds a row, the row places one
 * picture and attaches the keys as its track, and the look joins the row to a looping timeline.
 * Key times run from 0 to 1 as fractions of the timeline's seconds, so changing a duration
 * stretches the whole pulse. In the alpha-only tables the last key repeats the first value, which
 * keeps the loop free of a visible jump.
 */
#pragma once
// Looks of the pulsing lights of the wireless room, the wheelhouse bridge, the verandah, the
// turbine engine room and the third-class general room: one light picture each, looping for ever.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Dims while sliding into place, brightens in place, then jumps back to its first key.
inline constexpr float kWirelessRoomLightKeys[] = {0, -57, -140, 1, 0.48f, -35, 0, 0.5f, 1, -35, 0, 1};
// The position equals the first key, so the picture already stands where its track begins.
inline constexpr LookRow kWirelessRoom_lightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_CompassPlatform_CompassPlatform_light)
        .At(-57, -140)
        .Track(Keys<ChX | ChY | ChAlpha>(kWirelessRoomLightKeys))};
// With a loop of 5 s, the key at 0.48 falls at 2.4 s: the slide ends there at half alpha, and the
// remaining 2.6 s only brighten.
inline constexpr Look kWirelessRoom_lightLook = MakeLook(kWirelessRoom_lightRows, Timeline(5, -1, kPlays));

// An uneven pulse: down to half alpha at 1.3 s, then back more slowly through 0.8 at 3.2 s to full
// at 5 s.
inline constexpr float kWHBBackKeys[] = {0, 1, 0.26f, 0.5f, 0.64f, 0.8f, 1, 1};
inline constexpr LookRow kWHB_BackRows[] = {
    SpriteRow(TextureId::AnimatedBGs_WheelhouseBridge_back_light).At(-58, -71).Track(AlphaKeys(kWHBBackKeys))};
inline constexpr Look kWHB_BackLook = MakeLook(kWHB_BackRows, Timeline(5, -1, kPlays));

// A flicker followed by a slow swell. Over the 20 s loop, alpha drops to 0.25 at 0.8 s and again
// at 2.4 s, recovers to 1 at 5.6 s, dips gently to 0.7 at 10.8 s and stays full from 14.4 s on.
inline constexpr float kVerandahLight1Keys[] = {
    0, 1, 0.04f, 0.25f, 0.08f, 0.75f, 0.12f, 0.25f, 0.16f, 0.75f, 0.28f, 1, 0.54f, 0.7f, 0.72f, 1, 1, 1,
};
inline constexpr LookRow kVerandah_light_1Rows[] = {
    SpriteRow(TextureId::AnimatedBGs_Verandah_Verandah_light_1).At(-230, -102).Track(AlphaKeys(kVerandahLight1Keys))};
inline constexpr Look kVerandah_light_1Look = MakeLook(kVerandah_light_1Rows, Timeline(20, -1, kPlays));

// One shallow dip a loop, to 0.7 at 5.2 s of 10 s.
inline constexpr float kTRYellowKeys[] = {0, 1, 0.52f, 0.7f, 1, 1};
inline constexpr LookRow kTR_yellowRows[] = {
    SpriteRow(TextureId::AnimatedBGs_TurbineEngineRoom_yellow_light).At(-150, -308).Track(AlphaKeys(kTRYellowKeys))};
inline constexpr Look kTR_yellowLook = MakeLook(kTR_yellowRows, Timeline(10, -1, kPlays));

// Dips at the same moment as the yellow light but deeper, to 0.6.
inline constexpr float kTRDustKeys[] = {0, 1, 0.52f, 0.6f, 1, 1};
inline constexpr LookRow kTR_DustRows[] = {
    SpriteRow(TextureId::AnimatedBGs_TurbineEngineRoom_dust_light).At(246, -15).Track(AlphaKeys(kTRDustKeys))};
inline constexpr Look kTR_DustLook = MakeLook(kTR_DustRows, Timeline(10, -1, kPlays));

// The yellow light's values on a 15 s loop, so the lowest point comes at 7.8 s and the two lights
// drift in and out of step.
inline constexpr float kTRBlueKeys[] = {0, 1, 0.52f, 0.7f, 1, 1};
inline constexpr LookRow kTR_blueRows[] = {
    SpriteRow(TextureId::AnimatedBGs_TurbineEngineRoom_blue_light).At(-164, -252).Track(AlphaKeys(kTRBlueKeys))};
inline constexpr Look kTR_blueLook = MakeLook(kTR_blueRows, Timeline(15, -1, kPlays));

// The general room's four lights fade out and back in, each from its own faint maximum.
inline constexpr float kTCGRLight1Keys[] = {0, 0.14f, 0.52f, 0, 1, 0.14f};
// The built alpha matches the first key, so the light does not flash at full strength before its
// track takes over.
inline constexpr LookRow kTCGR_Light_1Rows[] = {SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_Light1)
                                                    .At(56, -35)
                                                    .Alpha(0.14f)
                                                    .Track(AlphaKeys(kTCGRLight1Keys))};
inline constexpr Look kTCGR_Light_1Look = MakeLook(kTCGR_Light_1Rows, Timeline(7, -1, kPlays));

// Reaches zero at 3.5 s of the 7 s loop, slightly ahead of the first light's 3.64 s.
inline constexpr float kTCGRLight2Keys[] = {0, 0.2f, 0.5f, 0, 1, 0.2f};
inline constexpr LookRow kTCGR_Light_2Rows[] = {SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_Light2)
                                                    .At(-345, -42)
                                                    .Alpha(0.2f)
                                                    .Track(AlphaKeys(kTCGRLight2Keys))};
inline constexpr Look kTCGR_Light_2Look = MakeLook(kTCGR_Light_2Rows, Timeline(7, -1, kPlays));

// As bright as the second light, but dark at 3.64 s, together with the first.
inline constexpr float kTCGRLight3Keys[] = {0, 0.2f, 0.52f, 0, 1, 0.2f};
inline constexpr LookRow kTCGR_Light_3Rows[] = {SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_Light3)
                                                    .At(-167, 10)
                                                    .Alpha(0.2f)
                                                    .Track(AlphaKeys(kTCGRLight3Keys))};
inline constexpr Look kTCGR_Light_3Look = MakeLook(kTCGR_Light_3Rows, Timeline(7, -1, kPlays));

// The strongest of the four, at 0.4, and dark at 3.5 s together with the second.
inline constexpr float kTCGRLight4Keys[] = {0, 0.4f, 0.5f, 0, 1, 0.4f};
inline constexpr LookRow kTCGR_Light_4Rows[] = {SpriteRow(TextureId::AnimatedBGs_ThirdClassGeneralRoom_Light4)
                                                    .At(169, 65)
                                                    .Alpha(0.4f)
                                                    .Track(AlphaKeys(kTCGRLight4Keys))};
inline constexpr Look kTCGR_Light_4Look = MakeLook(kTCGR_Light_4Rows, Timeline(7, -1, kPlays));

} // namespace Anims
