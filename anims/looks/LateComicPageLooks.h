/*
 * Describes the comics as constant tables: a page is an array of picture, caption and clip rows,
 * and a board is an array with a background, its pages and an anchor for each page. The Looks at
 * the end join a page's rows to the length of its timeline in seconds. Key times inside the rows
 * are fractions of that length, so a new length stretches the page's fades and moves with it.
 * Layers decide what covers what, and rows on the same layer draw in list order. Page and anchor
 * are paired by name, the anchor adding "_place".
 */
#pragma once
// The pages of comics 6 to 12 and their boards, in the row forms of the first comics: the two
// comics of "CutScene0605", the four of "CutScene0606" (boards 81 to 84 hold the pages of comics 8
// to 11) and the closing comic of "CutScene0607", whose last page rolls eleven white lines upwards
// through a clip window for two and a half minutes.
#include "anims/looks/ComicPageLooks.h"

namespace Anims {
// Declarations are enough, because the boards take just the address of ChildOf for each page
// class. A new page needs its class named here before a board can list it.
class CComix6_page1;
class CComix6_page2;
class CComix6_page3;
class CComix6_page4;
class CComix6_page5;
class CComix7_page1;
class CComix7_page2;
class CComix7_page3;
class CComix7_page4;
class CComix8_page1;
class CComix8_page2;
class CComix8_page3;
class CComix9_page1;
class CComix9_page2;
class CComix9_page3;
class CComix9_page4;
class CComix10_page1;
class CComix10_page2;
class CComix10_page3;
class CComix10_page4;
class CComix10_page5;
class CComix11_page1;
class CComix11_page2;
class CComix12_page1;
class CComix12_page2;
class CComix12_page3;
class CComix12_page4;
class CComix12_page5;

namespace comic {

// A white line of the closing roll: shown throughout, moving straight up from y0 to y1 and
// arriving a hair before the timeline ends.
consteval LookRow RollLine(const wchar_t* role, const wchar_t* key, float y0, float y1, float w, float h)
{
    // Layer 5 lies above the clip window that page 5 of comic 12 puts at layer 4, and that is why
    // the window cuts the line; on layer 4 the line would draw before the window, which is listed
    // last. Alpha is set to 1 because no fade is put on the line to bring it up.
    return Caption(key, 0, y0, w, h, 5)
        .Named(role)
        .Color(0xFFFFFFFF)
        .Alpha(1.0f)
        .Track(FormTrack(MoveTo(0, y1).Over(0, 0.9999999f)));
}

// Comic 6 (the first board of "CutScene0605"): five pages, one caption each; on page 3 two hands
// swing twice, on page 5 a faint texture flickers and is gone by the end.

// Time, x, y, angle.
inline constexpr float kComix6Hand1Swing[] = {
    0,  105, 61,    0,   0.16f, 131,         60,    0.0418879f, 0.32f, 105, 61, 0,   0.38f, 105,
    61, 0,   0.56f, 131, 60,    0.04213744f, 0.72f, 105,        61,    0,   1,  105, 61,    0,
};
// The key times equal those of hand 1, so the hands swing together and away from each other: hand
// 1 goes from x 105 to 131 while hand 2 goes from -120 to -130. Both rest from 0.32 to 0.38 and
// again from 0.72 on. Change the times in both tables or the hands fall out of step.
inline constexpr float kComix6Hand2Swing[] = {
    0,  -120, 90,    0,    0.16f, -130,         91,    -0.07504916f, 0.32f, -120, 90, 0,    0.38f, -120,
    90, 0,    0.56f, -130, 91,    -0.07504916f, 0.72f, -120,         90,    0,    1,  -120, 90,    0,
};
// Time, alpha.
inline constexpr float kComix6TextureFlicker[] = {0, 0.1f, 0.18f, 0.2f, 0.4f, 0.15f, 0.66f, 0.1f, 1, 0};

inline constexpr LookRow kComix6_page1[] = {
    Pic(CutScenes_cut0605_c0605_s_1_back, 0, 0, 572, 372, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0605_c0605_s_1_bubble, -149, -172, 426, 144, 2).Named(L"bubble"), 0, 0.08f),
    Pic(CutScenes_cut0605_c0605_s_1_img, -13, -2, 594, 354, 1).Named(L"img"),
    FadeIn(Caption(L"Texts.c0605_1", -162, -169, 371, 148, 3), 0, 0.08f),
};
inline constexpr LookRow kComix6_page2[] = {
    Pic(CutScenes_cut0605_c0605_s_2_back, 0, 0, 442, 314, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0605_c0605_s_2_bubble, -106, 142, 360, 158, 2).Named(L"bubble"), 0, 0.08f),
    Pic(CutScenes_cut0605_c0605_s_2_img, -10, -4, 446, 300, 1).Named(L"img"),
    FadeIn(Caption(L"Texts.c0605_2", -133, 157, 283, 136, 3), 0, 0.08f),
};
// Bubble and caption share layer 3 here, so the caption has to stay after the bubble in the list.
// The channel mask on the hands must match the columns of the swing tables, three values after the
// time. The first key repeats the place given to the picture, so nothing jumps when the track
// starts.
inline constexpr LookRow kComix6_page3[] = {
    Pic(CutScenes_cut0605_c0605_s_3_back, 0, 0, 334, 396, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0605_c0605_s_3_bubble, 166, -148, 268, 200, 3).Named(L"bubble"), 0, 0.1f),
    Pic(CutScenes_cut0605_c0605_s_3_hand1, 105, 61, 100, 236, 2)
        .Named(L"hand1")
        .Track(Keys<ChX | ChY | ChAngle>(kComix6Hand1Swing)),
    Pic(CutScenes_cut0605_c0605_s_3_hand2, -120, 90, 142, 198, 2)
        .Named(L"hand2")
        .Track(Keys<ChX | ChY | ChAngle>(kComix6Hand2Swing)),
    Pic(CutScenes_cut0605_c0605_s_3_img, 0, 0, 316, 378, 1).Named(L"img"),
    FadeIn(Caption(L"Texts.c0605_3", 168, -164, 255, 236, 3), 0, 0.1f),
};
inline constexpr LookRow kComix6_page4[] = {
    Pic(CutScenes_cut0605_c0605_s_4_back, 0, 0, 308, 392, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0605_c0605_s_4_bubble, 12, 157, 452, 134, 2).Named(L"bubble"), 0, 0.08f),
    Pic(CutScenes_cut0605_c0605_s_4_img, -7, -1, 346, 368, 1).Named(L"img"),
    FadeIn(Caption(L"Texts.c0605_4", 16, 172, 445, 88, 3), 0, 0.08f),
};
// Bubble, caption and texture share layer 3 and are drawn in that order.
inline constexpr LookRow kComix6_page5[] = {
    Pic(CutScenes_cut0605_c0605_s_5_back, 0, 0, 452, 440, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0605_c0605_s_5_bubble, 128, -153, 286, 246, 3).Named(L"bubble"), 0, 0.08f),
    Pic(CutScenes_cut0605_c0605_s_5_img, -3, -4, 428, 410, 1).Named(L"img"),
    FadeIn(Caption(L"Texts.c0605_5", 168, -150, 181, 268, 3), 0, 0.08f),
    Pic(CutScenes_cut0605_c0605_s_5_texture, -3, 40, 428, 320, 3).Alpha(0.1f).Track(AlphaKeys(kComix6TextureFlicker)),
};

