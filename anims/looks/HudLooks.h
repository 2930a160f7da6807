#pragma once
// Looks of the game screen's heads-up tree: the game screen, its heads-up layer and the panel along
// the bottom (gears, task-card plate, buttons, lock), the hint button, the item tooltip, the remark
// bubble and the tutorial box. Nothing here plays by itself: the owners drive the timelines.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

class CControlPlace;
class CPlace;
class CCheckBoxControl;
class CMapButtonControl;
class CJournalButton;
class CMenuButton;
class CHintParticle;
class Clatch;
class CPanel;
class CHintButton;
class CLock;
class CTipBack;
class CInventoryPanel;
class CGameScreenAnim;

// Length 1, loop 0, waiting for its owner.
inline constexpr Tail kHudTimeline = Timeline(1, 0, kWaits);
// A zero angle as computed in single precision.
inline constexpr float kSingleZero = -4.371139e-8f;

inline constexpr LookRow kGameScreenRows[] = {
    ObjectRow(&ChildOf<CGameScreenAnim>).Named(L"UI").At(-1, 0).Track(StaticTrack()),
};
inline constexpr Look kGameScreenLook = MakeLook(kGameScreenRows, kHudTimeline);

// The panel draws above everything the scene draws.
inline constexpr LookRow kGameScreenAnimRows[] = {
    ObjectRow(&ChildOf<CInventoryPanel>).Named(L"InventoryPanel").Layer(1000).Track(StaticTrack()),
};
inline constexpr Look kGameScreenAnimLook = MakeLook(kGameScreenAnimRows, kHudTimeline);

// Lowering the task-card panel (0 to 1) turns the gears; raising it turns them back.
inline constexpr float kBigGearKeys[] = {
    0, -419.5f, 346.5f, 66, 66, 0, 1, 1, -419.5f, 346.5f, 66, 66, -2.356194f, 1,
};
inline constexpr float kLeftGearKeys[] = {
    0, -512, 346, 66, 66, 0, 1, 1, -512, 345, 66, 66, -4.712389f, 1,
};
inline constexpr float kCenterGearKeys[] = {
    0, -470.5f, 327, 66, 66, 0, 1, 1, -470.5f, 327, 66, 66, 4.712389f, 1,
};
inline constexpr float kTaskPanelKeys[] = {
    0, 3, 304, 1, 1, 0, 1, 1, 3, 402.5f, 1, 1, 0, 1,
};
inline constexpr float kMainGearLeftKeys[] = {
    0,     -381,    362.5f,    30, 30, kSingleZero, 1, 0.34f, -381, 363,    30, 30, 2.670354f, 1,
    0.48f, -381.5f, 362.8939f, 30, 30, 3.769911f,   1, 1,     -381, 362.5f, 30, 30, 7.853981f, 1,
};
inline constexpr float kMainGearRightKeys[] = {
    0,     387,       362.5f,    30, 30, kSingleZero, 1, 0.34f, 386.5f, 363,    30, 30, -2.670354f, 1,
    0.48f, 386.6061f, 363.3939f, 30, 30, -3.769911f,  1, 1,     387,    362.5f, 30, 30, -7.853981f, 1,
};

