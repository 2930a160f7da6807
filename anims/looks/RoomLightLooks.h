/*
 * Makes room lights breathe by looping the alpha of still pictures. Each look is built in three
 * steps: flat key tables, rows that attach a table to a picture, and a timeline that loops the
 * whole. Key times are fractions of the loop from 0 to 1, and each table ends on the values it
 * starts with, so the restart shows no jump. Alpha tables hold pairs of time and alpha;
 * scale-alpha tables hold groups of four: time, width, height and alpha.
 */
#pragma once
// Looks of the breathing lights of the steam baths, the reciprocating engine room and its floor-grate
// inset, the reading and writing room and the professor's room: light pictures whose alpha loops.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Steam baths: nine layers each dim to 0.8 once, one after another 3/70 of the loop apart.
inline constexpr float kSBLight0Keys[] = {0, 1, 0.4142857f, 0.8f, 1, 1};
// The low point moves on by 1/70 of the loop from table to table: 29/70 = 0.4142857 in the first,
// 30/70 = 0.4285714 here and 37/70 = 0.5285714 in the last. The whole wave thus passes in 8/70 of
// the loop.
inline constexpr float kSBLight1Keys[] = {0, 1, 0.4285714f, 0.8f, 1, 1};
inline constexpr float kSBLight2Keys[] = {0, 1, 0.4428571f, 0.8f, 1, 1};
inline constexpr float kSBLight3Keys[] = {0, 1, 0.4571429f, 0.8f, 1, 1};
inline constexpr float kSBLight4Keys[] = {0, 1, 0.4714286f, 0.8f, 1, 1};
inline constexpr float kSBLight5Keys[] = {0, 1, 0.4857143f, 0.8f, 1, 1};
inline constexpr float kSBLight6Keys[] = {0, 1, 0.5f, 0.8f, 1, 1};
inline constexpr float kSBLight7Keys[] = {0, 1, 0.5142857f, 0.8f, 1, 1};
inline constexpr float kSBLight8Keys[] = {0, 1, 0.5285714f, 0.8f, 1, 1};
// Rows stand in rising layer order and take the key tables in the same order, so the dip runs from
// the backmost picture to the front one. A row moved to another layer needs its table swapped as
// well to keep that.
inline constexpr LookRow kSB_lightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_Steambaths_SB_effect17).Size(1024, 768).Layer(1).Track(AlphaKeys(kSBLight0Keys)),
    SpriteRow(TextureId::AnimatedBGs_Steambaths_SB_effect12)
        .At(0, -108)
        .Size(1024, 552)
        .Layer(6)
        .Track(AlphaKeys(kSBLight1Keys)),
    SpriteRow(TextureId::AnimatedBGs_Steambaths_SB_effect10)
        .At(429, -134)
        .Size(166, 214)
        .Layer(8)
        .Track(AlphaKeys(kSBLight2Keys)),
    SpriteRow(TextureId::AnimatedBGs_Steambaths_SB_effect9)
        .At(-24, 181)
        .Size(556, 144)
        .Layer(10)
        .Track(AlphaKeys(kSBLight3Keys)),
    SpriteRow(TextureId::AnimatedBGs_Steambaths_SB_effect8)
        .At(-95, -303)
        .Size(134, 94)
        .Layer(11)
        .Track(AlphaKeys(kSBLight4Keys)),
    SpriteRow(TextureId::AnimatedBGs_Steambaths_SB_effect13)
        .At(0, -36)
        .Size(1024, 696)
        .Layer(15)
        .Track(AlphaKeys(kSBLight5Keys)),
    SpriteRow(TextureId::AnimatedBGs_Steambaths_SB_effect5)
        .At(170, 0)
        .Size(228, 210)
        .Layer(18)
        .Track(AlphaKeys(kSBLight6Keys)),
    SpriteRow(TextureId::AnimatedBGs_Steambaths_SB_effect4)
        .At(400, -183)
        .Size(108, 142)
        .Layer(19)
        .Track(AlphaKeys(kSBLight7Keys)),
    SpriteRow(TextureId::AnimatedBGs_Steambaths_SB_light).Size(1024, 768).Layer(22).Track(AlphaKeys(kSBLight8Keys)),
};
inline constexpr Look kSB_lightLook = MakeLook(kSB_lightRows, Timeline(3, -1, kPlays));