// Pages carry a layer and no place; the anchor of the same name holds the place on the board and
// the scale. At 0.85 the 572-pixel card of page 1 is about 486 wide. Pages 2 to 5 share layer 40,
// so where they overlap the later one in the list is on top.
inline constexpr LookRow kComix6[] = {
    Board(CutScenes_cut0605_c0605_Background, 1024, 768),
    Page(&ChildOf<CComix6_page1>, L"Comix6_page1", 10),
    Page(&ChildOf<CComix6_page2>, L"Comix6_page2", 40),
    Page(&ChildOf<CComix6_page3>, L"Comix6_page3", 40),
    Page(&ChildOf<CComix6_page4>, L"Comix6_page4", 40),
    Page(&ChildOf<CComix6_page5>, L"Comix6_page5", 40),
    Anchor(&ChildOf<CPlace>, L"Comix6_page1_place", -201, -174, 0.85f),
    Anchor(&ChildOf<CPlace>, L"Comix6_page2_place", 248, -182, 0.85f),
    Anchor(&ChildOf<CPlace>, L"Comix6_page3_place", -334, 180, 0.85f),
    Anchor(&ChildOf<CPlace>, L"Comix6_page4_place", -52, 169, 0.85f),
    Anchor(&ChildOf<CPlace>, L"Comix6_page5_place", 283, 167, 0.85f),
};

// Comic 7 (the second board of "CutScene0605"): four pages on the same board, pictures numbered 6
// to 9; a bubble may hang over its card's edge, and on page 3 the men recede.

