#pragma once
// The pages of comics 1 to 5 and their boards. Every page is a handful of pictures, red captions and
// at most one clip window, each child with one key track over the page's timeline (played once by
// the comic base, never by the page itself); a board lays a painted background, the pages and one
// anchor per page out, each page filed under its name and each anchor under the page's + "_place".
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {
class CComix1_page1;
class CComix1_page2;
class CComix1_page3;
class CComix2_page1;
class CComix2_page2;
class CComix2_page3;
class CComix2_page4;
class CComix2_page5;
class CComix2_page6;
class CComix2_page7;
class CComix3_page1;
class CComix3_page2;
class CComix3_page3;
class CComix3_page4;
class CComix4_page1;
class CComix4_page2;
class CComix4_page3;
class CComix4_page4;
class CComix4_page5;
class CComix4_page6;
class CComix5_page1;
class CComix5_page2;
class CPlace;

namespace comic {
using enum TextureId;

// A picture drawn centred at (x, y) at w × h, held still.
consteval LookRow Pic(TextureId id, float x, float y, float w, float h, std::int32_t layer)
{
    return SpriteRow(id).At(x, y).Size(w, h).Layer(layer).Track(StaticTrack());
}
// A caption centred at (x, y) in its W × H box, invisible until its track shows it.
consteval LookRow Caption(const wchar_t* key, float x, float y, float w, float h, std::int32_t layer)
{
    return CaptionRow(key, w, h).At(x, y).Layer(layer).Track(StaticTrack());
}
// The same, every line starting at the box's left edge.
consteval LookRow LeftCaption(const wchar_t* key, float x, float y, float w, float h, std::int32_t layer)
{
    return Caption(key, x, y, w, h, layer).HAlign(0);
}
// A clip window: the window itself, then a rectangle far larger than the screen that lifts it.
consteval LookRow Clip(float x, float y, float w, float h, std::int32_t layer)
{
    return ClipRow().At(x, y).Size(w, h).Layer(layer).Track(StaticTrack());
}

// Invisible at first, fully shown from b on.
consteval LookRow FadeIn(LookRow row, float a, float b) { return row.Alpha(0.0f).Track(FormTrack(In(a, b))); }
// Shown over a–b, gone again over c–d.
consteval LookRow ShowWindow(LookRow row, float a, float b, float c, float d)
{
    return row.Alpha(0.0f).Track(FormTrack(In(a, b), Out(c, d)));
}
consteval LookRow Move(LookRow row, Ramp move) { return row.Track(FormTrack(move)); }

// A board's page: made by its child factory, hidden at the board's centre at scale 1, filed in
// the page map (map 1) under its name.
consteval LookRow Page(ChildFactory make, const wchar_t* name, std::int32_t layer)
{
    return ObjectRow(make).Named(name).Alpha(0.0f).Layer(layer).InMap(1);
}
// The invisible point a page comes to rest on, at the board's anchor scale (map 0).
consteval LookRow Anchor(ChildFactory make, const wchar_t* name, float x, float y, float scale, std::int32_t layer = 0)
{
    return ObjectRow(make).Named(name).At(x, y).Scale(scale, scale).Layer(layer).InMap(0);
}
// The board's painted background, centred, at draw order 0.
consteval LookRow Board(TextureId id, float w, float h) { return SpriteRow(id).Size(w, h); }

// The timeline of every page: plays once for `length` seconds, started by the comic base.
constexpr Tail PageTimeline(float length) { return Timeline(length, 0, kWaits); }

// Comic 1 (the board of "CutScene0001"): three wordless pages, a push-in, the liner passing inside
// its frame and a push-in inside a fixed frame, over the board "c0001_Background1".

inline constexpr LookRow kComix1_page1[] = {
    Pic(CutScenes_cut0001_c0001_s_1_back, 0, 0, 556, 438, 0).Named(L"back"),
    Move(Pic(CutScenes_cut0001_c0001_s_1_img, 0, 0, 534, 412, 1).Named(L"img"), MoveBy().Size(540, 416).Over(0, 1)),
};
// The liner, wider than the frame, shows only inside the clip window drawn just before it.
inline constexpr LookRow kComix1_page2[] = {
    Pic(CutScenes_cut0001_c0001_s_2_back, 0, 0, 538, 364, 0).Named(L"back"),
    Pic(CutScenes_cut0001_c0001_s_2_img, 0, 0, 516, 336, 1).Named(L"img"),
    Move(Pic(CutScenes_cut0001_c0001_s_2_korvane_1, 128, 2, 852, 336, 3), MoveTo(-88, 2).Over(0, 1)),
    Clip(0, 3, 514, 330, 2),
    Clip(0, 0, 2500, 2000, 4),
};
inline constexpr LookRow kComix1_page3[] = {
    Pic(CutScenes_cut0001_c0001_s_3_back, 0, 0, 520, 380, 0).Named(L"back"),
    Move(Pic(CutScenes_cut0001_c0001_s_3_img, 0, 0, 488, 352, 2).Named(L"img"), MoveBy().Size(586, 424).Over(0, 1)),
    Clip(0, 0, 488, 352, 1),
    Clip(0, 0, 2500, 2000, 3),
};

// The board: pages, anchors, and the background made last.
inline constexpr LookRow kComix1[] = {
    Page(&ChildOf<CComix1_page1>, L"Comix1_page1", 10),
    Page(&ChildOf<CComix1_page2>, L"Comix1_page2", 20),
    Page(&ChildOf<CComix1_page3>, L"Comix1_page3", 30),
    Anchor(&ChildOf<CPlace>, L"Comix1_page1_place", -251, -160, 0.75f),
    Anchor(&ChildOf<CPlace>, L"Comix1_page2_place", 27, 3, 0.75f),
    Anchor(&ChildOf<CPlace>, L"Comix1_page3_place", 300, 203, 0.75f),
    Board(CutScenes_cut0001_c0001_Background1, 1026, 768),
};

// Comic 2 (the second board of "CutScene0001"): seven pages of figures, bubbles and captions over
// the board "c0001_Background2". Page 2 shows the pictures numbered 6 and page 3 those numbered 5.

// Keys of the figures and their shadow: time, x, y, width, height, angle, alpha.
inline constexpr float kComix2MenKeys[] = {
    0,     -164, -30, 62, 116, 0, 0, 0.06f, -160.5455f, -27.81818f, 64.90909f, 121.4545f, 0, 1,
    0.26f, -145, -18, 78, 146, 0, 1, 1,     -145,       -18,        78,        146,       0, 1,
};
inline constexpr float kComix2ShadowKeys[] = {
    0,     -127, 67,  120, 112, 0, 0, 0.06f, -122.0909f, 73.18182f, 125.4545f, 117.0909f, 0, 1,
    0.26f, -100, 101, 150, 140, 0, 1, 1,     -100,       101,       150,       140,       0, 1,
};

inline constexpr LookRow kComix2_page1[] = {
    Pic(CutScenes_cut0001_c0001_s_4_back, 0, 0, 566, 430, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_4_bubble, 67, -160, 370, 146, 4).Named(L"bubble"), 0.32f, 0.38f),
    Pic(CutScenes_cut0001_c0001_s_4_img, 0, 0, 548, 410, 1).Named(L"img"),
    Pic(CutScenes_cut0001_c0001_s_4_people, -164, -30, 62, 116, 3)
        .Named(L"men")
        .Alpha(0)
        .Track(FullKeys(kComix2MenKeys)),
    Pic(CutScenes_cut0001_c0001_s_4_shadow, -127, 67, 120, 112, 2)
        .Named(L"shadow")
        .Alpha(0)
        .Track(FullKeys(kComix2ShadowKeys)),
    FadeIn(LeftCaption(L"Texts.c0001_0", 65, -167, 330, 80, 5), 0.32f, 0.38f),
};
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
inline constexpr LookRow kComix2_page5[] = {
    Pic(CutScenes_cut0001_c0001_s_8_back, 0, 0, 370, 480, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_8_bubble, -21, 161, 222, 320, 2).Named(L"bubble"), 0, 0.08f),
    Pic(CutScenes_cut0001_c0001_s_8_img, 0, -3, 356, 464, 1).Named(L"img"),
    FadeIn(Caption(L"Texts.c0001_6", -21, 185, 180, 230, 3), 0, 0.08f),
};
inline constexpr LookRow kComix2_page6[] = {
    Pic(CutScenes_cut0001_c0001_s_9_img, 0, 0, 336, 462, 0).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_9_bubble, 111, -199, 284, 202, 1).Named(L"bubble"), 0, 0.08f),
    ShowWindow(Caption(L"Texts.c0001_7", 110, -226, 269, 160, 2), 0, 0.08f, 0.42f, 0.5f),
    FadeIn(Caption(L"Texts.c0001_8", 110, -226, 259, 130, 2), 0.5f, 0.58f),
};
inline constexpr LookRow kComix2_page7[] = {
    Pic(CutScenes_cut0001_c0001_s_10_img, 4, 0, 310, 462, 1).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0001_c0001_s_10_bubble, 8, 240, 224, 154, 2).Named(L"bubble"), 0, 0.08f),
    Pic(CutScenes_cut0001_c0001_s_10_back, 0, 0, 312, 472, 0).Named(L"back"),
    FadeIn(Caption(L"Texts.c0001_9", -2, 246, 191, 164, 3), 0, 0.08f),
};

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

