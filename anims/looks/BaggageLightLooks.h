/*
 * Tables for lamp-lit scenery, built from key arrays, rows and looping looks. Key times are
 * fractions of the loop: in a 5 s look, 0.2428571 falls at about 1.2 s. Each track ends on the
 * values it began with, so the loop closes without a jump, and an edit to a first key needs the
 * same edit to the last. Rows of one look share its timeline, which keeps their pulses in step;
 * separate looks run on timelines of their own.
 */
#pragma once
// Looks of the lights of the first-class galley and baggage rooms: light pictures drawn at their
// table size whose alpha rises and falls, the lantern's pulsing auras and swinging beam, and a
// fabric whose light blinks out.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Two dips to half alpha in each 5 s loop, at about 1.2 s and 3.7 s, with full light between them
// at 2.5 s.
inline constexpr float kFCG6Light1Keys[] = {0, 1, 0.2428571f, 0.5f, 0.5f, 1, 0.7428572f, 0.5f, 1, 1};
// Shallower dips than the first light's, to 0.7, and a little earlier, at about 0.9 s and 3.6 s.
inline constexpr float kFCG6SmokeKeys[] = {0, 1, 0.1857143f, 0.7f, 0.4571429f, 1, 0.7142857f, 0.7f, 1, 1};
// A single dip, at 2.5 s, just when the first light is back at full, so the two partly offset each
// other.
inline constexpr float kFCG6Light2Keys[] = {0, 1, 0.5f, 0.7f, 1, 1};
// The layers leave gaps, 3, 6 and 8, and stack the first light, the smoke and the second light
// from back to front.
inline constexpr LookRow kFCG6_lightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassGalley6_fcgLight1).Layer(3).Track(AlphaKeys(kFCG6Light1Keys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassGalley6_smoke).At(52, -150).Layer(6).Track(AlphaKeys(kFCG6SmokeKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassGalley6_fcgLight2).At(-50, 0).Layer(8).Track(AlphaKeys(kFCG6Light2Keys)),
};
inline constexpr Look kFCG6_lightLook = MakeLook(kFCG6_lightRows, Timeline(5, -1, kPlays));

// Dips to 0.8 at 1.56 s and 4.56 s of the 6 s loop.
inline constexpr float kFCB6AuraKeys[] = {0, 1, 0.26f, 0.8f, 0.5f, 1, 0.76f, 0.8f, 1, 1};
// Shares the aura's key times but falls only to 0.9; the beam and the light details both use it,
// so they always match.
inline constexpr float kFCB6SlightKeys[] = {0, 1, 0.26f, 0.9f, 0.5f, 1, 0.76f, 0.9f, 1, 1};
// Alpha is 1 at every key, so the rope stays fully visible while the light around it pulses.
inline constexpr float kFCB6RopeKeys[] = {0, 1, 0.26f, 1, 0.5f, 1, 0.76f, 1, 1, 1};
// The layers, not the order of the rows, tell the stacking: beam, light details, aura, rope, then
// the light on the rope, which pulses with the aura.
inline constexpr LookRow kFCB6_lightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage6_FCB6_aura_light)
        .At(181, -188)
        .Layer(2)
        .Track(AlphaKeys(kFCB6AuraKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage6_FCB6_lamp_ligh_beam)
        .At(181, -239)
        .Track(AlphaKeys(kFCB6SlightKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage6_FCB6_light_details)
        .At(177, -265)
        .Layer(1)
        .Track(AlphaKeys(kFCB6SlightKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage6_FCB6_rope)
        .At(-3, -257)
        .Layer(3)
        .Track(AlphaKeys(kFCB6RopeKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage6_FCB6_rope_light_details)
        .At(-3, -267)
        .Layer(4)
        .Track(AlphaKeys(kFCB6AuraKeys)),
};
inline constexpr Look kFCB6_lightLook = MakeLook(kFCB6_lightRows, Timeline(6, -1, kPlays));

// One dip to 0.8 at 2.08 s of a 4 s loop, so this light does not keep time with the 6 s lamp.
inline constexpr float kFCB6BackLightKeys[] = {0, 1, 0.52f, 0.8f, 1, 1};
inline constexpr LookRow kFCB6_BackLightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage6_FCB6_back_room_light_beam)
        .At(-233, -44)
        .Track(AlphaKeys(kFCB6BackLightKeys))};
inline constexpr Look kFCB6_BackLightLook = MakeLook(kFCB6_BackLightRows, Timeline(4, -1, kPlays));

// The oil lamps' light on the room, the racks, the sculpture and the floor; placed below their
// first key where the picture starts dimmed before the first update.
inline constexpr float kFCBStayrackKeys[] = {0, 1, 0.2428571f, 0.65f, 0.5f, 1, 0.7571428f, 0.65f, 1, 1};
// The built alpha is the value of the dips, 0.65, while the first key is 1, so the light steps up
// once its track starts.
inline constexpr LookRow kFCB_stayrackRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_standing_rack_oil_lamp_effects)
        .At(36, -18)
        .Alpha(0.65f)
        .Track(AlphaKeys(kFCBStayrackKeys))};