inline constexpr LookRow kComix7_page1[] = {
    Pic(CutScenes_cut0605_c0605_s_6_back, 0, 0, 444, 372, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0605_c0605_s_6_bubble, 28, -127, 326, 142, 2).Named(L"bubble"), 0, 0.06f),
    Pic(CutScenes_cut0605_c0605_s_6_img, 0, 0, 430, 356, 1).Named(L"img"),
    FadeIn(Caption(L"Texts.c0605_6", 27, -144, 327, 156, 3), 0, 0.06f),
};
// Card and picture are both on layer 0, so the picture must come after the card or it would be
// hidden. That also moves the bubble and caption to 3 and 4 without changing their order.
inline constexpr LookRow kComix7_page2[] = {
    Pic(CutScenes_cut0605_c0605_s_7_back, 0, 0, 360, 426, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0605_c0605_s_7_bubble, -229, 196, 328, 154, 3).Named(L"bubble"), 0, 0.06f),
    Pic(CutScenes_cut0605_c0605_s_7_img, 3, 0, 338, 412, 0).Named(L"img"),
    FadeIn(Caption(L"Texts.c0605_7", -228, 214, 313, 166, 4), 0, 0.06f),
};
// The men shrink from 188 x 242 to 170 x 222 while they shift, over the whole page, which makes
// them seem to walk away. This page has no bubble or caption.
inline constexpr LookRow kComix7_page3[] = {
    Pic(CutScenes_cut0605_c0605_s_8_back, 0, 0, 334, 380, 0).Named(L"back"),
    Pic(CutScenes_cut0605_c0605_s_8_img, 0, 2, 336, 386, 1).Named(L"img"),
    Move(Pic(CutScenes_cut0605_c0605_s_8_men, 18, 58, 188, 242, 2).Named(L"men"),
         MoveTo(8, 68).Size(170, 222).Over(0, 1)),
};
// Since the page before it has no text, the caption numbers fall one behind the pictures from
// here: picture 9 goes with text c0605_8.
inline constexpr LookRow kComix7_page4[] = {
    Pic(CutScenes_cut0605_c0605_s_9_back, 0, 0, 630, 374, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0605_c0605_s_9_bubble, 45, -122, 310, 144, 2).Named(L"bubble"), 0, 0.08f),
    Pic(CutScenes_cut0605_c0605_s_9_img, -2, -4, 612, 352, 1).Named(L"img"),
    FadeIn(Caption(L"Texts.c0605_8", 47, -132, 291, 110, 3), 0, 0.08f),
};

// The rising layers matter. Scaled by 0.8 and placed at x 26, the bubble of page 2 reaches left to
// about -288, while the card of page 1 extends right to about -128. Layer 20 against 10 keeps the
// bubble whole over that card.
inline constexpr LookRow kComix7[] = {
    Board(CutScenes_cut0605_c0605_Background, 1024, 768),
    Page(&ChildOf<CComix7_page1>, L"Comix7_page1", 10),
    Page(&ChildOf<CComix7_page2>, L"Comix7_page2", 20),
    Page(&ChildOf<CComix7_page3>, L"Comix7_page3", 30),
    Page(&ChildOf<CComix7_page4>, L"Comix7_page4", 40),
    Anchor(&ChildOf<CPlace>, L"Comix7_page1_place", -306, -176, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix7_page2_place", 26, -160, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix7_page3_place", 316, -166, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix7_page4_place", 24, 214, 0.8f),
};

// Comic 8 (board "Comix81" of "CutScene0606"): people rise into a window, a gun comes up from
// behind another; the caption at the closing rectangle's layer comes after it and is not clipped.

inline constexpr LookRow kComix8_page1[] = {
    Pic(CutScenes_cut0606_c0606_s_1_back, 0, 0, 734, 488, 0).Named(L"back"),
    Pic(CutScenes_cut0606_c0606_s_1_img, 0, 0, 710, 466, 1),
    Move(Pic(CutScenes_cut0606_c0606_s_1_people, -183, 170, 418, 238, 3).Named(L"people"),
         MoveTo(-130, 113).Over(0, 0.98f)),
    Clip(-118, 88, 448, 284, 2),
    Clip(0, 0, 4500, 4000, 5),
};
// The clip at layer 6 opens a window and the one at layer 8 ends it, so the gun on layer 7 is the
// one picture cut. The window's lower edge is at 223; the gun starts with its bottom at 266 and
// stops at 222, just inside. The times make a sequence: the figure moves and the shadow appears by
// 0.08, the gun rises until 0.18, and the text starts at 0.24.
inline constexpr LookRow kComix8_page2[] = {
    Pic(CutScenes_cut0606_c0606_s_2_back, 0, 0, 534, 472, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0606_c0606_s_2_bubble, -212, -187, 244, 176, 5).Named(L"bubble"), 0.24f, 0.32f),
    Move(Pic(CutScenes_cut0606_c0606_s_2_gun, -130, 216, 120, 100, 7).Named(L"gun"),
         MoveTo(-127, 172).Over(0.08f, 0.18f)),
    Pic(CutScenes_cut0606_c0606_s_2_img, 0, 6, 504, 442, 1).Named(L"img"),
    Move(Pic(CutScenes_cut0606_c0606_s_2_msvenstry, -135, 60, 172, 324, 3).Named(L"msvenstry"),
         MoveTo(-164, 60).Over(0, 0.08f)),
    Pic(CutScenes_cut0606_c0606_s_2_professor, -9, 21, 390, 404, 4).Named(L"professor"),
    FadeIn(Pic(CutScenes_cut0606_c0606_s_2_shadow, 198, 95, 90, 264, 3).Named(L"shadow"), 0, 0.08f),
    Clip(-123, 139, 176, 168, 6),
    Clip(0, 0, 4500, 4000, 8),
    FadeIn(Caption(L"Texts.c0606_1", -212, -198, 229, 144, 8), 0.24f, 0.32f),
};
// The panel picture shares layer 0 with the card and is drawn over it by build order.
inline constexpr LookRow kComix8_page3[] = {
    Pic(CutScenes_cut0606_c0606_s_3_back, 0, 0, 900, 360, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0606_c0606_s_3_bubble1, -388, -119, 240, 154, 2).Named(L"bubble1"), 0.44f, 0.5f),
    FadeIn(Pic(CutScenes_cut0606_c0606_s_3_bubble2, 121, -128, 400, 118, 2).Named(L"bubble2"), 0, 0.06f),
    Pic(CutScenes_cut0606_c0606_s_3_img, 2, -27, 878, 390, 0).Named(L"img"),
    FadeIn(Caption(L"Texts.c0606_2_2", -412, -117, 199, 166, 3), 0.44f, 0.5f),
    FadeIn(Caption(L"Texts.c0606_2", 108, -141, 369, 92, 3), 0, 0.06f),
};

