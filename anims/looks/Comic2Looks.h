/*
 * Builds constant tables of rows for one comic board and its seven pages, and wraps each table in
 * a Look. A page table gives each picture, bubble and caption a centre, a box and a layer, and
 * sets when it shows by key times from 0 to 1; rows may stand in any order where their layers
 * differ. The board table then places the pages and their anchors. Caption keys run from c0001_0
 * to c0001_9 through the pages in order, although the picture numbers of pages 2 and 3 are
 * swapped.
 */
#pragma once
// Comic 2 (the second board of "CutScene0001"): seven pages of figures, bubbles and captions over
// the board "c0001_Background2". Page 2 shows the pictures numbered 6 and page 3 those numbered 5.
#include "anims/looks/ComicPageRows.h"

namespace Anims {
// These classes are named here only as ChildOf arguments in the board table, so declarations stand
// in for their headers.
class CComix2_page1;
class CComix2_page2;
class CComix2_page3;
class CComix2_page4;
class CComix2_page5;
class CComix2_page6;
class CComix2_page7;
class CPlace;

namespace comic {
using enum TextureId;

// Keys of the figures and their shadow: time, x, y, width, height, angle, alpha.
inline constexpr float kComix2MenKeys[] = {
    0, -164, -30, 62, 116, 0, 0,
    0.06f, -160.5455f, -27.81818f, 64.90909f, 121.4545f, 0, 1,
    0.26f, -145, -18, 78, 146, 0, 1,
    1, -145, -18, 78, 146, 0, 1,
};
// Both tables share key times and pace, which keeps the shadow with the figures. The 0.06 key lies
// 2/11 of the way to the 0.26 key in every moving column (here x: -127 + 27 · 2/11 = -122.09), so
// a new start or end value needs a new middle one.
inline constexpr float kComix2ShadowKeys[] = {
    0, -127, 67, 120, 112, 0, 0,
    0.06f, -122.0909f, 73.18182f, 125.4545f, 117.0909f, 0, 1,
    0.26f, -100, 101, 150, 140, 0, 1,
    1, -100, 101, 150, 140, 0, 1,
};

// Bubble and caption wait until 0.32 because the figures grow and move until 0.26. The two share
// one fade window, so the text never stands without its bubble.
inline constexpr LookRow kComix2_page1[] = {
    Pic(CutScenes_cut0001_c0001_s_4_back, 0, 0, 566, 430, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_4_bubble, 67, -160, 370, 146, 4).Named(L"bubble"), 0.32f, 0.38f),
    Pic(CutScenes_cut0001_c0001_s_4_img, 0, 0, 548, 410, 1).Named(L"img"),
    Pic(CutScenes_cut0001_c0001_s_4_people, -164, -30, 62, 116, 3).Named(L"men").Alpha(0).Track(FullKeys(kComix2MenKeys)),
    Pic(CutScenes_cut0001_c0001_s_4_shadow, -127, 67, 120, 112, 2).Named(L"shadow").Alpha(0).Track(FullKeys(kComix2ShadowKeys)),
    FadeIn(LeftCaption(L"Texts.c0001_0", 65, -167, 330, 80, 5), 0.32f, 0.38f),
};
// The bubble's left edge is at -143 - 135 = -278, well outside the card's edge at -167, so it
// reaches over page 1 on the board.
inline constexpr LookRow kComix2_page2[] = {
    Pic(CutScenes_cut0001_c0001_s_6_back, 0, 0, 334, 406, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_6_bubble, -143, 144, 270, 190, 2).Named(L"bubble"), 0, 0.08f),
    Pic(CutScenes_cut0001_c0001_s_6_professor, 0, 0, 324, 394, 1).Named(L"img"),
    FadeIn(Caption(L"texts.c0001_1", -154, 150, 230, 190, 3), 0, 0.08f),
};
// The later bubble's text is made before the earlier one's; the key times alone order them.
inline constexpr LookRow kComix2_page3[] = {
    Pic(CutScenes_cut0001_c0001_s_5_back, 0, 0, 410, 360, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_5_bubble1, 145, -158, 314, 138, 3).Named(L"bubble1"), 0, 0.06f),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_5_bubble2, 228, 151, 138, 124, 3).Named(L"bubble2"), 0.54f, 0.6f),
    Pic(CutScenes_cut0001_c0001_s_5_img, 34, -4, 464, 358, 1).Named(L"img"),
    FadeIn(Caption(L"Texts.c0001_3", 228, 175, 143, 74, 5), 0.54f, 0.6f),
    FadeIn(Caption(L"Texts.c0001_2", 174, -157, 252, 158, 5), 0, 0.06f),
};
// Pages 4 and 6 say two things in one bubble, the second once the first has gone.
inline constexpr LookRow kComix2_page4[] = {
    Pic(CutScenes_cut0001_c0001_s_7_back, 0, 0, 242, 470, 0).Named(L"back"),
    Pic(CutScenes_cut0001_c0001_s_7_img, 21, -8, 270, 464, 1).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_7_bubble, -29, 190, 326, 286, 2).Named(L"bubble"), 0, 0.08f),
    ShowWindow(Caption(L"Texts.c0001_4", -28, 228, 250, 170, 3), 0, 0.08f, 0.46f, 0.54f),
    FadeIn(Caption(L"Texts.c0001_5", -28, 228, 250, 170, 3), 0.54f, 0.62f),
};
// The bubble hangs 81 below the card (161 + 160 against 240); at the anchor's 0.7 it still ends
// inside the board, at 146 + 0.7 · 321 = 371 of 385.
inline constexpr LookRow kComix2_page5[] = {
    Pic(CutScenes_cut0001_c0001_s_8_back, 0, 0, 370, 480, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_8_bubble, -21, 161, 222, 320, 2).Named(L"bubble"), 0, 0.08f),
    Pic(CutScenes_cut0001_c0001_s_8_img, 0, -3, 356, 464, 1).Named(L"img"),
    FadeIn(Caption(L"Texts.c0001_6", -21, 185, 180, 230, 3), 0, 0.08f),
};
// The first caption fades out over 0.42-0.5 and the second starts at 0.5, so they share the bubble
// without overlapping; move both windows together.
inline constexpr LookRow kComix2_page6[] = {
    Pic(CutScenes_cut0001_c0001_s_9_img, 0, 0, 336, 462, 0).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_9_bubble, 111, -199, 284, 202, 1).Named(L"bubble"), 0, 0.08f),
    ShowWindow(Caption(L"Texts.c0001_7", 110, -226, 269, 160, 2), 0, 0.08f, 0.42f, 0.5f),
    FadeIn(Caption(L"Texts.c0001_8", 110, -226, 259, 130, 2), 0.5f, 0.58f),
};
// The card comes after the picture and bubble in the table, but its layer 0 still puts it beneath
// them.
inline constexpr LookRow kComix2_page7[] = {
    Pic(CutScenes_cut0001_c0001_s_10_img, 4, 0, 310, 462, 1).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_10_bubble, 8, 240, 224, 154, 2).Named(L"bubble"), 0, 0.08f),
    Pic(CutScenes_cut0001_c0001_s_10_back, 0, 0, 312, 472, 0).Named(L"back"),
    FadeIn(Caption(L"Texts.c0001_9", -2, 246, 191, 164, 3), 0, 0.08f),
};

