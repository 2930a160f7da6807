#pragma once
// Looks of the dialog window: the two speech scrolls (parchment, name and line labels, and the two
// anchors the labels move to for a left or right speaker) and the view with its speaker places and
// skip button.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

class CEmptyPlace;
class CPlace;
class CButtonBase;

constexpr LookRow ScrollTextRow(float boxHeight, float x, float y)
{
    return LabelRow("fonts/DialogText.bin")
        .Text(L"Text Label")
        .Box(350, boxHeight)
        .Align(0, 2)
        .Wrap()
        .Named(L"Text")
        .At(x, y)
        .Layer(1);
}
constexpr LookRow ScrollNameRow(float x, float y)
{
    return LabelRow("fonts/Character.bin")
        .Text(L"Text Label")
        .Box(350, 30)
        .Align(0, 0)
        .Named(L"Name")
        .At(x, y)
        .Layer(1);
}
constexpr LookRow ScrollAnchorRow(const wchar_t* name, float x, float y)
{
    return ObjectRow(&ChildOf<CEmptyPlace>).Named(name).At(x, y);
}

inline constexpr LookRow kDialogScrollSmallRows[] = {
    ScrollTextRow(90, 196, -85),
    ScrollNameRow(197, -149),
    SpriteRow(TextureId::Dialogs_bubble_1).Named(L"Back").At(192, -79).Size(398, 195),
    ScrollAnchorRow(L"LeftPos", 200, -149),
    ScrollAnchorRow(L"RightPos", 200, -149),
};
inline constexpr Look kDialogScrollSmallLook = MakeLook(kDialogScrollSmallRows);

// The big scroll makes its right anchor first.
inline constexpr LookRow kDialogScrollBigRows[] = {
    ScrollTextRow(130, 196, -120),
    ScrollNameRow(196, -208),
    SpriteRow(TextureId::Dialogs_bubble_2).Named(L"Back").At(187, -113).Size(398, 253),
    ScrollAnchorRow(L"RightPos", 189, -207),
    ScrollAnchorRow(L"LeftPos", 189, -207),
};
inline constexpr Look kDialogScrollBigLook = MakeLook(kDialogScrollBigRows);

inline constexpr LookRow kDialogViewRows[] = {
    ObjectRow(&ChildOf<CPlace>).Named(L"SpeakerPlaceRight").At(320, 95),
    ObjectRow(&ChildOf<CPlace>).Named(L"SpeakerPlaceLeft").At(-320, 95),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"SkipButton").At(-2, -2),
};
inline constexpr Look kDialogViewLook = MakeLook(kDialogViewRows);

} // namespace Anims