// The scale of 0.7 lets the top row fit: the cards of pages 1 and 2 are 734 and 534 wide, 1268
// together against a board of 1024, and about 888 after scaling.
inline constexpr LookRow kComix81[] = {
    Board(CutScenes_cut0606_c0606_Background, 1024, 768),
    Page(&ChildOf<CComix8_page1>, L"Comix8_page1", 10),
    Page(&ChildOf<CComix8_page2>, L"Comix8_page2", 20),
    Page(&ChildOf<CComix8_page3>, L"Comix8_page3", 30),
    Anchor(&ChildOf<CPlace>, L"Comix8_page1_place", -213, -171, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix8_page2_place", 259, -147, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix8_page3_place", -3, 187, 0.7f),
};

// Comic 9 (board "Comix82"): the panel trembles, a shot flashes, a slow zoom, and one bubble
// carries three captions in turn at one place.

// Time, x, y, width, height, angle: sizes and angles on straight lines, positions jittering.
inline constexpr float kComix9KorvaneSway[] = {
    0,          -104,          -1,         160,           376,        -0.004375029f, 0.22f,       -105.66f,
    -2.220001f, 158.24f,       376.4515f,  -0.002450016f, 0.34f,      -105.8661f,    -0.1861572f, 157.28f,
    376.6978f,  -0.001400009f, 0.5f,       -107.141f,     -1.625877f, 156,           377.0262f,   1.164153e-10f,
    0.7f,       -104.0846f,    -3.775528f, 154.4001f,     377.4368f,  0.001750012f,  1,           -107,
    -2,         152.0001f,     378.0525f,  0.004375029f,
};
// Two lines make one key, with the same six columns as the table above. Width, height and angle
// run evenly from first to last, for example 396 to 384.0449 in width with 390.0224 at 0.5, so a
// key added between must take values on that line or the zoom will jerk.
inline constexpr float kComix9BackShake[] = {
    0,         0,           0,
    396,       396,         0,
    0.08f,     -0.8791199f, 2.835159f,
    395.0436f, 395.6992f,   0.001538849f,
    0.12f,     -0.3186874f, -0.08059692f,
    394.5654f, 395.5488f,   0.002308273f,
    0.14f,     -1.538467f,  1.461533f,
    394.3263f, 395.4736f,   0.002692985f,
    0.26f,     -1,          -1,
    392.8917f, 395.0223f,   0.005001258f,
    0.38f,     -0.5f,       -2.5f,
    391.457f,  394.5711f,   0.007309531f,
    0.4f,      -0.4166718f, -0.08332825f,
    391.218f,  394.4959f,   0.007694243f,
    0.5f,      0,           0,
    390.0224f, 394.1198f,   0.009617805f,
    0.62f,     1.07692f,    1.384613f,
    388.5878f, 393.6686f,   0.01192608f,
    0.66f,     -1.8022f,    0.8461456f,
    388.1096f, 393.5182f,   0.0126955f,
    0.76f,     -2,          3,
    386.9141f, 393.1422f,   0.01461906f,
    1,         0,           0,
    384.0449f, 392.2397f,   0.01923561f,
};
// Five channels, so a key in both tables is six numbers with the time in front. The scale channels
// carry sizes in pixels, as the first key of 396 x 396 shows. A change to this mask means changing
// both tables.
inline constexpr std::uint8_t kSway = ChX | ChY | ChScaleX | ChScaleY | ChAngle;

