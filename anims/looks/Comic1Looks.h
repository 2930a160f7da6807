#pragma once
// Comic 1 (the board of "CutScene0001"): three wordless pages, a push-in, the liner passing inside
// its frame and a push-in inside a fixed frame, over the board "c0001_Background1".
#include "anims/looks/ComicPageRows.h"

namespace Anims {
class CComix1_page1;
class CComix1_page2;
class CComix1_page3;
class CPlace;

namespace comic {
using enum TextureId;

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

} // namespace comic

inline constexpr Look kComix1_page1Look = MakeLook(comic::kComix1_page1, comic::PageTimeline(1.5f));
inline constexpr Look kComix1_page2Look = MakeLook(comic::kComix1_page2, comic::PageTimeline(8.0f));
inline constexpr Look kComix1_page3Look = MakeLook(comic::kComix1_page3, comic::PageTimeline(1.5f));
inline constexpr Look kComix1Look = MakeLook(comic::kComix1);

} // namespace Anims