// List 0: the buttons the panel routes the mouse to; list 1: its sub-panels.
inline constexpr LookRow kInventoryPanelRows[] = {
    SpriteRow(TextureId::ui_gamewindow_line_down)
        .Named(L"Line")
        .At(0, 375)
        .Size(1024, 17)
        .Layer(30)
        .Track(StaticTrack()),
    SpriteRow(TextureId::ui_gamewindow_mehanizm)
        .Named(L"Mechanism")
        .At(-466.5f, 335.5f)
        .Size(91, 63)
        .Layer(11)
        .Track(StaticTrack()),
    SpriteRow(TextureId::ui_gamewindow_shesternya)
        .Named(L"BigGear")
        .At(-419.5f, 346.5f)
        .Size(66, 66)
        .Layer(15)
        .Track(FullKeys(kBigGearKeys)),
    SpriteRow(TextureId::ui_gamewindow_sestr_left)
        .Named(L"LeftGear")
        .At(-512, 346)
        .Size(66, 66)
        .Layer(10)
        .Track(FullKeys(kLeftGearKeys)),
    SpriteRow(TextureId::ui_gamewindow_sestr_center)
        .Named(L"CenterGear")
        .At(-470.5f, 327)
        .Size(66, 66)
        .Layer(10)
        .Track(FullKeys(kCenterGearKeys)),
    ObjectRow(&ChildOf<CPanel>).Named(L"Panel").At(3, 304).Layer(24).InList(1).Track(FullKeys(kTaskPanelKeys)),
    SpriteRow(TextureId::ui_gamewindow_gear_handle)
        .Named(L"LeftHandle")
        .At(-381.25f, 361.75f)
        .Size(30, 31)
        .Layer(25)
        .Track(StaticTrack()),
    SpriteRow(TextureId::ui_gamewindow_gear_handle)
        .Named(L"RightHandle")
        .At(387, 361.75f)
        .Size(30, 31)
        .Layer(25)
        .Track(StaticTrack()),
    ObjectRow(&ChildOf<CMapButtonControl>).Named(L"MapButton").At(450, 337).Layer(23).InList(0).Track(StaticTrack()),
    ObjectRow(&ChildOf<CJournalButton>).Named(L"JournalButton").At(448, 287).InList(0).Track(StaticTrack()),
    ObjectRow(&ChildOf<CHintButton>).Named(L"HintButton").At(-424, 295).Layer(5).InList(0).Track(StaticTrack()),
    ObjectRow(&ChildOf<CMenuButton>).Named(L"MenuButton").At(-443, 346).Layer(20).InList(0).Track(StaticTrack()),
    SpriteRow(TextureId::black_hole).At(0, 380).Size(1024, 14).Layer(29).Track(StaticTrack()),
    ObjectRow(&ChildOf<CLock>).Named(L"Lock").At(0, -0.5f).Layer(15).Track(StaticTrack()),
    SpriteRow(TextureId::ui_gamewindow_ropes)
        .Named(L"HintRopes")
        .At(-442, 275)
        .Size(140, 103)
        .Layer(9)
        .Track(StaticTrack()),
    SpriteRow(TextureId::ui_gamewindow_gear)
        .Named(L"MainGearLeft")
        .At(-381, 362.5f)
        .Size(30, 30)
        .Angle(kSingleZero)
        .Layer(24)
        .Track(FullKeys(kMainGearLeftKeys)),
    SpriteRow(TextureId::ui_gamewindow_gear)
        .Named(L"MainGearRight")
        .At(387, 362.5f)
        .Size(30, 30)
        .Angle(kSingleZero)
        .Layer(24)
        .Track(FullKeys(kMainGearRightKeys)),
};
inline constexpr Look kInventoryPanelLook = MakeLook(kInventoryPanelRows, kHudTimeline);

// The task-card plate: two rows of three card places, one row of six item places.
constexpr LookRow CardPlaceRow(const wchar_t* name, float x, float y)
{
    return ObjectRow(&ChildOf<CPlace>).Named(name).At(x, y).InList(0);
}
constexpr LookRow ItemPlaceRow(const wchar_t* name, float x)
{
    return ObjectRow(&ChildOf<CPlace>).Named(name).At(x, 20).InList(1);
}
constexpr LookRow PanelCaptionRow(const wchar_t* name, const wchar_t* key)
{
    return LabelRow("fonts/InventoryLabel.bin").Key(key).Box(100, 20).Align(2, 1).Named(name).At(9, -50);
}
inline constexpr LookRow kPanelRows[] = {
    SpriteRow(TextureId::ui_gamewindow_panel).Size(788, 128),
    SpriteRow(TextureId::ui_gamewindow_kanaty).At(1, -40).Size(726, 34).Layer(10),
    ObjectRow(&ChildOf<CControlPlace>).Named(L"Toggle").At(8, -51).Scale(2.0625f, 0.40625f),
    CardPlaceRow(L"CardPlace1", -230, -4),
    CardPlaceRow(L"CardPlace2", 0, -4),
    CardPlaceRow(L"CardPlace3", 230, -4),
    CardPlaceRow(L"CardPlace4", -230, 35),
    CardPlaceRow(L"CardPlace5", 0, 35),
    CardPlaceRow(L"CardPlace6", 230, 35),
    PanelCaptionRow(L"InventoryLabel", L"UI.Inventory"),
    PanelCaptionRow(L"CountLabel", L"UI.Count"),
    ItemPlaceRow(L"ItemPlace1", -250),
    ItemPlaceRow(L"ItemPlace2", -150),
    ItemPlaceRow(L"ItemPlace3", -50),
    ItemPlaceRow(L"ItemPlace4", 50),
    ItemPlaceRow(L"ItemPlace5", 150),
    ItemPlaceRow(L"ItemPlace6", 250),
    SpriteRow(TextureId::black_hole).At(1, 75).Size(762, 24),
};
inline constexpr Look kPanelLook = MakeLook(kPanelRows);