// The card is listed last but lies on layer 0, behind the rest. Start values are written twice, in
// the picture row and in the first key of its track; keep them equal, or the picture jumps when
// the track begins.
inline constexpr LookRow kComix9_page1[] = {
    Move(Pic(CutScenes_cut0606_c0606_s_4_necklace, 12, 61, 64, 160, 4).Angle(0.2135774f).Named(L"necklace"),
         MoveTo(26, 65).Angle(0).Over(0, 1)),
    Pic(CutScenes_cut0606_c0606_s_4_ocean, 2, 0, 370, 380, 1).Named(L"ocean"),
    Pic(CutScenes_cut0606_c0606_s_4_korvane, -104, -1, 160, 376, 2)
        .Angle(-0.004375029f)
        .Named(L"korvane")
        .Track(Keys<kSway>(kComix9KorvaneSway)),
    Move(Pic(CutScenes_cut0606_c0606_s_4_msvenstry, -49, -34, 474, 446, 3).Named(L"msvenstry"),
         MoveTo(-43, -35).Angle(0.03490658f).Over(0, 1)),
    Pic(CutScenes_cut0606_c0606_s_4_back, 0, 0, 396, 396, 0).Named(L"back").Track(Keys<kSway>(kComix9BackShake)),
};
// The panel picture is wider than the card behind it; the flash is gone by the end.
inline constexpr LookRow kComix9_page2[] = {
    Pic(CutScenes_cut0606_c0606_s_5_back, 0, 0, 720, 422, 0).Named(L"back"),
    Pic(CutScenes_cut0606_c0606_s_5_img, 2, 1, 732, 394, 1).Named(L"img"),
    ShowWindow(Pic(CutScenes_cut0606_c0606_s_5_shot, 136, -32, 86, 136, 2).Named(L"shot"), 0.48f, 0.52f, 0.62f, 0.9f),
};
// Just the size changes, by 6 pixels each way, so the picture grows about a centre that stays put.
inline constexpr LookRow kComix9_page3[] = {
    Pic(CutScenes_cut0606_c0606_s_6_back, 0, 0, 474, 446, 0),
    Move(Pic(CutScenes_cut0606_c0606_s_6_img, 0, 0, 460, 428, 1), MoveBy().Size(466, 434).Over(0, 1)),
};
// The four times of a ShowWindow are fade-in start and end, then fade-out start and end. One
// caption is gone at the moment the next begins, at 0.34 and 0.7, so two texts do not mix in the
// bubble; move such a pair of times together. In a page of 26 seconds the second text begins at
// 8.84 seconds and the third at 18.2. The third has no fade-out and stays.
inline constexpr LookRow kComix9_page4[] = {
    Pic(CutScenes_cut0606_c0606_s_7_back, 0, 0, 708, 424, 0),
    Pic(CutScenes_cut0606_c0606_s_7_img, 0, -11, 698, 410, 1),
    FadeIn(Pic(CutScenes_cut0606_c0606_s_7_bubble, -188, -90, 366, 228, 2).Named(L"bubble"), 0, 0.04f),
    ShowWindow(Caption(L"Texts.c0606_3", -220, -95, 271, 322, 3), 0, 0.04f, 0.3f, 0.34f),
    ShowWindow(Caption(L"Texts.c0606_4", -220, -95, 259, 240, 3), 0.34f, 0.38f, 0.66f, 0.7f),
    FadeIn(Caption(L"Texts.c0606_5", -220, -95, 269, 286, 3), 0.7f, 0.74f),
};

// Page 2's card reaches left to about x -130 and page 1's card extends right to about -116, so the
// higher layer of page 2 decides which edge is seen.
inline constexpr LookRow kComix82[] = {
    Board(CutScenes_cut0606_c0606_Background, 1024, 768),
    Page(&ChildOf<CComix9_page1>, L"Comix9_page1", 10),
    Page(&ChildOf<CComix9_page2>, L"Comix9_page2", 20),
    Page(&ChildOf<CComix9_page3>, L"Comix9_page3", 30),
    Page(&ChildOf<CComix9_page4>, L"Comix9_page4", 40),
    Anchor(&ChildOf<CPlace>, L"Comix9_page1_place", -274, -155, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix9_page2_place", 158, -155, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix9_page3_place", -281, 189, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix9_page4_place", 189, 186, 0.8f),
};

// Comic 10 (board "Comix83"): three bubble pages (text at layer 4, none at 3), a shot that flares
// once and a slow push-in.

inline constexpr LookRow kComix10_page1[] = {
    Pic(CutScenes_cut0606_c0606_s_8_back, 0, 0, 422, 450, 0).Named(L"back"),
    Pic(CutScenes_cut0606_c0606_s_8_img, 0, -11, 402, 442, 1).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0606_c0606_s_8_bubble, 8, 6, 340, 114, 2).Named(L"bubble"), 0, 0.06f),
    FadeIn(Caption(L"Texts.c0606_6", 8, -6, 323, 88, 4), 0, 0.06f),
};
// The caption's box is 230 high and the bubble 194, so the box does not hold the text inside the
// bubble; the length of the text has to.
inline constexpr LookRow kComix10_page2[] = {
    Pic(CutScenes_cut0606_c0606_s_9_back, 0, 0, 314, 412, 0),
    Pic(CutScenes_cut0606_c0606_s_9_img, 7, 2, 294, 388, 1).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0606_c0606_s_9_bubble, -124, 133, 266, 194, 2).Named(L"bubble"), 0, 0.06f),
    FadeIn(Caption(L"Texts.c0606_7", -140, 139, 217, 230, 4), 0, 0.06f),
};
// The second and third times are equal, so the shot fades out as soon as it is fully shown: it
// peaks at 0.6 seconds of 3 and is gone at 1.2.
inline constexpr LookRow kComix10_page3[] = {
    Pic(CutScenes_cut0606_c0606_s_10_back, 0, 0, 374, 450, 0),
    Pic(CutScenes_cut0606_c0606_s_10_img, -24, -2, 410, 432, 1).Named(L"img"),
    ShowWindow(Pic(CutScenes_cut0606_c0606_s_10_shot, -48, 34, 66, 64, 2).Named(L"shot"), 0.06f, 0.2f, 0.2f, 0.4f),
};
inline constexpr LookRow kComix10_page4[] = {
    Pic(CutScenes_cut0606_c0606_s_11_back, 0, 0, 400, 448, 0),
    Pic(CutScenes_cut0606_c0606_s_11_img, 4, -2, 372, 418, 1),
    FadeIn(Pic(CutScenes_cut0606_c0606_s_11_bubble, 152, 98, 230, 330, 2).Named(L"bubble"), 0, 0.06f),
    FadeIn(Caption(L"Texts.c0606_8", 173, 97, 169, 364, 4), 0, 0.06f),
};
// Place and size change together, and the picture stays within its card: its left edge goes from
// -341.5 to -347.5, and the card's is at -351. A larger end size would soon cover the border.
inline constexpr LookRow kComix10_page5[] = {
    Pic(CutScenes_cut0606_c0606_s_12_back, 1, 0, 704, 440, 0),
    Move(Pic(CutScenes_cut0606_c0606_s_12_img, 3, 2, 689, 421, 1).Named(L"img"),
         MoveTo(1, 2).Size(697, 427).Over(0, 1)),
};

