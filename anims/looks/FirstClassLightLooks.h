/*
 * Defines pulsing lights as constant data, with a repeating timeline driving the alpha of each
 * sprite through fractional key times. Where a row sets a starting alpha, it equals the first key
 * of its track, so the light does not jump when the animation takes over; keep the two equal when
 * tuning. First and last keys also match, which closes each loop smoothly. The staircase and
 * lounge lights are separate looks with their own clocks, while the suite's four lights share one.
 */
#pragma once
// Looks of the lights of the first-class staircase, parlour suite and lounge: light pictures drawn
// at their table size whose alpha breathes or flickers.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Staircase.
inline constexpr float kFCSLight1Keys[] = {0, 0.6f, 0.48f, 0.3f, 1, 0.6f};
inline constexpr LookRow kFCS_light_1Rows[] = {SpriteRow(TextureId::AnimatedBGs_FirstClassStaircase_FCS_light_1)
                                                   .At(-164, -25)
                                                   .Alpha(0.6f)
                                                   .Track(AlphaKeys(kFCSLight1Keys))};
// Falls from 0.6 to 0.3 at 1.44 s of its 3 s loop. Against the 5 s loops of the other two
// staircase lights, the combined pattern repeats every 15 s.
inline constexpr Look kFCS_light_1Look = MakeLook(kFCS_light_1Rows, Timeline(3, -1, kPlays));

// Invisible at every loop boundary.
inline constexpr float kFCSLight2Keys[] = {0, 0, 0.5f, 0.4f, 1, 0};
// Peaks at 0.4 halfway, 2.5 s in, just when light 3 is at its lowest; started together, the two
// keep swinging against each other because both loops last 5 s.
inline constexpr LookRow kFCS_light_2Rows[] = {SpriteRow(TextureId::AnimatedBGs_FirstClassStaircase_FCS_light_2)
                                                   .At(98, 0)
                                                   .Alpha(0)
                                                   .Track(AlphaKeys(kFCSLight2Keys))};
inline constexpr Look kFCS_light_2Look = MakeLook(kFCS_light_2Rows, Timeline(5, -1, kPlays));

inline constexpr float kFCSLight3Keys[] = {0, 1, 0.5f, 0.5f, 1, 1};
inline constexpr LookRow kFCS_light_3Rows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassStaircase_FCS_light_3).At(-375, 8).Track(AlphaKeys(kFCSLight3Keys))};
inline constexpr Look kFCS_light_3Look = MakeLook(kFCS_light_3Rows, Timeline(5, -1, kPlays));

// Parlour suite: the last light holds exactly 1 between its first two keys.
inline constexpr float kFCPSCandleAuraKeys[] = {0, 1, 0.2714286f, 0.8f, 0.5428572f, 1, 0.7857143f, 0.8f, 1, 1};
inline constexpr float kFCPSFairKeys[] = {0, 1, 0.5f, 0.8f, 1, 1};
// Begins low where the other three suite lights begin at 1, and peaks at about 1.07 s and 3.71 s.
// The candle aura, lowest at about 1.36 s and 3.93 s, is therefore dim shortly after each of these
// peaks.
inline constexpr float kFCPSSconceAuraKeys[] = {0, 0.8f, 0.2142857f, 1, 0.4428571f, 0.8f, 0.7428572f, 1, 1, 0.8f};
inline constexpr float kFCPSDetailsKeys[] = {0, 1, 0.3857143f, 1, 0.5f, 0.8f, 1, 1};
// The layers 1, 2, 10 and 16 set the drawing order of the four lights apart from their order in
// this table.
inline constexpr LookRow kFCPS_lightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassParlorSuite_candleaura_animation_layer)
        .At(16, -162)
        .Layer(1)
        .Track(AlphaKeys(kFCPSCandleAuraKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassParlorSuite_fair_details_animation)
        .At(-20, 150)
        .Layer(2)
        .Track(AlphaKeys(kFCPSFairKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassParlorSuite_sconseaura_animation_layer)
        .At(11, -232)
        .Alpha(0.8f)
        .Layer(10)
        .Track(AlphaKeys(kFCPSSconceAuraKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassParlorSuite_ps_light_details)
        .At(-293, 124)
        .Layer(16)
        .Track(AlphaKeys(kFCPSDetailsKeys)),
};
inline constexpr Look kFCPS_lightLook = MakeLook(kFCPS_lightRows, Timeline(5, -1, kPlays));

// Lounge: one-second loops.
inline constexpr float kFCLoungeMainKeys[] = {0, 1, 0.26f, 0.7f, 0.54f, 0.5f, 0.8f, 0.9f, 1, 1};
inline constexpr LookRow kFCLounge_MainRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassLounge_Back_light).At(208, -20).Track(AlphaKeys(kFCLoungeMainKeys))};
inline constexpr Look kFCLounge_MainLook = MakeLook(kFCLounge_MainRows, Timeline(1, -1, kPlays));

// Two equal dips to 0.5 each second, at 0.24 s and 0.76 s, so the fire flickers twice as often as
// the main light.
inline constexpr float kFCLoungeFireKeys[] = {0, 0.8f, 0.24f, 0.5f, 0.54f, 0.8f, 0.76f, 0.5f, 1, 0.8f};
inline constexpr LookRow kFCLounge_FireRows[] = {SpriteRow(TextureId::AnimatedBGs_FirstClassLounge_Fire_light)
                                                     .At(-164, -118)
                                                     .Alpha(0.8f)
                                                     .Track(AlphaKeys(kFCLoungeFireKeys))};
inline constexpr Look kFCLounge_FireLook = MakeLook(kFCLounge_FireRows, Timeline(1, -1, kPlays));

// Faint throughout, between 0.1 and 0.4. The dips differ, 0.1 and then 0.2, and the middle peak of
// 0.4 exceeds the 0.3 at the loop's ends, so the two halves do not look alike.
inline constexpr float kFCLoungeCandlesKeys[] = {0, 0.3f, 0.26f, 0.1f, 0.5f, 0.4f, 0.76f, 0.2f, 1, 0.3f};
inline constexpr LookRow kFCLounge_CandlesRows[] = {SpriteRow(TextureId::AnimatedBGs_FirstClassLounge_Candle_light)
                                                        .At(10, -307)
                                                        .Alpha(0.3f)
                                                        .Track(AlphaKeys(kFCLoungeCandlesKeys))};
inline constexpr Look kFCLounge_CandlesLook = MakeLook(kFCLounge_CandlesRows, Timeline(1, -1, kPlays));

} // namespace Anims
