#pragma once
// Comic 4 (the board of "CutScene0403"): six pages laid on a kept board "back"; people rise into
// the panel of page 3 from behind its window. The board's own 1024 × 768 clip at draw order 39
// keeps everything drawn after it inside the board until a page lifts it.
#include "anims/looks/ComicPageRows.h"

namespace Anims {
class CComix4_page1;
class CComix4_page2;
class CComix4_page3;
class CComix4_page4;
class CComix4_page5;
class CComix4_page6;
class CPlace;

namespace comic {
using enum TextureId;

// Time, alpha: the plain fades with the extra frames the bubbles carry.
inline constexpr float kComix4UpperBubble[] = {0, 0, 0.26f, 0, 0.3f, 1, 0.6f, 1, 1, 1};
inline constexpr float kComix4LowerBubble[] = {0, 0, 0.26f, 0, 0.6f, 0, 0.64f, 1, 1, 1};

inline constexpr LookRow kComix4_page1[] = {
    Pic(CutScenes_cut0403_c0403_s_1_back, 0, 3, 384, 478, 0),
    Pic(CutScenes_cut0403_c0403_s_1_img, 0, 1, 358, 458, 1),
    Move(Pic(CutScenes_cut0403_c0403_s_1_shadow, -46, 149, 266, 160, 3), MoveTo(-42, 146).Size(274, 166).Over(0, 1)),
};
// "bubble1" shows the picture "bubble" and goes with the second caption; "bubble2" with the first.
inline constexpr LookRow kComix4_page2[] = {
    Pic(CutScenes_cut0403_c0403_s_2_back, -10, 0, 466, 418, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0403_c0403_s_2_bubble, -80, -158, 338, 162, 2).Named(L"bubble1"), 0.56f, 0.62f),
    Pic(CutScenes_cut0403_c0403_s_2_img, 0, 0, 466, 398, 1).Named(L"img"),
    ShowWindow(Caption(L"Texts.c0403_2_1", -71, -217, 430, 80, 3), 0, 0.06f, 0.44f, 0.5f),
    FadeIn(LeftCaption(L"Texts.c0403_2_2", -84, -182, 280, 80, 4), 0.56f, 0.62f),
    ShowWindow(Pic(CutScenes_cut0403_c0403_s_2_bubble2, -66, -190, 492, 190, 2).Named(L"bubble2"), 0, 0.06f, 0.44f, 0.5f),
};
inline constexpr LookRow kComix4_page3[] = {
    Pic(CutScenes_cut0403_c0403_s_3_back, 0, 0, 384, 478, 0).Named(L"back"),
    Pic(CutScenes_cut0403_c0403_s_3_bubble1, -64, -162, 268, 206, 10).Named(L"bubble1").Alpha(0).Track(AlphaKeys(kComix4UpperBubble)),
    Pic(CutScenes_cut0403_c0403_s_3_bubble2, -44, 184, 304, 178, 10).Named(L"bubble2").Alpha(0).Track(AlphaKeys(kComix4LowerBubble)),
    Pic(CutScenes_cut0403_c0403_s_3_img, 0, 1, 358, 458, 1).Named(L"img"),
    Move(Pic(CutScenes_cut0403_c0403_s_3_people, -40, 154, 358, 340, 4).Named(L"people"), MoveTo(-5, 61).Over(0, 0.1f)),
    Move(Pic(CutScenes_cut0403_c0403_s_3_shadow, 36, 177, 226, 186, 3).Named(L"shadow"), MoveTo(66, 91).Over(0, 0.1f)),
    Clip(0, 0, 358, 454, 2),
    Clip(0, 0, 2300, 2000, 5),
    FadeIn(Caption(L"Texts.c0403_3_1", -68, -182, 247, 168, 11), 0.26f, 0.3f),
    FadeIn(Caption(L"Texts.c0403_3_2", -54, 205, 250, 110, 11), 0.6f, 0.64f),
};
// The panel picture ("face") is made first and the card last; the holders follow that order.
inline constexpr LookRow kComix4_page4[] = {
    Pic(CutScenes_cut0403_c0403_s_4_face, 0, 0, 308, 392, 1).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0403_c0403_s_4_bubble, -83, -177, 276, 130, 3).Named(L"bubble"), 0.24f, 0.3f),
    Pic(CutScenes_cut0403_c0403_s_4_back, 0, 0, 326, 410, 0).Named(L"back"),
    FadeIn(Caption(L"Texts.c0403_4_1", -85, -196, 250, 60, 4), 0.24f, 0.3f),
};
inline constexpr LookRow kComix4_page5[] = {
    Pic(CutScenes_cut0403_c0403_s_5_back, 0, 0, 470, 392, 0).Named(L"back"),
    Pic(CutScenes_cut0403_c0403_s_5_img, 0, 0, 456, 370, 1).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0403_c0403_s_5_bubble, -128, -156, 310, 244, 2).Named(L"bubble"), 0.24f, 0.3f),
    FadeIn(Caption(L"Texts.c0403_5_1", -135, -183, 287, 200, 3), 0.24f, 0.3f),
};
inline constexpr LookRow kComix4_page6[] = {
    Pic(CutScenes_cut0403_c0403_s_6_back, 0, 0, 338, 340, 0).Named(L"back"),
    Pic(CutScenes_cut0403_c0403_s_6_img, 0, 0, 322, 322, 1).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0403_c0403_s_6_bubble, 101, 192, 250, 104, 2).Named(L"bubble"), 0.12f, 0.16f),
    FadeIn(Caption(L"Texts.c0403_6_1", 101, 196, 244, 94, 3), 0.12f, 0.16f),
};

