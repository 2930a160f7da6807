/*
 * Each look pairs a constexpr table of picture rows with a timeline, and the key arrays animate
 * those rows through their tracks. Key times are fractions of the timeline's length, so changing a
 * length stretches its whole pattern. The looping tracks end on the values they start with, which
 * keeps the restart free of a jump. The waiting look holds a still picture, while the others play
 * from the start and repeat.
 */
#pragma once
// Looks of the fireplace and fountain insets' lights and of the baggage room's control box: a fire's
// flicker, a deep slow fade, two lights breathing in turn, and a lit picture that blinks out.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// The fire picture over its flickering light.
inline constexpr float kGrateFireLightKeys[] = {0,    1,     0.18f, 0.3f,  0.4f, 0.7f, 0.54f,
                                                0.2f, 0.72f, 0.5f,  0.86f, 0.4f, 1,    1};
inline constexpr LookRow kGrate_fireRows[] = {
    SpriteRow(TextureId::Insets_References_FCL_Fireplace_grate_fire).Size(464, 408).Layer(1).Track(StaticTrack()),
    SpriteRow(TextureId::Insets_References_FCL_Fireplace_grate_fire_light)
        .Size(464, 408)
        .Track(AlphaKeys(kGrateFireLightKeys)),
};
// One loop lasts 1 second, so the deepest dip, alpha 0.2 at key 0.54, comes 0.54 seconds in.
inline constexpr Look kGrate_fireLook = MakeLook(kGrate_fireRows, Timeline(1, -1, kPlays));

// Keyed one pixel lower than placed.
inline constexpr float kFireplaceLightKeys[] = {
    0, 570, 473, 1, 0.26f, 570, 473, 0.2f, 0.5f, 570, 473, 0.4f, 0.76f, 570, 473, 0.8f, 1, 570, 473, 1,
};
inline constexpr LookRow kLight_detailsRows[] = {
    SpriteRow(TextureId::Insets_References_FCL_Fireplace_light)
        .Size(570, 474)
        .Track(ScaleAlphaKeys(kFireplaceLightKeys)),
};
// Over 5 seconds the light sinks to 0.2 at 1.3 seconds (0.26 x 5), then climbs back more slowly
// through 0.4 and 0.8 to 1.
inline constexpr Look kLight_detailsLook = MakeLook(kLight_detailsRows, Timeline(5, -1, kPlays));

inline constexpr float kFountainLight2Keys[] = {0, 1, 0.24f, 0.7f, 0.5f, 1, 0.74f, 0.7f, 1, 1};
inline constexpr float kFountainLight1Keys[] = {0, 0.7f, 0.28f, 1, 0.54f, 0.7f, 0.78f, 1, 1, 0.7f};
// The second row's starting alpha repeats its first key, 0.7; change the two together.
inline constexpr LookRow kFountainlightRows[] = {
    SpriteRow(TextureId::Insets_References_SB_Fountain_fountainlight2)
        .At(41, -70)
        .Size(466, 216)
        .Layer(2)
        .Track(AlphaKeys(kFountainLight2Keys)),
    SpriteRow(TextureId::Insets_References_SB_Fountain_fountainlight1)
        .At(0, -44)
        .Size(563, 366)
        .Alpha(0.7f)
        .Layer(3)
        .Track(AlphaKeys(kFountainLight1Keys)),
};
inline constexpr Look kFountainlightLook = MakeLook(kFountainlightRows, Timeline(4, -1, kPlays));

// The control box: the lit pictures (time, width, height, alpha) blink out three times a loop.
inline constexpr LookRow kFirstClassBaggage_lightoffRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_FCB_light_of_control_box_opened)
        .Size(1024, 768)
        .Track(StaticTrack()),
};
inline constexpr Look kFirstClassBaggage_lightoffLook =
    MakeLook(kFirstClassBaggage_lightoffRows, Timeline(1, 0, kWaits));

inline constexpr float kBoxBlinkKeys[] = {
    0,     1024, 768.0001f, 1, 0.06f, 1024, 768.0001f, 0, 0.12f, 1024, 768.0001f, 1,
    0.56f, 1024, 768.0001f, 1, 0.62f, 1024, 768.0001f, 0, 0.68f, 1024, 768.0001f, 1,
    0.74f, 1024, 768.0001f, 0, 0.8f,  1024, 768.0001f, 1, 1,     1024, 768.0001f, 1,
};
// The times and alphas match kBoxBlinkKeys, so the opened and the closed box blink in step. Over 2
// seconds both reach 0 at 0.12, 1.24 and 1.48 seconds.
inline constexpr float kOpenedBoxBlinkKeys[] = {
    0,     1024, 768,       1, 0.06f, 1024, 768,       0, 0.12f, 1024, 768.0001f, 1,
    0.56f, 1024, 768.0001f, 1, 0.62f, 1024, 768.0001f, 0, 0.68f, 1024, 768.0001f, 1,
    0.74f, 1024, 768.0001f, 0, 0.8f,  1024, 768.0001f, 1, 1,     1024, 768.0001f, 1,
};
// No row sets a layer, so the array order is the one order given here: keep the unlit opened
// picture before its lit one.
inline constexpr LookRow kFirstClassBaggage_light2Rows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_FCB_light_on_control_box_closed)
        .Size(1024, 768.0001f)
        .Track(ScaleAlphaKeys(kBoxBlinkKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_FCB_light_of_control_box_opened)
        .Size(1024, 768)
        .Track(StaticTrack()),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_FCB_light_on_control_box_opened)
        .Size(1024, 768)
        .Track(ScaleAlphaKeys(kOpenedBoxBlinkKeys)),
};
inline constexpr Look kFirstClassBaggage_light2Look = MakeLook(kFirstClassBaggage_light2Rows, Timeline(2, -1, kPlays));

// The unlit picture's animator has no key and sets nothing.
inline constexpr LookRow kFirstClassBaggage_lightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_FCB_light_of_control_box_closed)
        .Size(1024, 768)
        .Track(EmptyTrack()),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_FCB_light_on_control_box_closed)
        .Size(1024, 768.0001f)
        .Track(ScaleAlphaKeys(kBoxBlinkKeys)),
};
inline constexpr Look kFirstClassBaggage_lightLook = MakeLook(kFirstClassBaggage_lightRows, Timeline(2, -1, kPlays));

} // namespace Anims
