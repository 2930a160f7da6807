#pragma once
// Looks of the help dialog, of the journal's frame and of the bonus wallpaper viewer's frame.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// These looks hold object rows: they are assembled directly (see ParticleHolderLooks.h).

class CActiveHintSmall;
class CButtonBase;
class CControlPlace;
class CInsetCloseBtn;
class CLongButtonBase;
class CWalpaperLeft;
class CWalpaperRight;
class Chelp_cursor;

// An explanation: left-aligned and wrapped in its box.
constexpr LookRow HelpText(const wchar_t* key, float w, float h, std::int32_t vAlign)
{
    return LabelRow("fonts/gold.bin").Key(key).Box(w, h).Align(0, vAlign).Wrap();
}

// The title comes after the OK button and the hint picture after its effect: the layers, not the
// build order, put the effect (3) over the picture (2). The explanations stand further apart than
// the lines of one, so that each reads as one; their pictures stand beside them.
inline constexpr LookRow kHelpScreenRows[] = {
    SpriteRow(TextureId::ui_mainmenu_help_win_bg).Size(560, 510),
    ObjectRow(&ChildOf<Chelp_cursor>).Named(L"help_cursor").At(-225, -175).Layer(1),
    SpriteRow(TextureId::ui_mainmenu_dialog_win_glass).At(-210, -83).Size(42, 52).Layer(1),
    SpriteRow(TextureId::ui_mainmenu_dialog_win_hand).At(-210, 6).Size(42, 36).Layer(1),
    SpriteRow(TextureId::ui_mainmenu_help_win_icon).At(-210, 70).Size(44, 40).Layer(1),
    HelpText(L"UI.HelpMouse", 440, 65, 2).At(40, -155).Layer(1),
    HelpText(L"UI.HelpGlass", 440, 65, 2).At(40, -83).Layer(1),
    HelpText(L"UI.HelpHand", 440, 100, 2).At(40, 5).Layer(2),
    HelpText(L"UI.HelpIcon", 440, 80, 2).At(40, 76).Layer(2),
    HelpText(L"UI.HelpHint", 320, 60, 0).At(70, 144).Layer(2),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"OkBtn").At(7, 214).Layer(1),
    LabelRow("fonts/gold.bin").Key(L"UI.Help").Box(150, 27).Align(2, 0).At(10, -206).Layer(1),
    ObjectRow(&ChildOf<CActiveHintSmall>).Named(L"ActiveHintSmall").At(-173, 148).Layer(3),
    // A 220 x 200 entry drawn at three quarters.
    SpriteRow(TextureId::ui_controls_hint_on).At(-174, 146).Size(165, 150).Layer(2),
};
inline constexpr Look kHelpScreenLook{kHelpScreenRows, sizeof kHelpScreenRows / sizeof(LookRow), Tail{}};

// The page areas are the control anchor's 64 x 64 box scaled to 442 x 660 and 446 x 664; the next
// glow is the previous one mirrored by its negative width.
inline constexpr LookRow kJournalScreenRows[] = {
    ObjectRow(&ChildOf<CButtonBase>).Named(L"CloseButton").At(0, 339).Layer(40),
    SpriteRow(TextureId::JournalRecords_jback).At(0, -20).Size(978, 710),
    SpriteRow(TextureId::JournalRecords_j_arrow_glow).Named(L"PrevGlow").At(-400, 290).Size(72, 26).Layer(35),
    SpriteRow(TextureId::JournalRecords_j_arrow_glow).Named(L"NextGlow").At(400, 290).Size(-72, 26).Layer(35),
    ObjectRow(&ChildOf<CControlPlace>).Named(L"PrevButton").At(-232, -18).Scale(6.90625f, 10.3125f),
    ObjectRow(&ChildOf<CControlPlace>).Named(L"NextButton").At(232, -18).Scale(6.96875f, 10.375f),
};
inline constexpr Look kJournalScreenLook{kJournalScreenRows, sizeof kJournalScreenRows / sizeof(LookRow), Tail{}};

// The frame reuses the cryptographic-sequence background; the lock (2) lies under it (3).
inline constexpr LookRow kBonusScreenRows[] = {
    SpriteRow(TextureId::Minigames_CryptographicSequenser_cryptoBack)
        .Named(L"Frame")
        .At(0, -50)
        .Size(710, 534)
        .Layer(3),
    ObjectRow(&ChildOf<CWalpaperRight>).Named(L"WalpaperRight").At(260, 270),
    ObjectRow(&ChildOf<CWalpaperLeft>).Named(L"WalpaperLeft").At(-260, 270),
    ObjectRow(&ChildOf<CLongButtonBase>).Named(L"SetButton").At(0, 272),
    ObjectRow(&ChildOf<CInsetCloseBtn>).Named(L"CloseButton").At(344, -308).Layer(4),
    SpriteRow(TextureId::lock_wallpapers).Named(L"Lock").At(0, -50).Size(660, 486).Layer(2),
};
inline constexpr Look kBonusScreenLook{kBonusScreenRows, sizeof kBonusScreenRows / sizeof(LookRow), Tail{}};

} // namespace Anims
