#pragma once
// Looks of the anchors (invisible named points and click areas) and of the small shared parts.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// The invisible 64 x 64 box hit area of the control anchor; the particle anchors reuse it.
inline constexpr LookRow kAnchorRow = SpriteRow(TextureId::black_hole).At(0, 0).Size(64, 64).Alpha(0);
inline constexpr LookRow kControlPlaceRows[] = {kAnchorRow};
inline constexpr Look kControlPlaceLook = MakeLook(kControlPlaceRows);

// The animated anchor moves only while someone plays it; it jumps between its second and third keys.
inline constexpr float kPlaceKeys[] = {
    0,          0,          0,           0,          0.07799998f, 110.8372f,  -32.91473f, -0.2541426f, 0.078f,
    78.83714f,  -22.91473f, -0.2541424f, 0.1219999f, 0,           -30,        0,          0.206f,      -234.391f,
    -124.1371f, 0.2138276f, 0.29f,       -456.7819f, -258.2742f,  0.4276549f, 0.4f,       -716.7906f,  -455.3796f,
    0.7076668f, 0.516f,     -954,        -692,       1.002952f,   1,          -954,       -692,        1.002952f,
};
inline constexpr LookRow kPlaceRows[] = {
    SpriteRow(TextureId::black_hole).At(0, 0).Size(64, 64).Alpha(0).Track(Keys<ChX | ChY | ChAngle>(kPlaceKeys)),
};
inline constexpr Look kPlaceLook = MakeLook(kPlaceRows, Timeline(10, 0, kWaits));

inline constexpr LookRow kEmptyPlaceRows[] = {SpriteRow(TextureId::empty).At(-2, 0).Size(64, 64).Alpha(0)};
inline constexpr Look kEmptyPlaceLook = MakeLook(kEmptyPlaceRows);

inline constexpr Look kIcebergPlaceLook = EmptyLook();

// Grows to full size while fading in over 0.5 s, holds, shrinks and fades out over the last 0.5 s.
inline constexpr float kWinAnimationKeys[] = {
    0, 0.7f, 0.7f, 0, 0.1666667f, 1, 1, 1, 0.8333334f, 1, 1, 1, 1, 0.7f, 0.7f, 0,
};
// The plate under the words grows and fades with them (its size is its scale), three quarters dark
// at most: the light words read over the palest room or puzzle ground as over the darkest.
inline constexpr float kWinPlateKeys[] = {
    0, 203, 59, 0, 0.1666667f, 290, 84, 0.75f, 0.8333334f, 290, 84, 0.75f, 1, 203, 59, 0,
};
// The words stand below the boards, at the screen's foot, so that they hide no piece.
inline constexpr LookRow kWinAnimationRows[] = {
    SpriteRow(TextureId::black_hole)
        .Color(0xFF14161C)
        .At(0, 318)
        .Size(203, 59)
        .Alpha(0)
        .Track(ScaleAlphaKeys(kWinPlateKeys)),
    LabelRow("fonts/Korvane_Menu_Font.bin")
        .Text(L"Success!")
        .At(0, 318)
        .Box(272, 113)
        .Align(2, 2)
        .Named(L"Label")
        .Scale(0.7f, 0.7f)
        .Alpha(0)
        .Track(ScaleAlphaKeys(kWinAnimationKeys)),
};
inline constexpr Look kWinAnimationLook = MakeLook(kWinAnimationRows, Timeline(3, 0, kPlays));

// Fades in over 1 s, one pixel narrower than built from the first update on.
inline constexpr float kCompleteIconKeys[] = {0, 71, 64, 0, 1, 71, 64, 1};
inline constexpr LookRow kCompleteIconRows[] = {
    SpriteRow(TextureId::ui_gamewindow_icon).At(0, 0).Size(72, 64).Alpha(0).Track(ScaleAlphaKeys(kCompleteIconKeys)),
};
inline constexpr Look kCompleteIconLook = MakeLook(kCompleteIconRows, Timeline(1, 0, kPlays));

// The shadow lies 30 layers up, so the map's own children draw between the two.
inline constexpr LookRow kbackRows[] = {
    SpriteRow(TextureId::Map_background).At(0, 0).Size(1024, 768),
    SpriteRow(TextureId::Map_shadow).At(0, 0).Size(1024, 768).Layer(30),
};
inline constexpr Look kbackLook = MakeLook(kbackRows);

inline constexpr LookRow kminigamespanelRows[] = {
    SpriteRow(TextureId::ui_gamewindow_minigamespanel).At(0, 0).Size(602, 74),
};
inline constexpr Look kminigamespanelLook = MakeLook(kminigamespanelRows);

} // namespace Anims