// Comic 3 (the board of "CutScene0302"): four pages, every caption left-aligned in its box; the
// officer slides into a window, a texture flickers, a bubble and its caption drift.

// Time, alpha: the faint texture brightens and dims three times and ends as it began.
inline constexpr float kComix3TextureFlicker[] = {0,     0.1f, 0.2f, 0.2f,  0.28f, 0.15f, 0.44f, 0.25f,
                                                  0.64f, 0.1f, 0.8f, 0.15f, 0.94f, 0.1f,  1,     0.1f};
// Time, x, y, alpha: bubble and caption fade in while drifting evenly to the right.
inline constexpr float kComix3BubbleDrift[] = {0, 70, 101, 0, 0.06f, 70.9f, 101.06f, 1, 1, 85, 102, 1};
inline constexpr float kComix3CaptionDrift[] = {0, 79, 105, 0, 0.06f, 79.84f, 104.94f, 1, 1, 93, 104, 1};

inline constexpr LookRow kComix3_page1[] = {
    Pic(CutScenes_cut0302_c0302_s_1_back, 0, 0, 510, 384, 0).Named(L"back"),
    Pic(CutScenes_cut0302_c0302_s_1_img, 0, 0, 488, 370, 1).Named(L"img"),
    FadeIn(Pic(CutScenes_cut0302_c0302_s_1_bubble, -78, -161, 402, 112, 6).Named(L"bubble"), 0.46f, 0.5f),
    Move(Pic(CutScenes_cut0302_c0302_s_1_officer, 320, 0, 148, 376, 3).Named(L"officer"),
         MoveTo(167, 0).Over(0, 0.42f)),
    Pic(CutScenes_cut0302_c0302_s_1_professor, -14, 46, 514, 278, 5).Named(L"professor"),
    Clip(117, -7, 252, 380, 2),
    Clip(0, 0, 2500, 2000, 4),
    FadeIn(LeftCaption(L"Texts.c0302_1", -94, -161, 350, 100, 7), 0.46f, 0.5f),
};
inline constexpr LookRow kComix3_page2[] = {
    Pic(CutScenes_cut0302_c0302_s_2_back, 0, 0, 420, 406, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0302_c0302_s_2_bubble, -153, -77, 264, 304, 3).Named(L"bubble"), 0, 0.06f),
    Pic(CutScenes_cut0302_c0302_s_2_professor, 20, -10, 442, 406, 1).Named(L"professor"),
    Pic(CutScenes_cut0302_c0302_s_2_texture, 20, 87, 366, 202, 2)
        .Named(L"texture")
        .Alpha(0.1f)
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
    Pic(CutScenes_cut0302_c0302_s_4_bubble, 70, 101, 282, 104, 4)
        .Named(L"bubble")
        .Alpha(0)
        .Track(Keys<ChX | ChY | ChAlpha>(kComix3BubbleDrift)),
    Pic(CutScenes_cut0302_c0302_s_4_img, 0, -3, 468, 328, 1).Named(L"img"),
    Move(Pic(CutScenes_cut0302_c0302_s_4_people, -12, -8, 490, 338, 3).Named(L"people"),
         MoveTo(0, 0).Size(466, 322).Over(0, 1)),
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