// Two equal dips, placed evenly about the full alpha at 0.5: 17/70 = 0.2428571 and 53/70 =
// 0.7571428.
inline constexpr float kSBDoorsLightKeys[] = {0, 1, 0.2428571f, 0.8f, 0.5f, 1, 0.7571428f, 0.8f, 1, 1};
inline constexpr LookRow kSB_doorslightRows[] = {SpriteRow(TextureId::AnimatedBGs_Steambaths_SB_doorlight)
                                                     .At(221, 0)
                                                     .Size(584, 768)
                                                     .Track(AlphaKeys(kSBDoorsLightKeys))};
inline constexpr Look kSB_doorslightLook = MakeLook(kSB_doorslightRows, Timeline(5, -1, kPlays));

// Reciprocating engine room.
inline constexpr float kRECLight1Keys[] = {0, 1, 0.26f, 0.8f, 0.52f, 0.7f, 0.8f, 0.9f, 1, 1};
// Centred at y -236 with height 296, the picture reaches y -384, the top edge of a 768-pixel
// screen. Its alpha falls in steps to 0.7 at 0.52 and climbs back.
inline constexpr LookRow kREC_Light1Rows[] = {SpriteRow(TextureId::AnimatedBGs_ReciprocatingEngineRoom_rec_light_1)
                                                  .At(17, -236)
                                                  .Size(994, 296)
                                                  .Track(AlphaKeys(kRECLight1Keys))};
inline constexpr Look kREC_Light1Look = MakeLook(kREC_Light1Rows, Timeline(10, -1, kPlays));

// Two dips to 0.6, with only a partial recovery to 0.7 between them at 0.4, which makes this light
// less even than the other two.
inline constexpr float kRECLight2Keys[] = {0, 1, 0.26f, 0.6f, 0.4f, 0.7f, 0.52f, 0.6f, 0.74f, 0.9f, 1, 1};
inline constexpr LookRow kREC_Light2Rows[] = {SpriteRow(TextureId::AnimatedBGs_ReciprocatingEngineRoom_rec_light_2)
                                                  .At(-270, -100)
                                                  .Size(484, 568)
                                                  .Track(AlphaKeys(kRECLight2Keys))};
inline constexpr Look kREC_Light2Look = MakeLook(kREC_Light2Rows, Timeline(10, -1, kPlays));

// A slight dip to 0.9 on either side of the deep one. All three engine-room lights are at a low
// point at 0.52, so moving that key in one table takes it out of step with the others.
inline constexpr float kRECLight3Keys[] = {0, 1, 0.26f, 0.9f, 0.52f, 0.6f, 0.78f, 0.9f, 1, 1};
inline constexpr LookRow kREC_Light3Rows[] = {SpriteRow(TextureId::AnimatedBGs_ReciprocatingEngineRoom_rec_light_3)
                                                  .At(434, 10)
                                                  .Size(158, 580)
                                                  .Track(AlphaKeys(kRECLight3Keys))};
inline constexpr Look kREC_Light3Look = MakeLook(kREC_Light3Rows, Timeline(10, -1, kPlays));

// The lamp's glow under its holder, in a screen-sized darkening: the cut-out picture at the lamp
// and four stretched pieces around it tile 1026 x 768 about the origin.
inline constexpr float kRECLampGlowKeys[] = {0, 1, 0.52f, 0.8f, 1, 1};
// The pieces share edges exactly: the cut-out covers x -445 to -95 and y -30 to 320, the right
// piece starts at x -95, the left one ends at -445, the top one ends at y -30 and the bottom one
// starts at 320. All five have alpha 0.6. Changing one size or position alone leaves a bright gap
// or a darker overlap.
inline constexpr LookRow kREC_LampRows[] = {
    SpriteRow(TextureId::AnimatedBGs_ReciprocatingEngineRoom_lamp_holder)
        .At(-265, 140)
        .Size(36, 88)
        .Layer(1)
        .Track(StaticTrack()),
    SpriteRow(TextureId::lamp_cut).At(-270, 145).Size(350, 350).Alpha(0.6f).Track(StaticTrack()),
    SpriteRow(TextureId::empty).At(209, 0).Size(608, 768).Alpha(0.6f).Track(StaticTrack()),
    SpriteRow(TextureId::empty).At(-270, -207).Size(350, 354).Alpha(0.6f).Track(StaticTrack()),
    SpriteRow(TextureId::empty).At(-270, 352).Size(350, 64).Alpha(0.6f).Track(StaticTrack()),
    SpriteRow(TextureId::empty).At(-479, 0).Size(68, 768).Alpha(0.6f).Track(StaticTrack()),
    SpriteRow(TextureId::AnimatedBGs_ReciprocatingEngineRoom_rec_lamp_light)
        .At(-266, 155)
        .Size(98, 106)
        .Track(AlphaKeys(kRECLampGlowKeys)),
};
inline constexpr Look kREC_LampLook = MakeLook(kREC_LampRows, Timeline(10, -1, kPlays));