// As in comic 7, a bubble crosses to its neighbour: page 2's reaches left to about x -208, over
// page 1's card, which ends near -145. The rising layers keep it on top.
inline constexpr LookRow kComix83[] = {
    Board(CutScenes_cut0606_c0606_Background, 1024, 768),
    Page(&ChildOf<CComix10_page1>, L"Comix10_page1", 10),
    Page(&ChildOf<CComix10_page2>, L"Comix10_page2", 20),
    Page(&ChildOf<CComix10_page3>, L"Comix10_page3", 30),
    Page(&ChildOf<CComix10_page4>, L"Comix10_page4", 40),
    Page(&ChildOf<CComix10_page5>, L"Comix10_page5", 50),
    Anchor(&ChildOf<CPlace>, L"Comix10_page1_place", -314, -189, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix10_page2_place", -2, -192, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix10_page3_place", 316, -180, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix10_page4_place", -324, 172, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix10_page5_place", 180, 180, 0.8f),
};

// Comic 11 (board "Comix84"): two pages side by side at full size, nothing kept by name.

inline constexpr LookRow kComix11_page1[] = {
    Pic(CutScenes_cut0606_c0606_s_13_back, 0, 0, 336, 476, 0),
    Pic(CutScenes_cut0606_c0606_s_13_img, 16, 2, 356, 462, 1),
    FadeIn(Pic(CutScenes_cut0606_c0606_s_13_bubble, -116, -119, 230, 186, 2), 0, 0.06f),
    FadeIn(Caption(L"Texts.c0606_9", -115, -144, 207, 110, 3), 0, 0.06f),
};
inline constexpr LookRow kComix11_page2[] = {
    Pic(CutScenes_cut0606_c0606_s_14_back, 0, 0, 402, 472, 0),
    Pic(CutScenes_cut0606_c0606_s_14_img, 0, 0, 380, 460, 1),
    FadeIn(Pic(CutScenes_cut0606_c0606_s_14_bubble, -106, -112, 364, 366, 2), 0, 0.06f),
    FadeIn(Caption(L"Texts.c0606_10", -141, -113, 269, 370, 3), 0, 0.06f),
};

// The two cards are 336 and 402 wide, so they fit the board of 1024 without shrinking. The bubble
// of page 2 still reaches over the edge of page 1's picture, and layer 20 puts it in front.
inline constexpr LookRow kComix84[] = {
    Board(CutScenes_cut0606_c0606_Background, 1024, 768),
    Page(&ChildOf<CComix11_page1>, L"Comix11_page1", 10),
    Page(&ChildOf<CComix11_page2>, L"Comix11_page2", 20),
    Anchor(&ChildOf<CPlace>, L"Comix11_page1_place", -220, 18, 1.0f),
    Anchor(&ChildOf<CPlace>, L"Comix11_page2_place", 236, 18, 1.0f),
};

// Comic 12 (the board of "CutScene0607"): the closing comic. Page 1 draws by layer, not build
// order (the sea over the ship); page 5 rolls its lines through the clip window it makes last.

