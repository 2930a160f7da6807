#pragma once
// Looks of the particle holders: each puts one particle component at a fixed spot of a location
// and holds it still there; the effect runs from the component's activation, whatever the timeline.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// These looks hold object rows: they are assembled directly, since MakeLook's check of a row's
// factory address does not compile as a constant under GCC 12 with -fsanitize=null.

class CTR_PipeSteam;
class CBathSteam;
class CConrtolRoomSteam;
class CSpark;
class CFCG_Fire_particle_1;
class CFCG_Fire_particle_2;
class CFCG_Fire_particle_3;
class CFCG_Fire_particle_4;
class CFCB_par_particle;
class CFog;

inline constexpr LookRow kTR_SteamRows[] = {
    ObjectRow(&ChildOf<CTR_PipeSteam>).Named(L"TR_PipeSteam").At(0, 0).Track(StaticTrack())};
inline constexpr Look kTR_SteamLook{kTR_SteamRows, sizeof kTR_SteamRows / sizeof(LookRow), Timeline(1, 0, kWaits)};

inline constexpr LookRow kSB_SteamRows[] = {
    ObjectRow(&ChildOf<CBathSteam>).Named(L"BathSteam").At(0, 0).Track(StaticTrack())};
inline constexpr Look kSB_SteamLook{kSB_SteamRows, sizeof kSB_SteamRows / sizeof(LookRow), Timeline(5, -1, kPlays)};

inline constexpr LookRow kCR_SteamRows[] = {
    ObjectRow(&ChildOf<CConrtolRoomSteam>).Named(L"ConrtolRoomSteam").At(0, 0).Track(StaticTrack())};
inline constexpr Look kCR_SteamLook{kCR_SteamRows, sizeof kCR_SteamRows / sizeof(LookRow), Timeline(1, 0, kWaits)};

// The spark's track ends with two keys at 1 that repeat its place.
inline constexpr float kWR_SparkKeys[] = {0, 211, -217, 1, 211, -217, 1, 211, -217};
inline constexpr LookRow kWR_SparkRows[] = {
    ObjectRow(&ChildOf<CSpark>).Named(L"Spark").At(211, -217).Track(XYKeys(kWR_SparkKeys))};
inline constexpr Look kWR_SparkLook{kWR_SparkRows, sizeof kWR_SparkRows / sizeof(LookRow), Timeline(1, 0, kWaits)};

inline constexpr LookRow kFCG_Fire1Rows[] = {
    ObjectRow(&ChildOf<CFCG_Fire_particle_1>).Named(L"FCG_Fire_particle_1").At(-363, -144).Track(StaticTrack())};
inline constexpr Look kFCG_Fire1Look{kFCG_Fire1Rows, sizeof kFCG_Fire1Rows / sizeof(LookRow), Timeline(1, 0, kWaits)};

inline constexpr LookRow kFCG_Fire2Rows[] = {
    ObjectRow(&ChildOf<CFCG_Fire_particle_2>).Named(L"FCG_Fire_particle_2").At(11, -115).Track(StaticTrack())};
inline constexpr Look kFCG_Fire2Look{kFCG_Fire2Rows, sizeof kFCG_Fire2Rows / sizeof(LookRow), Timeline(1, 0, kWaits)};

inline constexpr LookRow kFCG_Fire3Rows[] = {
    ObjectRow(&ChildOf<CFCG_Fire_particle_3>).Named(L"FCG_Fire_particle_3").At(50, -20).Track(StaticTrack())};
inline constexpr Look kFCG_Fire3Look{kFCG_Fire3Rows, sizeof kFCG_Fire3Rows / sizeof(LookRow), Timeline(1, 0, kWaits)};

inline constexpr LookRow kFCG_Fire4Rows[] = {
    ObjectRow(&ChildOf<CFCG_Fire_particle_4>).Named(L"FCG_Fire_particle_4").At(-80, 75).Track(StaticTrack())};
inline constexpr Look kFCG_Fire4Look{kFCG_Fire4Rows, sizeof kFCG_Fire4Rows / sizeof(LookRow), Timeline(1, 0, kWaits)};

inline constexpr LookRow kFCB_parRows[] = {
    ObjectRow(&ChildOf<CFCB_par_particle>).Named(L"FCB_par_particle").At(-227, -346).Track(StaticTrack())};
inline constexpr Look kFCB_parLook{kFCB_parRows, sizeof kFCB_parRows / sizeof(LookRow), Timeline(1, 0, kWaits)};

// Three light rays breathing over ten seconds, and the fog drifting through them.
inline constexpr float kVerandahRay1Keys[] = {0, 0.25f, 0.22f, 0.5f, 0.44f, 0.75f, 0.7f, 0.5f, 1, 0.25f};
inline constexpr float kVerandahRay2Keys[] = {0, 0.75f, 0.22f, 0.5f, 0.44f, 0.75f, 0.7f, 1, 1, 0.75f};
inline constexpr float kVerandahRay3Keys[] = {0, 1, 0.22f, 0.75f, 0.44f, 0.75f, 0.7f, 0.75f, 1, 1};
inline constexpr LookRow kVerandah_light_2Rows[] = {
    SpriteRow(TextureId::AnimatedBGs_Verandah_Verandah_ray_1)
        .At(107, 45)
        .Alpha(0.25f)
        .Track(AlphaKeys(kVerandahRay1Keys)),
    SpriteRow(TextureId::AnimatedBGs_Verandah_Verandah_ray_2)
        .At(88, 101)
        .Alpha(0.75f)
        .Track(AlphaKeys(kVerandahRay2Keys)),
    SpriteRow(TextureId::AnimatedBGs_Verandah_Verandah_ray_3).At(30, 96).Track(AlphaKeys(kVerandahRay3Keys)),
    ObjectRow(&ChildOf<CFog>).Named(L"Fog").At(141, 50).Track(StaticTrack()),
};
inline constexpr Look kVerandah_light_2Look{kVerandah_light_2Rows, sizeof kVerandah_light_2Rows / sizeof(LookRow),
                                            Timeline(10, -1, kPlays)};

} // namespace Anims