// Glow and emitter appear within the first 4 percent, climb over the wheel's rim and vanish at 1.
inline constexpr float kHintGlowKeys[] = {
    0,     56,         94,         50, 66, 1.023606f,   0, 0.04f, 55.53949f, 85.94461f, 50, 66, 0.9608729f,  1,
    0.12f, 54.61846f,  72.83385f,  50, 66, 0.8354077f,  1, 0.26f, 44.34f,    44.64f,    50, 66, 0.6158435f,  1,
    0.38f, 30.42f,     21.32f,     50, 66, 0.4276456f,  1, 0.5f,  10.5f,     1,         50, 66, 0.2394477f,  1,
    0.64f, -14.48615f, -14.22462f, 50, 66, 0.01988344f, 1, 0.76f, -38.76f,   -22.56f,   50, 66, -0.1683145f, 1,
    0.88f, -63.88f,    -25.28f,    50, 66, -0.3565124f, 1, 0.98f, -86.48f,   -25.88f,   50, 66, -0.5133439f, 1,
    1,     -91,        -26,        50, 66, -0.5447103f, 0,
};
inline constexpr float kHintParticleKeys[] = {
    0,     58,         97,         1, 1, 0,           0, 0.04f, 58.28f,     89.32f,     1, 1, -0.06283186f, 1,
    0.12f, 56.84f,     71.96f,     1, 1, -0.1884955f, 1, 0.26f, 46.13579f,  42.81684f,  1, 1, -0.408407f,   1,
    0.38f, 32.81789f,  19.90842f,  1, 1, -0.5969026f, 1, 0.5f,  11.5f,      1,          1, 1, -0.7853982f,  1,
    0.64f, -11.64f,    -16.84f,    1, 1, -1.00531f,   1, 0.76f, -37.42667f, -26.22667f, 1, 1, -1.193805f,   1,
    0.88f, -63.21333f, -28.61333f, 1, 1, -1.382301f,  1, 0.98f, -84.70222f, -27.26889f, 1, 1, -1.53938f,    1,
    1,     -89,        -27,        1, 1, -1.570796f,  0,
};
// Only the rotated hit box takes the mouse, not the opaque wheel around it.
inline constexpr LookRow kHintButtonRows[] = {
    SpriteRow(TextureId::ui_controls_hint_on).Named(L"Wheel").At(22, 1).Size(220, 200).Track(StaticTrack()),
    SpriteRow(TextureId::ui_gamewindow_hint_glow)
        .Named(L"Glow")
        .At(56, 94)
        .Size(50, 66)
        .Layer(4)
        .Angle(1.023606f)
        .Alpha(0)
        .Track(FullKeys(kHintGlowKeys)),
    ObjectRow(&ChildOf<CHintParticle>)
        .Named(L"HintParticle")
        .At(58, 97)
        .Layer(5)
        .Alpha(0)
        .Track(FullKeys(kHintParticleKeys)),
    ObjectRow(&ChildOf<CPlace>)
        .Named(L"HitBox")
        .At(-19, -17)
        .Scale(1.5594f, 0.5028492f)
        .Angle(0.3645685f)
        .Track(StaticTrack()),
};
inline constexpr Look kHintButtonLook = MakeLook(kHintButtonRows, kHudTimeline);

// The item tooltip: its text above its background; the tooltip base fills the text.
inline constexpr LookRow kInventoryToolTipRows[] = {
    LabelRow("fonts/TopComment.bin").Text(L"Text Label").Box(160, 25).Align(2, 1).Named(L"Text").At(0, -35).Layer(1),
    ObjectRow(&ChildOf<CTipBack>).Named(L"Back").At(0, -35),
};
inline constexpr Look kInventoryToolTipLook = MakeLook(kInventoryToolTipRows);