inline constexpr LookRow kComix12_page1[] = {
    Pic(CutScenes_cut0607_c0607_s_1_back, 0, 0, 544, 452, 0),
    Move(Pic(CutScenes_cut0607_c0607_s_1_people, 4, 27, 520, 360, 5).Named(L"people"), MoveTo(5, 31).Over(0, 1)),
    Pic(CutScenes_cut0607_c0607_s_1_water, 4, 78, 520, 266, 3).Named(L"sea"),
    Move(Pic(CutScenes_cut0607_c0607_s_1_korvane, -83, -161, 270, 214, 2).Named(L"korvane"),
         MoveTo(-41, -134).Over(0, 1)),
    Pic(CutScenes_cut0607_c0607_s_1_sky, -2, -130, 508, 150, 1).Named(L"sky"),
    Move(Pic(CutScenes_cut0607_c0607_s_1_wave, 5, 12, 520, 402, 4).Named(L"wave"), MoveTo(4, -4).Over(0, 1)),
};
// The picture grows about its centre at x -4 to a width of 310, which brings its left edge to
// -159, one pixel inside the card's edge at -160. There is no room for a larger end size.
inline constexpr LookRow kComix12_page2[] = {
    Pic(CutScenes_cut0607_c0607_s_2_back, 0, 0, 320, 442, 0),
    Move(Pic(CutScenes_cut0607_c0607_s_2_img, -4, 1, 304, 422, 1), MoveBy().Size(310, 428).Over(0, 1)),
};
// The later bubble's text is made before the earlier one's; the key times alone order them.
inline constexpr LookRow kComix12_page3[] = {
    Pic(CutScenes_cut0607_c0607_s_3_back, 0, 0, 416, 452, 0),
    Pic(CutScenes_cut0607_c0607_s_3_img, 2, 3, 396, 434, 1),
    Pic(CutScenes_cut0607_c0607_s_3_ship, 3, 53, 394, 336, 2),
    FadeIn(Pic(CutScenes_cut0607_c0607_s_3_bubble1, -143, -134, 280, 194, 3).Named(L"bubble1"), 0, 0.06f),
    FadeIn(Pic(CutScenes_cut0607_c0607_s_3_bubble2, 88, 103, 176, 240, 3).Named(L"bubble2"), 0.48f, 0.54f),
    FadeIn(Caption(L"Texts.c0607_2", 86, 130, 163, 176, 4), 0.48f, 0.54f),
    FadeIn(Caption(L"Texts.c0607_1", -144, -147, 253, 130, 4), 0, 0.06f),
};
// The card stands off the page's origin; the board places this page alone off its centre.
inline constexpr LookRow kComix12_page4[] = {
    Pic(CutScenes_cut0607_c0607_s_4_back, 102, 55, 560, 430, 0),
    Pic(CutScenes_cut0607_c0607_s_4_img, 103, 63, 526, 400, 1),
    FadeIn(Pic(CutScenes_cut0607_c0607_s_4_bubble, 191, -107, 300, 314, 2), 0, 0.08f),
    FadeIn(Caption(L"Texts.c0607_3", 189, -125, 265, 270, 3), 0, 0.08f),
};
// The clip window is made last at layer 4: over the pictures, under the lines it cuts.
inline constexpr LookRow kComix12_page5[] = {
    Pic(CutScenes_cut0607_c0607_s_5_back, 0, 0, 624, 442, 0),
    Move(Pic(CutScenes_cut0607_c0607_s_5_img, 4, 1, 612, 422, 1), MoveBy().Size(600, 412).Over(0, 1)),
    Move(Pic(CutScenes_cut0607_c0607_s_5_ship, 9, -10, 114, 104, 2), MoveBy().Size(108, 100).Over(0, 1)),
    RollLine(L"lb4", L"Texts.c0607_4", 300, -1700, 580, 120),
    RollLine(L"lb5", L"Texts.c0607_5", 420, -1580, 580, 120),
    RollLine(L"lb6", L"Texts.c0607_6", 540, -1460, 580, 120),
    RollLine(L"lb7", L"Texts.c0607_7", 660, -1350, 580, 120),
    RollLine(L"lb8", L"Texts.c0607_8", 780, -1230, 580, 120),
    RollLine(L"lb9", L"Texts.c0607_9", 900, -1120, 580, 120),
    RollLine(L"lb10", L"Texts.c0607_10", 1020, -1000, 580, 140),
    RollLine(L"lb11", L"Texts.c0607_11", 1150, -870, 600, 120),
    RollLine(L"lb12", L"Texts.c0607_12", 1370, -650, 580, 350),
    RollLine(L"lb13", L"Texts.c0607_13", 1590, -440, 580, 120),
    RollLine(L"lb14", L"Texts.c0607_14", 1740, -305, 580, 180),
    Clip(0, 0, 612, 408, 4),
};

// The board's 1024 × 768 clip at 560, made last, lifts the roll's window for what follows it.
inline constexpr LookRow kComix12[] = {
    Board(CutScenes_cut0607_c0607_Background, 1024, 768),
    Page(&ChildOf<CComix12_page1>, L"Comix12_page1", 10),
    Page(&ChildOf<CComix12_page2>, L"Comix12_page2", 20),
    Page(&ChildOf<CComix12_page3>, L"Comix12_page3", 30),
    Page(&ChildOf<CComix12_page4>, L"Comix12_page4", 50).At(-84, -44),
    Page(&ChildOf<CComix12_page5>, L"Comix12_page5", 550),
    Anchor(&ChildOf<CPlace>, L"Comix12_page1_place", -296, -152, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix12_page2_place", 12, -160, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix12_page3_place", 286, -162, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix12_page4_place", -252, 162, 0.7f),
    Anchor(&ChildOf<CPlace>, L"Comix12_page5_place", 242, 196, 0.7f),
    ClipRow().Size(1024, 768).Layer(560),
};

} // namespace comic

