/*
 * Describes, as compile-time tables of rows, the children of two puzzles: a door-handle board with
 * six screws, and a balance with its beam and coin. Small helpers turn positions, sizes and layers
 * into rows, and MakeLook wraps each finished table into a Look constant. The board makes its
 * screws and the balance its beam through child factories, while the pictures of each screw, the
 * beam and the coin sit in tables of their own. Coordinates in a table are relative to the object
 * that owns it, with y growing downwards.
 */
#pragma once
// Looks of the door-handle board and its six screws and of the counterfeit puzzle's balance, beam
// and coin.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Declarations are enough here, because the tables only take the address of ChildOf for each
// class.
class CButtonBase;
class CControlPlace;
class CEmptyPlace;
class CPlace;
class Cs0_0;
class Cs0_1;
class Cs0_2;
class Cs0_3;
class Cs0_4;
class Cs0_5;
class CscalesShoulder;

// ---- door handle ----

// The board's lists: holes, resting places, screws.
inline constexpr int kHoleList = 0;
// Each of the three row helpers below passes one of these numbers to InList, so holes, resting
// places and screws are kept apart.
inline constexpr int kPlaceList = 1;
inline constexpr int kScrewList = 2;

constexpr LookRow HoleRow(const wchar_t* name, float x, float y)
{
    return ObjectRow(&ChildOf<CEmptyPlace>).Named(name).At(x, y).InList(kHoleList);
}
constexpr LookRow RestRow(const wchar_t* name, float x, float y)
{
    return ObjectRow(&ChildOf<CPlace>).Named(name).At(x, y).InList(kPlaceList);
}
// Takes the factory as a parameter because each screw has its own class, whereas the holes share
// CEmptyPlace and the resting places share CPlace.
constexpr LookRow ScrewRow(ChildFactory make, const wchar_t* name, float x, float y)
{
    return ObjectRow(make).Named(name).At(x, y).InList(kScrewList);
}

// Built below the picture and the screen: the core places every screw before it is seen.
inline constexpr LookRow kDoorHandleRows[] = {
    HoleRow(L"EmptyPlace0", -194, -167),
    HoleRow(L"EmptyPlace1", -70, -212),
    HoleRow(L"EmptyPlace2", 51, -173),
    HoleRow(L"EmptyPlace3", -193, 168),
    HoleRow(L"EmptyPlace4", -68, 215),
    HoleRow(L"EmptyPlace5", 51, 175),
    SpriteRow(TextureId::Minigames_DoorHandle_doorHandleBack).Named(L"back").At(0, 2).Size(728, 554).Layer(-1),
    ScrewRow(&ChildOf<Cs0_0>, L"s0_0", -202, 481),
    ScrewRow(&ChildOf<Cs0_1>, L"s0_1", -92, 478),
    ScrewRow(&ChildOf<Cs0_2>, L"s0_2", 43, 477),
    ScrewRow(&ChildOf<Cs0_3>, L"s0_3", 156, 481),
    ScrewRow(&ChildOf<Cs0_4>, L"s0_4", 265, 478),
    ScrewRow(&ChildOf<Cs0_5>, L"s0_5", 401, 477),
    RestRow(L"Place0", 132, -29),
    RestRow(L"Place1", -6, -33),
    RestRow(L"Place2", 291, -28),
    RestRow(L"Place3", 211, -30),
    RestRow(L"Place4", -71, -34),
    RestRow(L"Place5", 71, -33),
};
// Numbers do not follow screen order: from left to right the resting places are Place4 (x -71),
// Place1, Place5, Place0, Place3 and Place2 (x 291). The screws start near y 480, below the back
// picture, whose lower edge is at 2 + 554 / 2 = 279.
inline constexpr Look kDoorHandleLook = MakeLook(kDoorHandleRows);

// One picture of a screw: position and size in the screw, layer.
struct ScrewPicture {
    // The screw tables fill these fields by position. Swapping two of the floats would still
    // compile but would misplace or distort every picture.
    TextureId texture;
    float x, y, w, h;
    int layer;
};