inline constexpr LookRow kTipBackRows[] = {
    SpriteRow(TextureId::ui_gamewindow_item_tip).Named(L"Anchor").Size(174, 26),
};
inline constexpr Look kTipBackLook = MakeLook(kTipBackRows);

// The remark bubble: fades in over half a second, stays four, fades out over the last 0.4.
inline constexpr float kTipBarKeys[] = {0, 0, 0.09999999f, 1, 0.92f, 1, 1, 0};
inline constexpr float kTipTextKeys[] = {0, 0, 0.09999999f, 1, 0.16f, 1, 0.92f, 1, 1, 0};
inline constexpr LookRow kTipRows[] = {
    SpriteRow(TextureId::ui_gamewindow_BlackBar).At(0, -331).Size(601, 105).Alpha(0).Track(AlphaKeys(kTipBarKeys)),
    LabelRow("fonts/TopComment.bin")
        .Text(L"Tip")
        .Box(530, 85)
        .Align(2, 2)
        .Wrap()
        .Named(L"Text")
        .At(0, -320)
        .Alpha(0)
        .Track(AlphaKeys(kTipTextKeys)),
};
inline constexpr Look kTipLook = MakeLook(kTipRows, Timeline(5, 0, kWaits));

// The lock: each latch swings 5 degrees from 0 to 1, the mirrored right one the other way.
inline constexpr float kLeftLatchKeys[] = {
    0, -367, 355, 1, 1, kSingleZero, 1, 1, -367, 355, 1, 1, -0.08726646f, 1,
};
inline constexpr float kRightLatchKeys[] = {
    0, 372, 354, -1, 1, 0, 1, 1, 372.5f, 354.5f, -1, 1, 0.08726646f, 1,
};
inline constexpr LookRow kLockRows[] = {
    ObjectRow(&ChildOf<Clatch>).Named(L"left_latch").At(-367, 355).Angle(kSingleZero).Track(FullKeys(kLeftLatchKeys)),
    ObjectRow(&ChildOf<Clatch>).Named(L"right_latch").At(372, 354).Scale(-1, 1).Track(FullKeys(kRightLatchKeys)),
};
inline constexpr Look kLockLook = MakeLook(kLockRows, kHudTimeline);

// The tutorial box: the tails lie below the bubble and stay hidden until the tutorial shows one;
// the other three corners mirror the lower right tail by negative sizes. The "Don't show" row
// stands under the text's box: the tutorials' words are kept to two lines, clear of it.
constexpr LookRow TailRow(const wchar_t* name, float x, float y, float w, float h)
{
    return SpriteRow(TextureId::Tutorials_TutorialTail).Named(name).At(x, y).Size(w, h).Layer(-1).Alpha(0);
}
inline constexpr LookRow kTutBoxSmallRows[] = {
    ObjectRow(&ChildOf<CPlace>).Named(L"TextBox").At(0, -28).Scale(7.4f, 1.4f),
    ObjectRow(&ChildOf<CCheckBoxControl>).Named(L"DontShowCheckBox").At(-57, 16).Layer(1),
    LabelRow("fonts/Kapitolina.bin")
        .Text(L"Text Label")
        .Box(270, 30)
        .Align(0, 2)
        .Named(L"DontShowLabel")
        .At(96, 16)
        .Layer(1),
    LabelRow("fonts/TopComment.bin")
        .Text(L"Text Label")
        .Box(450, 70)
        .Align(2, 2)
        .Wrap()
        .Named(L"Text")
        .At(1, -27)
        .Layer(1),
    LabelRow("fonts/Kapitolina.bin")
        .Text(L"Text Label")
        .Box(470, 30)
        .Align(2, 2)
        .Named(L"DontShowLabel2")
        .At(0, 41)
        .Layer(1),
    SpriteRow(TextureId::Tutorials_TutorialBubble).At(0, -10).Size(490, 130),
    TailRow(L"brTail", 251, 60, 34, 34),
    TailRow(L"blTail", -250, 60, -34, 34),
    TailRow(L"trTail", 251, -80, 34, -34),
    TailRow(L"tlTail", -250, -80, -34, -34),
};
inline constexpr Look kTutBoxSmallLook = MakeLook(kTutBoxSmallRows);

} // namespace Anims