// The length turns the fractions in the rows into seconds, so a longer reading time also slows the
// fades: the same 0.08 is 0.56 seconds here and 0.4 on page 4.
inline constexpr Look kComix6_page1Look = MakeLook(comic::kComix6_page1, comic::PageTimeline(7.0f));
inline constexpr Look kComix6_page2Look = MakeLook(comic::kComix6_page2, comic::PageTimeline(6.0f));
inline constexpr Look kComix6_page3Look = MakeLook(comic::kComix6_page3, comic::PageTimeline(5.0f));
inline constexpr Look kComix6_page4Look = MakeLook(comic::kComix6_page4, comic::PageTimeline(5.0f));
inline constexpr Look kComix6_page5Look = MakeLook(comic::kComix6_page5, comic::PageTimeline(6.0f));
// A board gets no page timeline; its pages bring their own.
inline constexpr Look kComix6Look = MakeLook(comic::kComix6);

inline constexpr Look kComix7_page1Look = MakeLook(comic::kComix7_page1, comic::PageTimeline(8.0f));
inline constexpr Look kComix7_page2Look = MakeLook(comic::kComix7_page2, comic::PageTimeline(6.0f));
inline constexpr Look kComix7_page3Look = MakeLook(comic::kComix7_page3, comic::PageTimeline(3.0f));
inline constexpr Look kComix7_page4Look = MakeLook(comic::kComix7_page4, comic::PageTimeline(5.0f));
inline constexpr Look kComix7Look = MakeLook(comic::kComix7);

inline constexpr Look kComix8_page1Look = MakeLook(comic::kComix8_page1, comic::PageTimeline(3.0f));
inline constexpr Look kComix8_page2Look = MakeLook(comic::kComix8_page2, comic::PageTimeline(7.0f));
// The bubble numbers do not give the order of speech: bubble2 with text c0606_2 appears at once,
// and bubble1 with c0606_2_2 follows at 0.44, or 3.52 seconds into the page.
inline constexpr Look kComix8_page3Look = MakeLook(comic::kComix8_page3, comic::PageTimeline(8.0f));
inline constexpr Look kComix81Look = MakeLook(comic::kComix81);

inline constexpr Look kComix9_page1Look = MakeLook(comic::kComix9_page1, comic::PageTimeline(2.0f));
inline constexpr Look kComix9_page2Look = MakeLook(comic::kComix9_page2, comic::PageTimeline(4.0f));
inline constexpr Look kComix9_page3Look = MakeLook(comic::kComix9_page3, comic::PageTimeline(2.0f));
// Long because three texts share it; the caption windows divide this length, so a change here
// alters the reading time of all three.
inline constexpr Look kComix9_page4Look = MakeLook(comic::kComix9_page4, comic::PageTimeline(26.0f));
inline constexpr Look kComix82Look = MakeLook(comic::kComix82);

inline constexpr Look kComix10_page1Look = MakeLook(comic::kComix10_page1, comic::PageTimeline(7.0f));
inline constexpr Look kComix10_page2Look = MakeLook(comic::kComix10_page2, comic::PageTimeline(7.0f));
inline constexpr Look kComix10_page3Look = MakeLook(comic::kComix10_page3, comic::PageTimeline(3.0f));
inline constexpr Look kComix10_page4Look = MakeLook(comic::kComix10_page4, comic::PageTimeline(8.0f));
inline constexpr Look kComix10_page5Look = MakeLook(comic::kComix10_page5, comic::PageTimeline(3.0f));
inline constexpr Look kComix83Look = MakeLook(comic::kComix83);

inline constexpr Look kComix11_page1Look = MakeLook(comic::kComix11_page1, comic::PageTimeline(7.0f));
inline constexpr Look kComix11_page2Look = MakeLook(comic::kComix11_page2, comic::PageTimeline(10.0f));
inline constexpr Look kComix84Look = MakeLook(comic::kComix84);

inline constexpr Look kComix12_page1Look = MakeLook(comic::kComix12_page1, comic::PageTimeline(4.0f));
inline constexpr Look kComix12_page2Look = MakeLook(comic::kComix12_page2, comic::PageTimeline(4.0f));
// Holds two texts in turn: the second bubble starts at 0.48, which is 3.84 seconds in, and the
// first stays visible beside it.
inline constexpr Look kComix12_page3Look = MakeLook(comic::kComix12_page3, comic::PageTimeline(8.0f));
inline constexpr Look kComix12_page4Look = MakeLook(comic::kComix12_page4, comic::PageTimeline(8.0f));
// The roll's lines travel 2000 to 2045 pixels in this time, about 13 pixels a second. The window
// spans y -204 to 204. The first line's box starts with its top at 240, below the window, and the
// last line's box ends with its bottom at -215, above it, so the roll begins and ends out of
// sight. A taller last text or a higher window needs a farther end point; a different length
// changes just the speed.
inline constexpr Look kComix12_page5Look = MakeLook(comic::kComix12_page5, comic::PageTimeline(150.0f));
inline constexpr Look kComix12Look = MakeLook(comic::kComix12);

} // namespace Anims