// The five pictures in build order: "Shadow0", "Screw0", "Shadow1", "Screw1", "Screw2".
constexpr LookRow ScrewPart(const wchar_t* name, ScrewPicture p)
{
    return SpriteRow(p.texture).Named(name).At(p.x, p.y).Size(p.w, p.h).Layer(p.layer);
}

// Defines ks0_iRows and ks0_iLook for screw i. Each picture arrives as a braced list inside
// parentheses: the parentheses keep its commas from splitting the macro arguments, and
// ScrewPicture in front turns the list into a value.
#define QUENLITH_SCREW_ROWS(i, sh0, s0, sh1, s1, s2) \
    inline constexpr LookRow ks0_##i##Rows[] = { \
        ScrewPart(L"Shadow0", ScrewPicture sh0), ScrewPart(L"Screw0", ScrewPicture s0), \
        ScrewPart(L"Shadow1", ScrewPicture sh1), ScrewPart(L"Screw1", ScrewPicture s1), \
        ScrewPart(L"Screw2", ScrewPicture s2)}; \
    inline constexpr Look ks0_##i##Look = MakeLook(ks0_##i##Rows);

// Pastes the texture name together: (s0, 0sh) gives Minigames_DoorHandle_Screws_s0_0sh. The sh
// suffix selects the shadow of the same picture.
#define QUENLITH_SCREW_TEX(kind, i) TextureId::Minigames_DoorHandle_Screws_##kind##_##i

// Each list reads texture, x, y, width, height, layer. The s0 and s1 pictures come with a shadow,
// the s2 picture has none.
QUENLITH_SCREW_ROWS(0, ({QUENLITH_SCREW_TEX(s0, 0sh), -5, 0, 54, 30, 0}),
                    ({QUENLITH_SCREW_TEX(s0, 0), 16, -10, 50, 40, 1}), ({QUENLITH_SCREW_TEX(s1, 0sh), 0, 0, 44, 44, 0}),
                    ({QUENLITH_SCREW_TEX(s1, 0), -12, -12, 46, 44, 1}),
                    ({QUENLITH_SCREW_TEX(s2, 0), -7, -2, 44, 46, 1}))
QUENLITH_SCREW_ROWS(1, ({QUENLITH_SCREW_TEX(s0, 1sh), -6, -2, 44, 30, 0}),
                    ({QUENLITH_SCREW_TEX(s0, 1), 14, -7, 44, 42, 1}), ({QUENLITH_SCREW_TEX(s1, 1sh), 0, 0, 42, 44, 0}),
                    ({QUENLITH_SCREW_TEX(s1, 1), -11, -8, 44, 40, 1}), ({QUENLITH_SCREW_TEX(s2, 1), -3, 1, 44, 44, 1}))
QUENLITH_SCREW_ROWS(2, ({QUENLITH_SCREW_TEX(s0, 2sh), -21, -4, 50, 32, 0}),
                    ({QUENLITH_SCREW_TEX(s0, 2), -11, -7, 44, 40, 1}),
                    ({QUENLITH_SCREW_TEX(s1, 2sh), 0, -1, 42, 42, 0}),
                    ({QUENLITH_SCREW_TEX(s1, 2), -10, -10, 44, 40, 1}), ({QUENLITH_SCREW_TEX(s2, 2), -6, 1, 44, 42, 1}))
QUENLITH_SCREW_ROWS(3, ({QUENLITH_SCREW_TEX(s0, 3sh), -8, -1, 50, 28, 0}),
                    ({QUENLITH_SCREW_TEX(s0, 3), 3, -5, 44, 38, 1}), ({QUENLITH_SCREW_TEX(s1, 3sh), 0, 0, 42, 44, 0}),
                    ({QUENLITH_SCREW_TEX(s1, 3), -13, -10, 44, 40, 1}), ({QUENLITH_SCREW_TEX(s2, 3), -4, 1, 44, 44, 1}))
QUENLITH_SCREW_ROWS(4, ({QUENLITH_SCREW_TEX(s0, 4sh), -8, -3, 30, 30, 0}),
                    ({QUENLITH_SCREW_TEX(s0, 4), 10, -11, 36, 40, 1}), ({QUENLITH_SCREW_TEX(s1, 4sh), 0, 0, 42, 44, 0}),
                    ({QUENLITH_SCREW_TEX(s1, 4), -12, -4, 42, 42, 1}), ({QUENLITH_SCREW_TEX(s2, 4), -6, 1, 46, 44, 1}))