// Comic 4 (the board of "CutScene0403"): six pages laid on a kept board "back"; people rise into
// the panel of page 3 from behind its window. The board's own 1024 × 768 clip at draw order 39
// keeps everything drawn after it inside the board until a page lifts it.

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
    ShowWindow(Pic(CutScenes_cut0403_c0403_s_2_bubble2, -66, -190, 492, 190, 2).Named(L"bubble2"), 0, 0.06f, 0.44f,
               0.5f),
};
inline constexpr LookRow kComix4_page3[] = {
    Pic(CutScenes_cut0403_c0403_s_3_back, 0, 0, 384, 478, 0).Named(L"back"),
    Pic(CutScenes_cut0403_c0403_s_3_bubble1, -64, -162, 268, 206, 10)
        .Named(L"bubble1")
        .Alpha(0)
        .Track(AlphaKeys(kComix4UpperBubble)),
    Pic(CutScenes_cut0403_c0403_s_3_bubble2, -44, 184, 304, 178, 10)
        .Named(L"bubble2")
        .Alpha(0)
        .Track(AlphaKeys(kComix4LowerBubble)),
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

// Comic 5 (the board of "CutScene0505"): the alarm is raised, then an iceberg glides into a window
// while the picture shakes. Its pictures are "cut0505_s_…" but its captions "c0504_…".

// The alert blinks three times and ends dark.
inline constexpr Ramp kComix5AlertBlink[] = {In(0.16f, 0.3f),   Out(0.3f, 0.44f), In(0.44f, 0.58f),
                                             Out(0.58f, 0.72f), In(0.72f, 0.86f), Out(0.86f, 1)};
// Time, x, y.
inline constexpr float kComix5BackShake[] = {0, 0, 0, 0.56f, 0, -2, 0.68f, 0, 1, 0.74f, 2, 0, 0.9f, -3, 0, 1, 3, 0};
inline constexpr float kComix5IcebergDrift[] = {
    0,         500,       132,       0.56f,     315.32f,   124.4f,    0.57f,     314.1082f, 123.4364f, 0.59f,
    311.6845f, 124.5556f, 0.61f,     309.2609f, 125.6261f, 0.64f,     305.6255f, 124.6548f, 0.68f,     299.7782f,
    123.8043f, 0.72f,     295.0559f, 125.0788f, 0.78f,     288.9725f, 124.2762f, 0.83f,     281.8424f, 126.668f,
    0.88f,     276.0064f, 125.4715f, 0.94f,     269.0032f, 126.7357f, 1,         262,       126,
};
inline constexpr float kComix5ImgShake[] = {
    0,     0,          0,           0.56f, 0,          0,           0.57f, 2,          -0.1666665f,
    0.59f, 0.636364f,  -0.5f,       0.61f, 0.4949493f, 2.166664f,   0.64f, 0.2828293f, 1.380951f,
    0.66f, -2.858585f, -0.3095245f, 0.68f, 0,          -2,          0.7f,  2,          -0.3333359f,
    0.72f, 1.000002f,  -1.166672f,  0.74f, 0,          0,           0.77f, 0,          0.8125f,
    0.79f, 4,          0.1336517f,  0.8f,  0.6666718f, -0.2057648f, 0.82f, 0,          -0.884613f,
    0.85f, 2,          1.072113f,   0.88f, 0.7999992f, -1.171158f,  0.9f,  0,          -1,
    0.93f, 0,          0,           0.96f, 1,          0,           1,     1,          0,
};

inline constexpr LookRow kComix5_page1[] = {
    Pic(CutScenes_cut0505_cut0505_s_1_back, 0, 0, 756, 334, 0).Named(L"back"),
    FadeIn(Pic(CutScenes_cut0505_cut0505_s_1_bubble, 37, -85, 206, 98, 4).Named(L"bubble"), 0.42f, 0.5f),
    Pic(CutScenes_cut0505_cut0505_s_1_img, 2, 0, 740, 316, 1).Named(L"img"),
    Pic(CutScenes_cut0505_cut0505_s_1_alert, 129, 60, 72, 72, 2)
        .Named(L"alert")
        .Alpha(0)
        .Track(FormTrack(kComix5AlertBlink)),
    FadeIn(Caption(L"Texts.c0504_2", 35, -97, 202, 80, 5), 0.42f, 0.5f),
    FadeIn(Pic(CutScenes_cut0505_cut0505_s_1_bubble2, -227, -149, 222, 94, 5), 0, 0.08f),
    FadeIn(LeftCaption(L"Texts.c0504_1", -243, -149, 178, 66, 6), 0, 0.08f),
};
inline constexpr LookRow kComix5_page2[] = {
    Pic(CutScenes_cut0505_cut0505_s_2_back, 0, 0, 810, 400, 0).Named(L"back").Track(XYKeys(kComix5BackShake)),
    Pic(CutScenes_cut0505_cut0505_s_2_iceberg, 500, 132, 274, 132, 3)
        .Named(L"iceberg")
        .Track(XYKeys(kComix5IcebergDrift)),
    Pic(CutScenes_cut0505_cut0505_s_2_img, 0, 0, 784, 376, 1).Named(L"img").Track(XYKeys(kComix5ImgShake)),
    Clip(104, -7, 578, 390, 2),
    Clip(0, 0, 2500, 2000, 4),
};

inline constexpr LookRow kComix5[] = {
    Board(CutScenes_cut0505_cut0505_Background, 1022, 766),
    Page(&ChildOf<CComix5_page1>, L"Comix5_page1", 10),
    Page(&ChildOf<CComix5_page2>, L"Comix5_page2", 20),
    Anchor(&ChildOf<CPlace>, L"Comix5_page1_place", 0, -150, 0.8f),
    Anchor(&ChildOf<CPlace>, L"Comix5_page2_place", 0, 150, 0.8f),
};

} // namespace comic

