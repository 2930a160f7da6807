/*
 * Describes four dialogs as constant tables, so laying one out takes no code of its own. Each row
 * gives a child object, a label or a picture, placed by its centre from the dialog's origin with y
 * growing downwards. The look after each table ties the rows to their count and to a tail or
 * timeline. Child names such as OkButton and Text recur across the dialogs, while positions and
 * layers are set for each one.
 */
#pragma once
// Looks of the player dialogs (name entry, profile list) and of the two general dialogs (message,
// yes/no question with its "do not show again" box).
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// These looks hold object rows: they are assembled directly (see ParticleHolderLooks.h).

class CButtonBase;
class CLongButtonBase;
class CCheckBoxControl;
class CListBoxControl;
class CTextBoxControl;

// The field at layer 2 lies over its 276 x 40 box at layer 1. The box is centred at y -31 and so
// covers -51 to -11, which leaves the buttons at y 40 clear of it.
inline constexpr LookRow kEditPlayerScreenRows[] = {
    ObjectRow(&ChildOf<CTextBoxControl>).Named(L"PlayerName").At(3, -30).Layer(2),
    LabelRow("fonts/gold.bin").Key(L"UI.Entername").Box(300, 27).Align(2, 0).Named(L"Text").At(5, -88).Layer(1),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"OkButton").At(-78, 40).Layer(1),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"CancelButton").At(89, 40).Layer(1),
    SpriteRow(TextureId::ui_mainmenu_name_win_bg).At(0, -1).Size(448, 316),
    SpriteRow(TextureId::ui_controls_name_line).At(3, -69).Size(318, 4).Layer(1),
    SpriteRow(TextureId::ui_controls_name_bg).At(3, -31).Size(276, 40).Layer(1),
};
// The count comes from the array's size, so a row can be added or removed without touching this
// line.
inline constexpr Look kEditPlayerScreenLook{kEditPlayerScreenRows, sizeof kEditPlayerScreenRows / sizeof(LookRow),
                                            Tail{}};

// Every row here carries a static track, and the look below has a timeline; the other three
// dialogs have neither. Give a new row a track too, to keep the table uniform.
inline constexpr LookRow kChangePlayerScreenRows[] = {
    ObjectRow(&ChildOf<CListBoxControl>).Named(L"ListBox").At(1, 1).Layer(1).Track(StaticTrack()),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"OkButton").At(-78, 136).Layer(1).Track(StaticTrack()),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"DeleteButton").At(88, 136).Layer(1).Track(StaticTrack()),
    LabelRow("fonts/gold.bin").Key(L"UI.Profiles").Box(250, 27).Align(2, 0).At(10, -176).Layer(1).Track(StaticTrack()),
    SpriteRow(TextureId::ui_mainmenu_profils_win_bg).Size(448, 486).Track(StaticTrack()),
    ObjectRow(&ChildOf<CLongButtonBase>).Named(L"NewButton").At(6, 77).Track(StaticTrack()),
};
inline constexpr Look kChangePlayerScreenLook{kChangePlayerScreenRows, sizeof kChangePlayerScreenRows / sizeof(LookRow),
                                              Timeline(1, 0, kWaits)};

// The text is centred both ways in a 300 x 100 box around y -42, so it ends at y 8, above the
// button at 50.
inline constexpr LookRow kMessageScreenRows[] = {
    ObjectRow(&ChildOf<CButtonBase>).Named(L"OkButton").At(4, 50).Layer(3),
    LabelRow("fonts/gold.bin")
        .Key(L"UI.ProfileExist")
        .Box(300, 100)
        .Align(2, 2)
        .Wrap()
        .Named(L"Text")
        .At(7, -42)
        .Layer(3),
    SpriteRow(TextureId::ui_mainmenu_dialog_win_bg).Size(448, 315),
};
inline constexpr Look kMessageScreenLook{kMessageScreenRows, sizeof kMessageScreenRows / sizeof(LookRow), Tail{}};

// The question is the one literal text: the screen replaces it.
inline constexpr LookRow kConfirmScreenExRows[] = {
    ObjectRow(&ChildOf<CButtonBase>).Named(L"YesButton").At(-78, 56).Layer(1),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"NoButton").At(89, 56).Layer(1),
    LabelRow("fonts/gold.bin").Text(L"text").Box(320, 54).Align(2, 0).Wrap().Named(L"Text").At(10, -50).Layer(1),
    LabelRow("fonts/Kapitolina.bin")
        .Key(L"UI.DontShow")
        .Box(182, 26)
        .Align(0, 0)
        .Named(L"DontShowLabel")
        .At(-8, 3)
        .Layer(1),
    ObjectRow(&ChildOf<CCheckBoxControl>).Named(L"DontShowCheckBox").At(-131, 2).Layer(1),
    SpriteRow(TextureId::ui_mainmenu_name_win_bg).Size(448, 316),
};
inline constexpr Look kConfirmScreenExLook{kConfirmScreenExRows, sizeof kConfirmScreenExRows / sizeof(LookRow), Tail{}};

} // namespace Anims