// Screw 5's shadow in the hole lies on the pictures' layer.
QUENLITH_SCREW_ROWS(5, ({QUENLITH_SCREW_TEX(s0, 5sh), -5, -1, 54, 28, 0}),
                    ({QUENLITH_SCREW_TEX(s0, 5), 3, -7, 50, 40, 1}), ({QUENLITH_SCREW_TEX(s1, 5sh), 0, 0, 44, 44, 1}),
                    ({QUENLITH_SCREW_TEX(s1, 5), -12, -9, 42, 40, 1}), ({QUENLITH_SCREW_TEX(s2, 5), -8, 1, 44, 42, 1}))

#undef QUENLITH_SCREW_TEX
#undef QUENLITH_SCREW_ROWS

// ---- counterfeit ----

inline constexpr int kPanMap = 0;

// Leaves the row unnamed; a table chains Named onto the pictures that need a name.
constexpr LookRow ScalesPicture(TextureId id, float x, float y, float w, float h, int layer)
{
    return SpriteRow(id).At(x, y).Size(w, h).Layer(layer);
}

// Layers stack the balance from back to front: its back at -1, the beam at 1, the cups at 2, their
// shadows at 3, then the larger ftcBack at 5 over them, and the button at 802.
inline constexpr LookRow kscalesRows[] = {
    ScalesPicture(TextureId::Minigames_FindTheCounterfeit_scales_back, 0, 0, 668, 502, -1),
    ObjectRow(&ChildOf<CscalesShoulder>).Named(L"scalesShoulder").At(-2, -52).Layer(1),
    ScalesPicture(TextureId::Minigames_FindTheCounterfeit_scales_left_cup, -191, -125, 244, 160, 2).Named(L"leftCup"),
    ScalesPicture(TextureId::Minigames_FindTheCounterfeit_scales_right_cup, 177, -123, 262, 160, 2).Named(L"rightCup"),
    ScalesPicture(TextureId::Minigames_FindTheCounterfeit_left_shadow, -207, -110, 94, 68, 3).Named(L"leftShadow"),
    ScalesPicture(TextureId::Minigames_FindTheCounterfeit_right_shadow, 182, -111, 90, 64, 3).Named(L"rightShadow"),
    ObjectRow(&ChildOf<CControlPlace>).Named(L"ControlPlace12").At(-199, -127).InMap(kPanMap),
    ObjectRow(&ChildOf<CControlPlace>).Named(L"ControlPlace13").At(184, -117).InMap(kPanMap),
    ScalesPicture(TextureId::Minigames_FindTheCounterfeit_ftcBack, 0, 0, 710, 534, 5),
    ObjectRow(&ChildOf<CPlace>).Named(L"CupPlace").At(-247, 109),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"ToggleButton").At(2, -257).Layer(802),
    ScalesPicture(TextureId::Minigames_FindTheCounterfeit_imgcup, -247, 88, 178, 112, 1).Named(L"Cup"),
};
inline constexpr Look kscalesLook = MakeLook(kscalesRows);

// The beam turns about its origin, 58 pixels below and 14 right of the picture's centre.
inline constexpr LookRow kscalesShoulderRows[] = {
    ScalesPicture(TextureId::Minigames_FindTheCounterfeit_scales_shoulder, -14, -58, 388, 138, 0)};
// With the beam placed at (-2, -52) in the balance and not turned, its picture is centred at (-16,
// -110). Moving the picture's offset here also moves the pivot within the picture.
inline constexpr Look kscalesShoulderLook = MakeLook(kscalesShoulderRows);

// Centred on the coin's own origin, so the coin's position is also the middle of its picture.
inline constexpr LookRow kscalesCoinRows[] = {
    ScalesPicture(TextureId::Minigames_FindTheCounterfeit_ftccoin, 0, 0, 52, 38, 0)};
inline constexpr Look kscalesCoinLook = MakeLook(kscalesCoinRows);

} // namespace Anims