inline constexpr Look kComix1_page1Look = MakeLook(comic::kComix1_page1, comic::PageTimeline(1.5f));
inline constexpr Look kComix1_page2Look = MakeLook(comic::kComix1_page2, comic::PageTimeline(8.0f));
inline constexpr Look kComix1_page3Look = MakeLook(comic::kComix1_page3, comic::PageTimeline(1.5f));
inline constexpr Look kComix1Look = MakeLook(comic::kComix1);

inline constexpr Look kComix2_page1Look = MakeLook(comic::kComix2_page1, comic::PageTimeline(5.0f));
inline constexpr Look kComix2_page2Look = MakeLook(comic::kComix2_page2, comic::PageTimeline(3.0f));
inline constexpr Look kComix2_page3Look = MakeLook(comic::kComix2_page3, comic::PageTimeline(14.0f));
inline constexpr Look kComix2_page4Look = MakeLook(comic::kComix2_page4, comic::PageTimeline(12.0f));
inline constexpr Look kComix2_page5Look = MakeLook(comic::kComix2_page5, comic::PageTimeline(5.0f));
inline constexpr Look kComix2_page6Look = MakeLook(comic::kComix2_page6, comic::PageTimeline(10.0f));
inline constexpr Look kComix2_page7Look = MakeLook(comic::kComix2_page7, comic::PageTimeline(4.0f));
inline constexpr Look kComix2Look = MakeLook(comic::kComix2);