inline constexpr Look kFCB_stayrackLook = MakeLook(kFCB_stayrackRows, Timeline(5, -1, kPlays));

inline constexpr float kFCBSculptureKeys[] = {0, 1, 0.2428571f, 0.4f, 0.4857143f, 1, 0.7428572f, 0.4f, 1, 1};
// Built at the low value, 0.4, not at the first key's 1.
inline constexpr LookRow kFCB_sculptureRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_sculpture_oil_lamp_light_effects)
        .At(-412, 22)
        .Alpha(0.4f)
        .Track(AlphaKeys(kFCBSculptureKeys))};
inline constexpr Look kFCB_sculptureLook = MakeLook(kFCB_sculptureRows, Timeline(5, -1, kPlays));

// The same numbers as the standing rack's table, so both dim alike as long as their timelines
// start together; change one and the other no longer matches.
inline constexpr float kFCBLightKeys[] = {0, 1, 0.2428571f, 0.65f, 0.5f, 1, 0.7571428f, 0.65f, 1, 1};
inline constexpr LookRow kFCB_lightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_lamp_light_effects).At(0, 5).Track(AlphaKeys(kFCBLightKeys))};
inline constexpr Look kFCB_lightLook = MakeLook(kFCB_lightRows, Timeline(5, -1, kPlays));

