/*
 * Describes looping light effects as compile-time tables: each look joins its sprite rows to a
 * timeline that starts over without end. A track lists times as fractions of the timeline's
 * length, each with an alpha, so the same keys run slower on a longer loop. Every track ends on
 * the alpha it began with, which keeps the restart from showing as a jump; change the first and
 * last values together. Rows of one look share a clock, while separate looks each run on their
 * own.
 */
#pragma once
// Looks of the lights of the control room, the compass platform, the boat deck and the forecastle
// well deck: light pictures whose alpha sinks and rises, over or under unchanging lamp pictures.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Control room: five loop lengths, so the lights dim at different moments.
inline constexpr float kCRLight5Keys[] = {0, 1, 0.54f, 0.7f, 1, 1};
inline constexpr LookRow kCR_Light_5Rows[] = {
    SpriteRow(TextureId::AnimatedBGs_ControlRoom_Light_5).At(187, 4).Size(496, 756).Track(AlphaKeys(kCRLight5Keys))};
// The low key at 0.54 of 7 s makes the light dimmest 3.78 s in, leaving 3.22 s for the way back
// up.
inline constexpr Look kCR_Light_5Look = MakeLook(kCR_Light_5Rows, Timeline(7, -1, kPlays));

inline constexpr float kCRLight4Keys[] = {0, 1, 0.54f, 0.7f, 1, 1};
inline constexpr LookRow kCR_Light_4Rows[] = {
    SpriteRow(TextureId::AnimatedBGs_ControlRoom_Light_4).At(189, 10).Size(500, 744).Track(AlphaKeys(kCRLight4Keys))};
// The key values equal those of light 5, but over 8 s the low point comes at 4.32 s. Started
// together, the two looks begin a loop at the same moment again after 56 s.
inline constexpr Look kCR_Light_4Look = MakeLook(kCR_Light_4Rows, Timeline(8, -1, kPlays));

inline constexpr float kCRLight3Keys[] = {0, 1, 0.52f, 0.7f, 1, 1};
inline constexpr LookRow kCR_Light_3Rows[] = {
    SpriteRow(TextureId::AnimatedBGs_ControlRoom_Light_3).At(137, 13).Size(392, 656).Track(AlphaKeys(kCRLight3Keys))};
inline constexpr Look kCR_Light_3Look = MakeLook(kCR_Light_3Rows, Timeline(6, -1, kPlays));

// The lamp picture (order 1) over its light.
inline constexpr float kCRLampLight2Keys[] = {0, 1, 0.52f, 0.8f, 1, 1};
// Just the glow has alpha keys, so the lamp stays solid while the light behind it sinks to 0.8,
// the shallowest dip of the five control-room lights.
inline constexpr LookRow kCR_Light_2Rows[] = {
    SpriteRow(TextureId::AnimatedBGs_ControlRoom_Lamp_2).At(202, -167).Size(290, 222).Layer(1).Track(StaticTrack()),
    SpriteRow(TextureId::AnimatedBGs_ControlRoom_Light_lamp_2)
        .At(208, -132)
        .Size(260, 216)
        .Track(AlphaKeys(kCRLampLight2Keys)),
};
inline constexpr Look kCR_Light_2Look = MakeLook(kCR_Light_2Rows, Timeline(9, -1, kPlays));

inline constexpr float kCRLampLight1Keys[] = {0, 1, 0.52f, 0.7f, 1, 1};
inline constexpr LookRow kCR_Light_1Rows[] = {
    SpriteRow(TextureId::AnimatedBGs_ControlRoom_Lamp_1).At(-152, -165).Size(308, 232).Layer(1).Track(StaticTrack()),
    SpriteRow(TextureId::AnimatedBGs_ControlRoom_Light_lamp_1)
        .At(-146, -129)
        .Size(278, 230)
        .Track(AlphaKeys(kCRLampLight1Keys)),
};
// With loops of 6, 7, 8, 9 and 10 s, five looks started together fall back into step after 2520 s;
// giving two of them equal lengths would lock those two together.
inline constexpr Look kCR_Light_1Look = MakeLook(kCR_Light_1Rows, Timeline(10, -1, kPlays));

inline constexpr float kCompassPlatformLightKeys[] = {0, 1, 0.48f, 0.5f, 1, 1};
inline constexpr LookRow kCompassPlatform_lightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_CompassPlatform_CompassPlatform_light)
        .At(-35, 0)
        .Size(954, 768)
        .Track(AlphaKeys(kCompassPlatformLightKeys))};
inline constexpr Look kCompassPlatform_lightLook = MakeLook(kCompassPlatform_lightRows, Timeline(5, -1, kPlays));

// Boat deck: three lights dipping at different moments.
inline constexpr float kBDLight1Keys[] = {0, 1, 0.2857143f, 0.8f, 0.5428572f, 1, 0.8f, 0.8f, 1, 1};
// Dips to 0.6 at about 1.21 s and 3.79 s of the 5 s loop, the deepest of the three; light 1 is
// lowest at 1.43 s and 4 s, light 3 at 1 s and 3.57 s.
inline constexpr float kBDLight2Keys[] = {0, 1, 0.2428571f, 0.6f, 0.5f, 1, 0.7571428f, 0.6f, 1, 1};
inline constexpr float kBDLight3Keys[] = {0, 1, 0.2f, 0.85f, 0.4571429f, 1, 0.7142857f, 0.85f, 1, 1};
inline constexpr LookRow kBD_lightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_BoatDeck_BD_light1).At(-395, -230).Size(234, 234).Track(AlphaKeys(kBDLight1Keys)),
    SpriteRow(TextureId::AnimatedBGs_BoatDeck_BD_light2).At(64, -54).Size(482, 274).Track(AlphaKeys(kBDLight2Keys)),
    SpriteRow(TextureId::AnimatedBGs_BoatDeck_BD_light3).At(-366, -135).Size(292, 498).Track(AlphaKeys(kBDLight3Keys)),
};
inline constexpr Look kBD_lightLook = MakeLook(kBD_lightRows, Timeline(5, -1, kPlays));

// Forecastle well deck: placed at half alpha, the lights follow their keys from the first update.
inline constexpr float kFWDLightKeys[] = {0, 1, 0.2428571f, 0.5f, 0.5f, 1, 0.7571428f, 0.5f, 1, 1};
// The three lights read one key array and so dim as one, to half at about 1.21 s and 3.79 s; a
// light that should differ needs its own array.
inline constexpr LookRow kFWD_lightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_ForecastleWellDeck_lamp_light_aura)
        .At(219, -52)
        .Size(584, 670)
        .Alpha(0.5f)
        .Track(AlphaKeys(kFWDLightKeys)),
    SpriteRow(TextureId::AnimatedBGs_ForecastleWellDeck_fwd_lamp).At(301, -101).Size(52, 88).Track(StaticTrack()),
    SpriteRow(TextureId::AnimatedBGs_ForecastleWellDeck_lamp_light_aura_up)
        .At(299, -81)
        .Size(180, 174)
        .Alpha(0.5f)
        .Track(AlphaKeys(kFWDLightKeys)),
    SpriteRow(TextureId::AnimatedBGs_ForecastleWellDeck_decklight)
        .At(165, 108)
        .Size(694, 554)
        .Alpha(0.5f)
        .Track(AlphaKeys(kFWDLightKeys)),
};
inline constexpr Look kFWD_lightLook = MakeLook(kFWD_lightRows, Timeline(5, -1, kPlays));

} // namespace Anims