// The kept board first, then the anchors (draw orders 10·k), the pages and the board's clip.
inline constexpr LookRow kComix4[] = {
    Board(CutScenes_cut0403_c0403_Background, 1026, 770).Named(L"back"),
    Anchor(&ChildOf<CPlace>, L"Comix4_page1_place", -310, -145, 0.7f, 10),
    Anchor(&ChildOf<CPlace>, L"Comix4_page2_place", 7, -137, 0.7f, 20),
    Anchor(&ChildOf<CPlace>, L"Comix4_page3_place", 310, -133, 0.7f, 30),
    Anchor(&ChildOf<CPlace>, L"Comix4_page4_place", -304, 191, 0.7f, 40),
    Anchor(&ChildOf<CPlace>, L"Comix4_page5_place", -2, 170, 0.7f, 50),
    Anchor(&ChildOf<CPlace>, L"Comix4_page6_place", 302, 179, 0.7f, 60),
    Page(&ChildOf<CComix4_page1>, L"Comix4_page1", 10),
    Page(&ChildOf<CComix4_page2>, L"Comix4_page2", 20),
    Page(&ChildOf<CComix4_page3>, L"Comix4_page3", 30),
    Page(&ChildOf<CComix4_page4>, L"Comix4_page4", 40),
    Page(&ChildOf<CComix4_page5>, L"Comix4_page5", 50),
    Page(&ChildOf<CComix4_page6>, L"Comix4_page6", 60),
    ClipRow().Size(1024, 768).Layer(39),
};

} // namespace comic

inline constexpr Look kComix4_page1Look = MakeLook(comic::kComix4_page1, comic::PageTimeline(3.0f));
inline constexpr Look kComix4_page2Look = MakeLook(comic::kComix4_page2, comic::PageTimeline(10.0f));
inline constexpr Look kComix4_page3Look = MakeLook(comic::kComix4_page3, comic::PageTimeline(12.0f));
inline constexpr Look kComix4_page4Look = MakeLook(comic::kComix4_page4, comic::PageTimeline(5.0f));
inline constexpr Look kComix4_page5Look = MakeLook(comic::kComix4_page5, comic::PageTimeline(5.0f));
inline constexpr Look kComix4_page6Look = MakeLook(comic::kComix4_page6, comic::PageTimeline(10.0f));
inline constexpr Look kComix4Look = MakeLook(comic::kComix4);

} // namespace Anims
