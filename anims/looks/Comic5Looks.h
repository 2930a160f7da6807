/*
 * Defines the rows and timelines of a two-page comic board. On page 1 two bubbles with captions
 * and a blinking alert follow one another by key times alone. On page 2 three separate position
 * tracks move the card, the picture and the iceberg, while a fixed clip window limits where the
 * iceberg shows. The board table stacks the two pages one above the other.
 */
#pragma once
// Comic 5 (the board of "CutScene0505"): the alarm is raised, then an iceberg glides into a window
// while the picture shakes. Its pictures are "cut0505_s_…" but its captions "c0504_…".
#include "anims/looks/ComicPageRows.h"

namespace Anims {
class CComix5_page1;
class CComix5_page2;
class CPlace;

namespace comic {
using enum TextureId;

// The alert blinks three times and ends dark.
inline constexpr Ramp kComix5AlertBlink[] = {In(0.16f, 0.3f),  Out(0.3f, 0.44f), In(0.44f, 0.58f),
                                             Out(0.58f, 0.72f), In(0.72f, 0.86f), Out(0.86f, 1)};
// Time, x, y.
inline constexpr float kComix5BackShake[] = {0, 0, 0, 0.56f, 0, -2, 0.68f, 0, 1, 0.74f, 2, 0, 0.9f, -3, 0, 1, 3, 0};
// The iceberg covers 185 of its 238 units by 0.56, then slows to a little over a third of that
// pace while y jitters between about 123.4 and 126.7.
inline constexpr float kComix5IcebergDrift[] = {
    0, 500, 132,                      0.56f, 315.32f, 124.4f,         0.57f, 314.1082f, 123.4364f,
    0.59f, 311.6845f, 124.5556f,      0.61f, 309.2609f, 125.6261f,    0.64f, 305.6255f, 124.6548f,
    0.68f, 299.7782f, 123.8043f,      0.72f, 295.0559f, 125.0788f,    0.78f, 288.9725f, 124.2762f,
    0.83f, 281.8424f, 126.668f,       0.88f, 276.0064f, 125.4715f,    0.94f, 269.0032f, 126.7357f,
    1, 262, 126,
};
// The repeated 0, 0 at 0.56 holds the picture still until the shake; without it the picture would
// creep towards the 0.57 key from the start. Offsets stay within about 4 units, less than the
// card's margin of 13 at the sides and 12 above and below.
inline constexpr float kComix5ImgShake[] = {
    0, 0, 0,                          0.56f, 0, 0,                    0.57f, 2, -0.1666665f,
    0.59f, 0.636364f, -0.5f,          0.61f, 0.4949493f, 2.166664f,   0.64f, 0.2828293f, 1.380951f,
    0.66f, -2.858585f, -0.3095245f,   0.68f, 0, -2,                   0.7f, 2, -0.3333359f,
    0.72f, 1.000002f, -1.166672f,     0.74f, 0, 0,                    0.77f, 0, 0.8125f,
    0.79f, 4, 0.1336517f,             0.8f, 0.6666718f, -0.2057648f,  0.82f, 0, -0.884613f,
    0.85f, 2, 1.072113f,              0.88f, 0.7999992f, -1.171158f,  0.9f, 0, -1,
    0.93f, 0, 0,                      0.96f, 1, 0,                    1, 1, 0,
};

// The unnamed bubble2 speaks first, at 0; the row named "bubble" follows at 0.42, during the
// alert's blinking.
inline constexpr LookRow kComix5_page1[] = {
    Pic(CutScenes_cut0505_cut0505_s_1_back, 0, 0, 756, 334, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0505_cut0505_s_1_bubble, 37, -85, 206, 98, 4).Named(L"bubble"), 0.42f, 0.5f),
    Pic(CutScenes_cut0505_cut0505_s_1_img, 2, 0, 740, 316, 1).Named(L"img"),
    Pic(CutScenes_cut0505_cut0505_s_1_alert, 129, 60, 72, 72, 2).Named(L"alert").Alpha(0).Track(FormTrack(kComix5AlertBlink)),
    FadeIn(Caption(L"Texts.c0504_2", 35, -97, 202, 80, 5), 0.42f, 0.5f),
    FadeIn(Pic(CutScenes_cut0505_cut0505_s_1_bubble2, -227, -149, 222, 94, 5), 0, 0.08f),
    FadeIn(LeftCaption(L"Texts.c0504_1", -243, -149, 178, 66, 6), 0, 0.08f),
};
// The window spans x from -185 to 393, so the iceberg, whose left edge starts at 500 - 137 = 363,
// first shows only a sliver. The huge second clip on layer 4 ends the limit for whatever is drawn
// later.
inline constexpr LookRow kComix5_page2[] = {
    Pic(CutScenes_cut0505_cut0505_s_2_back, 0, 0, 810, 400, 0).Named(L"back").Track(XYKeys(kComix5BackShake)),
    Pic(CutScenes_cut0505_cut0505_s_2_iceberg, 500, 132, 274, 132, 3).Named(L"iceberg").Track(XYKeys(kComix5IcebergDrift)),
    Pic(CutScenes_cut0505_cut0505_s_2_img, 0, 0, 784, 376, 1).Named(L"img").Track(XYKeys(kComix5ImgShake)),
    Clip(104, -7, 578, 390, 2),
    Clip(0, 0, 2500, 2000, 4),
};

// At 0.8 page 1 ends at y = -16 and page 2 starts at -10, so taller cards would overlap.
inline constexpr LookRow kComix5[] = {
    Board(CutScenes_cut0505_cut0505_Background, 1022, 766),
    Page(&ChildOf<CComix5_page1>, L"Comix5_page1", 10),
    Page(&ChildOf<CComix5_page2>, L"Comix5_page2", 20),
    Anchor(&ChildOf<CPlace>, L"Comix5_page1_place", 0, -150, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix5_page2_place", 0, 150, 0.8f),
};

} // namespace comic

inline constexpr Look kComix5_page1Look = MakeLook(comic::kComix5_page1, comic::PageTimeline(8.0f));
// With length 6 the shake begins at 0.56 · 6 = 3.36.
inline constexpr Look kComix5_page2Look = MakeLook(comic::kComix5_page2, comic::PageTimeline(6.0f));
inline constexpr Look kComix5Look = MakeLook(comic::kComix5);

} // namespace Anims
