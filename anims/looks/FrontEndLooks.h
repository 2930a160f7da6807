#pragma once
// Looks of the loading, pause and credits screens and of the loading bar with its fill.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

class CLoadingProgress;
class CLoadingProgressBar;

// The fill grows from the left edge at -150: 300 * p pixels wide at timeline position p.
// Per key: time, x, width.
inline constexpr float kLoadingProgressKeys[] = {0, -150, 0, 1, 0, 300};
inline constexpr LookRow kLoadingProgressRows[] = {
    SpriteRow(TextureId::black_hole)
        .Blend(1, 1)
        .Color(0xFFFF80FF)
        .At(-150, 0)
        .Size(0, 40)
        .Track(Keys<ChX | ChScaleX>(kLoadingProgressKeys)),
};
inline constexpr Tail kProgressTimeline = Timeline(1, 0, kWaits);
inline constexpr Look kLoadingProgressLook = MakeLook(kLoadingProgressRows, kProgressTimeline);

inline constexpr LookRow kLoadingProgressBarRows[] = {
    ObjectRow(&ChildOf<CLoadingProgress>).Named(L"LoadingProgress").Track(StaticTrack()),
};
inline constexpr Look kLoadingProgressBarLook = MakeLook(kLoadingProgressBarRows, kProgressTimeline);

inline constexpr LookRow kLoadingScreenRows[] = {
    SpriteRow(TextureId::black_hole).Size(1024, 768).Blend(1, 1).Color(0xFF000000),
    LabelRow("fonts/Korvane_Menu_Font.bin")
        .Key(L"UI.LoadingText")
        .Box(350, 130)
        .Align(2, 0)
        .At(10, 44)
        .Scale(0.66f, 0.66f)
        .Layer(1),
    ObjectRow(&ChildOf<CLoadingProgressBar>).Named(L"Progress").At(0, 100),
    SpriteRow(TextureId::ui_mainmenu_Main_logo).At(0, -139).Size(554, 180),
};
inline constexpr Look kLoadingScreenLook = MakeLook(kLoadingScreenRows);

// The caption is made first but drawn above the half-transparent picture.
inline constexpr LookRow kPauseScreenRows[] = {
    LabelRow("fonts/Korvane_Menu_Font.bin").Key(L"UI.Pause").Box(450, 150).Align(2, 2).Layer(1),
    SpriteRow(TextureId::empty).Size(1024, 768).Alpha(0.5f),
};
inline constexpr Look kPauseScreenLook = MakeLook(kPauseScreenRows);

// The text rises 2800 px in 60 s; the clip band (layer 1) cuts only the text drawn after it.
inline constexpr float kCreditsKeys[] = {0, 1800, 1, -1000};
inline constexpr LookRow kCreditsScreenRows[] = {
    SpriteRow(TextureId::black_hole).Size(1024, 768).Track(StaticTrack()),
    LabelRow("fonts/PPminigame1.bin")
        .Key(L"Texts.Credits")
        .Box(2000, 3000)
        .Align(2, 0)
        .Blend(1, 1)
        .At(0, 1800)
        .Layer(2)
        .Track(Keys<ChY>(kCreditsKeys)),
    ClipRow().Size(1024, 600).Layer(1).Track(StaticTrack()),
};
inline constexpr Look kCreditsScreenLook = MakeLook(kCreditsScreenRows, Timeline(60, 0, kPlays));

} // namespace Anims