// The floor-grate inset's handle and lamp; keys hold some pictures one pixel smaller than placed.
inline constexpr float kRECHolderKeys[] = {0, 211, 133, 1, 1, 211, 133, 1};
inline constexpr float kRECHandleLightKeys[] = {0, 1, 0.52f, 0.7f, 1, 1};
// The holder's keys set 211 x 133 against the placed 212 x 134 and never change, so it stands
// still. The light over it has alpha keys only and keeps its placed size.
inline constexpr LookRow kREC_HolderRows[] = {
    SpriteRow(TextureId::Insets_References_REC_Grate_grate_holder).Size(212, 134).Track(ScaleAlphaKeys(kRECHolderKeys)),
    SpriteRow(TextureId::Insets_References_REC_Grate_light_details_handle)
        .Size(212, 132)
        .Layer(1)
        .Track(AlphaKeys(kRECHandleLightKeys)),
};
inline constexpr Look kREC_HolderLook = MakeLook(kREC_HolderRows, Timeline(10, -1, kPlays));

inline constexpr float kGrateAuraKeys[] = {0, 1, 0.52f, 0.9f, 1, 1};
// Read in fours: at 0.52 the picture is 173 x 244 with alpha 0.7. The size must be repeated in
// each group, even though only the alpha changes.
inline constexpr float kGrateDetailsKeys[] = {0, 173, 244, 1, 0.52f, 173, 244, 0.7f, 1, 173, 244, 1};
inline constexpr float kGrateLampKeys[] = {0, 179, 290, 1, 1, 179, 290, 1};
inline constexpr float kGrateShadowKeys[] = {0, 185, 168, 1, 0.52f, 185, 168, 0.6f, 1, 185, 168, 1};
// Table order is not drawing order: by layer the shadow is lowest, then the lamp, the aura and the
// details. The three named rows dim together at 0.52, to 0.9, 0.7 and 0.6, while the lamp itself
// keeps full alpha.
inline constexpr LookRow kREC_GrateLampRows[] = {
    SpriteRow(TextureId::Insets_References_REC_Grate_lamp_light)
        .Named(L"aura")
        .At(110, -79)
        .Size(392, 436)
        .Layer(2)
        .Track(AlphaKeys(kGrateAuraKeys)),
    SpriteRow(TextureId::Insets_References_REC_Grate_lamp_details)
        .Named(L"lamp_details")
        .At(9, -125)
        .Size(174, 244)
        .Layer(3)
        .Track(ScaleAlphaKeys(kGrateDetailsKeys)),
    SpriteRow(TextureId::Insets_References_REC_Grate_lamp)
        .At(4, -152)
        .Size(180, 290)
        .Layer(1)
        .Track(ScaleAlphaKeys(kGrateLampKeys)),
    SpriteRow(TextureId::Insets_References_REC_Grate_lamp_shadow)
        .Named(L"shadow")
        .Size(186, 168)
        .Track(ScaleAlphaKeys(kGrateShadowKeys)),
};
inline constexpr Look kREC_GrateLampLook = MakeLook(kREC_GrateLampRows, Timeline(10, -1, kPlays));

