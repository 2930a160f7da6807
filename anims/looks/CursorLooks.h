#pragma once
// Looks of the pointer shapes, the lamp light, the help dialog's demonstration cursor, the caret
// and the slider knobs. Each pointer's origin is its hot spot.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

inline constexpr LookRow kCursorRows[] = {SpriteRow(TextureId::cursor).At(15, 16).Size(32, 36)};
inline constexpr Look kCursorLook = MakeLook(kCursorRows);

inline constexpr LookRow kCursorGlassRows[] = {SpriteRow(TextureId::cursorGlass).At(2, 9).Size(42, 52)};
inline constexpr Look kCursorGlassLook = MakeLook(kCursorGlassRows);

inline constexpr LookRow kCursorHand1Rows[] = {SpriteRow(TextureId::cursorHand1).At(7, 10).Size(50, 42)};
inline constexpr Look kCursorHand1Look = MakeLook(kCursorHand1Rows);

inline constexpr LookRow kCursorHand2Rows[] = {SpriteRow(TextureId::cursorHand2).At(8, -1).Size(48, 40)};
inline constexpr Look kCursorHand2Look = MakeLook(kCursorHand2Rows);

inline constexpr LookRow kCursorSliderRows[] = {SpriteRow(TextureId::ui_controls_polzunok).At(2, 4).Size(28, 30)};
inline constexpr Look kCursorSliderLook = MakeLook(kCursorSliderRows);

inline constexpr LookRow kCursorGameSliderRows[] = {
    SpriteRow(TextureId::Insets_References_PR_Slider_it_slidehandle).At(0, 0).Size(20, 60)};
inline constexpr Look kCursorGameSliderLook = MakeLook(kCursorGameSliderRows);

// Darkness over the whole screen but a lit circle of 175 pixels around the origin.
inline constexpr LookRow kRECLampLightRows[] = {
    SpriteRow(TextureId::lamp_cut).At(0, 0.25f).Size(350, 350).Alpha(0.6f),
    SpriteRow(TextureId::empty).At(687, 0).Size(1024, 1536).Alpha(0.6f),
    SpriteRow(TextureId::empty).At(-687, 0).Size(1024, 1536).Alpha(0.6f),
    SpriteRow(TextureId::empty).At(0, 474.9f).Size(350, 600).Alpha(0.6f),
    SpriteRow(TextureId::empty).At(0, -474.9f).Size(350, 600).Alpha(0.6f),
    SpriteRow(TextureId::AnimatedBGs_ReciprocatingEngineRoom_lamp_holder).At(4, -5).Size(36, 88).Layer(2),
    SpriteRow(TextureId::AnimatedBGs_ReciprocatingEngineRoom_rec_lamp_light).At(3, 10).Size(98, 106),
};
inline constexpr Look kRECLampLightLook = MakeLook(kRECLampLightRows);

// The frame flashes once just before 3 s of every 4; the small cursor swings down-left, then up-right.
inline constexpr float kHelpFrameKeys[] = {0, 0, 0.6899998f, 0, 0.7199998f, 1, 0.7499998f, 0, 1, 0};
inline constexpr float kHelpCursorKeys[] = {
    0,     16.5f, 18.75f, 0.12f, -2.5f, 36.75f, 0.25f, 16.5f, 18.75f,
    0.37f, 33.5f, 5.75f,  0.49f, 16.5f, 18.75f, 1,     16.5f, 18.75f,
};
inline constexpr LookRow khelp_cursorRows[] = {
    SpriteRow(TextureId::ui_mainmenu_dialog_win_cursor_frame)
        .At(0, 0)
        .Size(48, 42)
        .Alpha(0)
        .Track(AlphaKeys(kHelpFrameKeys)),
    SpriteRow(TextureId::ui_mainmenu_dialog_win_cursor)
        .At(15.0385f, 20.1346f)
        .Size(32, 36)
        .Track(XYKeys(kHelpCursorKeys)),
};
inline constexpr Look khelp_cursorLook = MakeLook(khelp_cursorRows, Timeline(4, -1, kPlays));

// The caret fades out over 0.52 s and back in over the rest of each second.
inline constexpr float kCaretKeys[] = {0, 1, 0.52f, 0, 1, 1};
inline constexpr LookRow kCursorTextBoxRows[] = {
    LabelRow("fonts/Kapitolina.bin").Text(L"_").Box(10, 24).Align(2, 0).At(0, 0).Track(AlphaKeys(kCaretKeys)),
};
inline constexpr Look kCursorTextBoxLook = MakeLook(kCursorTextBoxRows, Timeline(1, -1, kPlays));

} // namespace Anims