// The lantern: auras keyed (time, width, height, alpha), the beam (time, angle, alpha) swings to 18
// degrees and back once a loop.
inline constexpr float kLanternBackAuraKeys[] = {
    0, 326, 372, 1, 0.2428571f, 306, 352, 0.8f, 0.4714286f, 326, 372, 1, 0.7285714f, 326, 372, 0.75f, 1, 326, 372, 1,
};
// The lantern tables share the times 0.2428571, 0.4714286 and 0.7285714, about 1.2, 2.4 and 3.6 s,
// so its parts dim and brighten together; move a key in one table and that part falls out of step.
inline constexpr float kLanternShadowKeys[] = {0, 1, 0.2428571f, 0.4f, 0.4714286f, 1, 0.7285714f, 0.4f, 1, 1};
// Grows from 186 to 200 pixels square at the bright middle key, about 2.4 s, and is back at 186 by
// the second dip. The back aura instead shrinks at the first dip.
inline constexpr float kLanternAuraKeys[] = {
    0, 186, 186, 1, 0.2428571f, 186, 186, 0.55f, 0.4714286f, 200, 200, 1, 0.7285714f, 186, 186, 0.65f, 1, 186, 186, 1,
};
// Both dips reach the same 0.45.
inline constexpr float kLanternLampLightKeys[] = {0, 1, 0.2428571f, 0.45f, 0.4714286f, 1, 0.7285714f, 0.45f, 1, 1};
// The first dip is the deeper one, 0.3 against 0.55, which keeps the two halves of the loop from
// looking alike.
inline constexpr float kLanternDetailsKeys[] = {0, 1, 0.2428571f, 0.3f, 0.4714286f, 1, 0.7285714f, 0.55f, 1, 1};
// Uneven as well: 0.35 at the first dip, 0.5 at the second.
inline constexpr float kLanternEffectsKeys[] = {0, 1, 0.2428571f, 0.35f, 0.4714286f, 1, 0.7285714f, 0.5f, 1, 1};
// Angles are in radians: 0.1570796 is 9 degrees, 0.2792527 is 16 and 0.3141593 is 18. Two extra
// keys around the turning point slow the swing near its end and lift alpha to 0.8 on either side
// of the 0.6 at full tilt. The faintest moment, 0.45, comes on the way back at 9 degrees.
inline constexpr float kLanternBeamKeys[] = {
    0,          0,          0.7f,       0.2428571f, 0.1570796f, 0.65f,      0.3857143f,
    0.2792527f, 0.8f,       0.4714286f, 0.3141593f, 0.6f,       0.5571429f, 0.2792527f,
    0.8f,       0.7285714f, 0.1570796f, 0.45f,      1,          0,          0.7f,
};
// The lamp itself has a static track, so only its light and shadow change. The beam's built alpha,
// 0.7, equals its first key, and its track turns it without moving it from its position.
inline constexpr LookRow kFCB_lanternRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_back_oil_lamp_aura)
        .At(-349, 27)
        .Track(ScaleAlphaKeys(kLanternBackAuraKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_oil_lamp_shadow)
        .At(-391, 81)
        .Track(AlphaKeys(kLanternShadowKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_oil_lamp).At(-379, 13).Track(StaticTrack()),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_oil_lamp_aura)
        .At(-371, 27)
        .Track(ScaleAlphaKeys(kLanternAuraKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_lamp_light).At(-378, 18).Track(AlphaKeys(kLanternLampLightKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_light_details)
        .At(-379, 13)
        .Track(AlphaKeys(kLanternDetailsKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_oil_lamp_light_effects)
        .At(-379, 23)
        .Track(AlphaKeys(kLanternEffectsKeys)),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_oil_lamp_light_beem)
        .At(-378, 21)
        .Alpha(0.7f)
        .Track(Keys<ChAngle | ChAlpha>(kLanternBeamKeys)),
};
inline constexpr Look kFCB_lanternLook = MakeLook(kFCB_lanternRows, Timeline(5, -1, kPlays));

// Dips to 0.65 at about 1.2 s and 3.7 s of 5 s.
inline constexpr float kFCBFloorKeys[] = {0, 1, 0.2428571f, 0.65f, 0.4857143f, 1, 0.7428572f, 0.65f, 1, 1};
inline constexpr LookRow kFCB_floorRows[] = {SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_flour_light_by_oil_lamp)
                                                 .At(-258, 285)
                                                 .Track(AlphaKeys(kFCBFloorKeys))};
inline constexpr Look kFCB_floorLook = MakeLook(kFCB_floorRows, Timeline(5, -1, kPlays));

// Repeats the floor's values, so the light on the rack and on the floor falls and rises by the
// same amounts.
inline constexpr float kFCBFallingrackKeys[] = {0, 1, 0.2428571f, 0.65f, 0.4857143f, 1, 0.7428572f, 0.65f, 1, 1};
// Unlike the floor, this one is built at 0.65 and so begins dimmed.
inline constexpr LookRow kFCB_fallingrackRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_falling_rack_oil_lamp_effects)
        .At(-54, 55)
        .Alpha(0.65f)
        .Track(AlphaKeys(kFCBFallingrackKeys))};
inline constexpr Look kFCB_fallingrackLook = MakeLook(kFCB_fallingrackRows, Timeline(5, -1, kPlays));

inline constexpr float kFCBFabricBlinkKeys[] = {0, 1,     0.06f, 0,     0.12f, 1,    0.56f, 1, 0.62f,
                                                0, 0.68f, 1,     0.74f, 0,     0.8f, 1,     1, 1};
// The first picture stays put on a static track and only the second blinks, so at zero alpha the
// unlit fabric remains and no hole appears.
inline constexpr LookRow kFCB_fabricRows[] = {
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_fabrick_light_of).Track(StaticTrack()),
    SpriteRow(TextureId::AnimatedBGs_FirstClassBaggage_fabrick_light_on).Track(AlphaKeys(kFCBFabricBlinkKeys)),
};
inline constexpr Look kFCB_fabricLook = MakeLook(kFCB_fabricRows, Timeline(2, -1, kPlays));

} // namespace Anims