inline constexpr Look kComix3_page1Look = MakeLook(comic::kComix3_page1, comic::PageTimeline(5.0f));
inline constexpr Look kComix3_page2Look = MakeLook(comic::kComix3_page2, comic::PageTimeline(7.0f));
inline constexpr Look kComix3_page3Look = MakeLook(comic::kComix3_page3, comic::PageTimeline(7.0f));
inline constexpr Look kComix3_page4Look = MakeLook(comic::kComix3_page4, comic::PageTimeline(5.0f));
inline constexpr Look kComix3Look = MakeLook(comic::kComix3);

inline constexpr Look kComix4_page1Look = MakeLook(comic::kComix4_page1, comic::PageTimeline(3.0f));
inline constexpr Look kComix4_page2Look = MakeLook(comic::kComix4_page2, comic::PageTimeline(10.0f));
inline constexpr Look kComix4_page3Look = MakeLook(comic::kComix4_page3, comic::PageTimeline(12.0f));
inline constexpr Look kComix4_page4Look = MakeLook(comic::kComix4_page4, comic::PageTimeline(5.0f));
inline constexpr Look kComix4_page5Look = MakeLook(comic::kComix4_page5, comic::PageTimeline(5.0f));
inline constexpr Look kComix4_page6Look = MakeLook(comic::kComix4_page6, comic::PageTimeline(10.0f));
inline constexpr Look kComix4Look = MakeLook(comic::kComix4);

inline constexpr Look kComix5_page1Look = MakeLook(comic::kComix5_page1, comic::PageTimeline(8.0f));
inline constexpr Look kComix5_page2Look = MakeLook(comic::kComix5_page2, comic::PageTimeline(6.0f));
inline constexpr Look kComix5Look = MakeLook(comic::kComix5);

} // namespace Anims