// At scale 0.7 the cards nearly touch: page 1 ends at -282 + 198 = -84 and page 2 starts at 36 -
// 117 = -81, so a wider card means moving its neighbours. Page 6 needs a higher layer than page 7,
// because its bubble reaches x = 267 while page 7's card starts at 209.
inline constexpr LookRow kComix2[] = {
    Board(CutScenes_cut0001_c0001_Background2, 1028, 770),
    Page(&ChildOf<CComix2_page1>, L"Comix2_page1", 10),
    Page(&ChildOf<CComix2_page2>, L"Comix2_page2", 70),
    Page(&ChildOf<CComix2_page3>, L"Comix2_page3", 30),
    Page(&ChildOf<CComix2_page4>, L"Comix2_page4", 40),
    Page(&ChildOf<CComix2_page5>, L"Comix2_page5", 50),
    Page(&ChildOf<CComix2_page6>, L"Comix2_page6", 70),
    Page(&ChildOf<CComix2_page7>, L"Comix2_page7", 65),
    Anchor(&ChildOf<CPlace>, L"Comix2_page1_place", -282, -182, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix2_page2_place", 36, -184, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix2_page3_place", 294, -188, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix2_page4_place", -372, 142, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix2_page5_place", -162, 146, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix2_page6_place", 90, 124, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix2_page7_place", 318, 122, 0.7f),
};

} // namespace comic

inline constexpr Look kComix2_page1Look = MakeLook(comic::kComix2_page1, comic::PageTimeline(5.0f));
inline constexpr Look kComix2_page2Look = MakeLook(comic::kComix2_page2, comic::PageTimeline(3.0f));
// Key times are fractions of this length, so changing it stretches or shortens every fade: here
// the second bubble starts at 0.54 · 14 = 7.56.
inline constexpr Look kComix2_page3Look = MakeLook(comic::kComix2_page3, comic::PageTimeline(14.0f));
inline constexpr Look kComix2_page4Look = MakeLook(comic::kComix2_page4, comic::PageTimeline(12.0f));
inline constexpr Look kComix2_page5Look = MakeLook(comic::kComix2_page5, comic::PageTimeline(5.0f));
inline constexpr Look kComix2_page6Look = MakeLook(comic::kComix2_page6, comic::PageTimeline(10.0f));
inline constexpr Look kComix2_page7Look = MakeLook(comic::kComix2_page7, comic::PageTimeline(4.0f));
inline constexpr Look kComix2Look = MakeLook(comic::kComix2);

} // namespace Anims