// Reading and writing room: three lights pulse together; the fire's light flickers eight times.
inline constexpr float kRAWRPulseKeys[] = {0, 0.8f, 0.26f, 1, 0.52f, 0.7f, 0.78f, 1, 1, 0.8f};
// Seventeen pairs that alternate between 0.8 and 1, with uneven gaps. The line breaks split pairs:
// the 0.52 that ends the first line belongs to the 0.8 that starts the second.
inline constexpr float kRAWRFlickerKeys[] = {
    0,    0.8f,  0.06f, 1,     0.12f, 0.8f, 0.2f, 1,     0.26f, 0.8f,  0.32f, 1,    0.38f, 0.8f,  0.46f, 1, 0.52f,
    0.8f, 0.58f, 1,     0.64f, 0.8f,  0.7f, 1,    0.78f, 0.8f,  0.84f, 1,     0.9f, 0.8f,  0.96f, 1,     1, 0.8f,
};
// The placed alpha of 0.8 equals the first key in both tables, so placement and track agree at the
// start of the loop; change them together. Three rows share the pulse table, so an edit there
// alters all three.
inline constexpr LookRow kRAWR_LightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_ReadingAndWritingRoom_RAWR_carpet_light)
        .At(-63, 184)
        .Size(260, 142)
        .Alpha(0.8f)
        .Track(AlphaKeys(kRAWRPulseKeys)),
    SpriteRow(TextureId::AnimatedBGs_ReadingAndWritingRoom_RAWR_kamin_shadow)
        .At(-107, 169)
        .Size(396, 130)
        .Alpha(0.8f)
        .Layer(1)
        .Track(AlphaKeys(kRAWRPulseKeys)),
    SpriteRow(TextureId::AnimatedBGs_ReadingAndWritingRoom_RAWR_kamin_light)
        .At(-128, 46)
        .Size(236, 278)
        .Alpha(0.8f)
        .Layer(2)
        .Track(AlphaKeys(kRAWRFlickerKeys)),
    SpriteRow(TextureId::AnimatedBGs_ReadingAndWritingRoom_RAWR_light_details)
        .At(-13, 33)
        .Size(906, 502)
        .Alpha(0.8f)
        .Layer(3)
        .Track(AlphaKeys(kRAWRPulseKeys)),
};
inline constexpr Look kRAWR_LightLook = MakeLook(kRAWR_LightRows, Timeline(2, -1, kPlays));

// Professor's room.
inline constexpr float kPRWallKeys[] = {0, 1, 0.22f, 0.8f, 0.5f, 1, 0.76f, 0.8f, 1, 1};
inline constexpr float kPRSconceKeys[] = {0, 1, 0.5f, 0.8f, 1, 1};
// Follows the wall light's two dips a little later: 0.28 after 0.22, and 0.8 after 0.76.
inline constexpr float kPRSconceAuraKeys[] = {0, 1, 0.28f, 0.8f, 0.54f, 1, 0.8f, 0.8f, 1, 1};
// The door light has a static track and does not breathe. It is in this look for its place at
// layer 7, above the three moving pictures.
inline constexpr LookRow kPR_walllightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_ProfessorsRoom_PR_wall_effects)
        .At(-195, -212)
        .Size(130, 194)
        .Track(AlphaKeys(kPRWallKeys)),
    SpriteRow(TextureId::AnimatedBGs_ProfessorsRoom_PR_sconce)
        .At(-195, -296)
        .Size(74, 74)
        .Layer(1)
        .Track(AlphaKeys(kPRSconceKeys)),
    SpriteRow(TextureId::AnimatedBGs_ProfessorsRoom_PR_aura_animation2)
        .At(-209, -295)
        .Size(326, 178)
        .Layer(3)
        .Track(AlphaKeys(kPRSconceAuraKeys)),
    SpriteRow(TextureId::AnimatedBGs_ProfessorsRoom_PR_door_light)
        .At(132, 0)
        .Size(762, 768)
        .Layer(7)
        .Track(StaticTrack()),
};
inline constexpr Look kPR_walllightLook = MakeLook(kPR_walllightRows, Timeline(5, -1, kPlays));

inline constexpr float kPRTableAuraKeys[] = {0, 0.8f, 0.26f, 1, 0.52f, 0.8f, 0.78f, 1, 1, 0.8f};
// Peaks slightly before the aura, at 0.22 and 0.76 against 0.26 and 0.78, so the two pictures do
// not brighten as one.
inline constexpr float kPRTableBeamKeys[] = {0, 0.8f, 0.22f, 1, 0.5f, 0.8f, 0.76f, 1, 1, 0.8f};
// Both tables begin at 0.8, the alpha the rows are placed with, and rise from there, whereas the
// wall lights begin at 1 and fall.
inline constexpr LookRow kPR_tablelightRows[] = {
    SpriteRow(TextureId::AnimatedBGs_ProfessorsRoom_PR_aura_animation1)
        .At(171, 204)
        .Size(298, 188)
        .Alpha(0.8f)
        .Track(AlphaKeys(kPRTableAuraKeys)),
    SpriteRow(TextureId::AnimatedBGs_ProfessorsRoom_PR_lightbeem_animation)
        .At(155, 180)
        .Size(232, 152)
        .Alpha(0.8f)
        .Layer(1)
        .Track(AlphaKeys(kPRTableBeamKeys)),
};
inline constexpr Look kPR_tablelightLook = MakeLook(kPR_tablelightRows, Timeline(4, -1, kPlays));

} // namespace Anims
