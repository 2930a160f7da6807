#pragma once
// Comic 3 (the board of "CutScene0302"): four pages, every caption left-aligned in its box; the
// officer slides into a window, a texture flickers, a bubble and its caption drift.
#include "anims/looks/ComicPageRows.h"

namespace Anims {
class CComix3_page1;
class CComix3_page2;
class CComix3_page3;
class CComix3_page4;
class CPlace;

namespace comic {
using enum TextureId;

// Time, alpha: the faint texture brightens and dims three times and ends as it began.
inline constexpr float kComix3TextureFlicker[] = {0, 0.1f, 0.2f, 0.2f, 0.28f, 0.15f, 0.44f, 0.25f,
                                                  0.64f, 0.1f, 0.8f, 0.15f, 0.94f, 0.1f, 1, 0.1f};
// Time, x, y, alpha: bubble and caption fade in while drifting evenly to the right.
inline constexpr float kComix3BubbleDrift[] = {0, 70, 101, 0, 0.06f, 70.9f, 101.06f, 1, 1, 85, 102, 1};
inline constexpr float kComix3CaptionDrift[] = {0, 79, 105, 0, 0.06f, 79.84f, 104.94f, 1, 1, 93, 104, 1};

inline constexpr LookRow kComix3_page1[] = {
    Pic(CutScenes_cut0302_c0302_s_1_back, 0, 0, 510, 384, 0).Named(L"back"),
    Pic(CutScenes_cut0302_c0302_s_1_img, 0, 0, 488, 370, 1).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0302_c0302_s_1_bubble, -78, -161, 402, 112, 6).Named(L"bubble"), 0.46f, 0.5f),
    Move(Pic(CutScenes_cut0302_c0302_s_1_officer, 320, 0, 148, 376, 3).Named(L"officer"), MoveTo(167, 0).Over(0, 0.42f)),
    Pic(CutScenes_cut0302_c0302_s_1_professor, -14, 46, 514, 278, 5).Named(L"professor"),
    Clip(117, -7, 252, 380, 2),
    Clip(0, 0, 2500, 2000, 4),
    FadeIn(LeftCaption(L"Texts.c0302_1", -94, -161, 350, 100, 7), 0.46f, 0.5f),
};
inline constexpr LookRow kComix3_page2[] = {
    Pic(CutScenes_cut0302_c0302_s_2_back, 0, 0, 420, 406, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0302_c0302_s_2_bubble, -153, -77, 264, 304, 3).Named(L"bubble"), 0, 0.06f),
    Pic(CutScenes_cut0302_c0302_s_2_professor, 20, -10, 442, 406, 1).Named(L"professor"),
    Pic(CutScenes_cut0302_c0302_s_2_texture, 20, 87, 366, 202, 2).Named(L"texture").Alpha(0.1f)
        .Track(AlphaKeys(kComix3TextureFlicker)),
    FadeIn(LeftCaption(L"Texts.c0302_2", -161, -81, 200, 250, 4), 0, 0.06f),
};
inline constexpr LookRow kComix3_page3[] = {
    Pic(CutScenes_cut0302_c0302_s_3_back, 0, 0, 460, 330, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0302_c0302_s_3_bubble, 128, 32, 280, 282, 2).Named(L"bubble"), 0, 0.06f),
    Pic(CutScenes_cut0302_c0302_s_3_img, 0, -20, 438, 382, 1).Named(L"img"),
    FadeIn(LeftCaption(L"Texts.c0302_3", 154, 29, 180, 250, 3), 0, 0.06f),
};
// The bubble shares the closing rectangle's layer but comes before it, so it is clipped too.
inline constexpr LookRow kComix3_page4[] = {
    Pic(CutScenes_cut0302_c0302_s_4_back, 0, 0, 492, 342, 0).Named(L"back"),
    Pic(CutScenes_cut0302_c0302_s_4_bubble, 70, 101, 282, 104, 4).Named(L"bubble").Alpha(0)
        .Track(Keys<ChX | ChY | ChAlpha>(kComix3BubbleDrift)),
    Pic(CutScenes_cut0302_c0302_s_4_img, 0, -3, 468, 328, 1).Named(L"img"),
    Move(Pic(CutScenes_cut0302_c0302_s_4_people, -12, -8, 490, 338, 3).Named(L"people"), MoveTo(0, 0).Size(466, 322).Over(0, 1)),
    Clip(0, 0, 468, 398, 2),
    Clip(0, 0, 2500, 2000, 4),
    LeftCaption(L"Texts.c0302_4", 79, 105, 225, 96, 5).Track(Keys<ChX | ChY | ChAlpha>(kComix3CaptionDrift)),
};

inline constexpr LookRow kComix3[] = {
    Board(CutScenes_cut0302_c0302_Background, 1024, 768),
    Page(&ChildOf<CComix3_page1>, L"Comix3_page1", 10),
    Page(&ChildOf<CComix3_page2>, L"Comix3_page2", 20),
    Page(&ChildOf<CComix3_page3>, L"Comix3_page3", 30),
    Page(&ChildOf<CComix3_page4>, L"Comix3_page4", 40),
    Anchor(&ChildOf<CPlace>, L"Comix3_page1_place", -212, -164, 0.9f),
    Anchor(&ChildOf<CPlace>, L"Comix3_page2_place", 224, -156, 0.9f),
    Anchor(&ChildOf<CPlace>, L"Comix3_page3_place", -232, 184, 0.9f),
    Anchor(&ChildOf<CPlace>, L"Comix3_page4_place", 228, 172, 0.9f),
};

} // namespace comic

inline constexpr Look kComix3_page1Look = MakeLook(comic::kComix3_page1, comic::PageTimeline(5.0f));
inline constexpr Look kComix3_page2Look = MakeLook(comic::kComix3_page2, comic::PageTimeline(7.0f));
inline constexpr Look kComix3_page3Look = MakeLook(comic::kComix3_page3, comic::PageTimeline(7.0f));
inline constexpr Look kComix3_page4Look = MakeLook(comic::kComix3_page4, comic::PageTimeline(5.0f));
inline constexpr Look kComix3Look = MakeLook(comic::kComix3);

} // namespace Anims
