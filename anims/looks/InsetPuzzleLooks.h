#pragma once
// Looks of the inset puzzles (the dials, the slider, the nautical lock, the hand print) and of the
// six insets that host them. Light data: the classes are only declared here;
// families/insets/InsetPuzzles.h makes them.
#include "anims/looks/InsetLooks.h"
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

class CButtonBase;
class CCursorGameSlider;
class CFrameBig;
class CWardrobeLockAnim;
class CSafeLockAnim;
class CGameSliderAnim;
class CNauticalLockAnim;
class CHandPrintAnim;

namespace puzzle {
// The skip button and its grey recharge cover, which the dial's rules shrink as the skip charges.
constexpr LookRow Skip(float x, float y) { return ObjectRow(&ChildOf<CButtonBase>).Named(L"skip").Layer(21).At(x, y); }
constexpr LookRow SkipSpot(float x, float y)
{
    return SpriteRow(TextureId::ui_controls_button_down).Color(0xFFE0E0E0).Named(L"SkipSpot").Layer(24).At(x, y);
}
constexpr LookRow Tile(TextureId id, const wchar_t* name, float x, float y)
{
    return SpriteRow(id).Named(name).InMap().At(x, y);
}
// The inset puzzle itself, the inset's "Helper".
constexpr LookRow Helper(ChildFactory make, std::int32_t layer, float x, float y)
{
    return ObjectRow(make).Named(L"Helper").Layer(layer).At(x, y);
}
constexpr LookRow BigFrame(std::int32_t layer) { return ObjectRow(&ChildOf<CFrameBig>).Named(L"Frame").Layer(layer); }
} // namespace puzzle

inline constexpr LookRow kWardrobeLockAnimRows[] = {
    SpriteRow(TextureId::Insets_References_wardrobe_lockA).Named(L"Lock").At(-1, -2),
    puzzle::Skip(-6, -267),
    puzzle::SkipSpot(-8, -266),
};
inline constexpr Look kWardrobeLockAnimLook = MakeLook(kWardrobeLockAnimRows);

inline constexpr LookRow kSafeLockAnimRows[] = {
    SpriteRow(TextureId::Insets_References_FCPS_Safe_safe_lock_new).Named(L"Lock"),
    puzzle::Skip(38, -237),
    puzzle::SkipSpot(35, -237),
};
inline constexpr Look kSafeLockAnimLook = MakeLook(kSafeLockAnimRows);

// The handle and the sliding bar travel 210 pixels with the timeline; the rules set its position.
inline constexpr float kSliderCursorKeys[] = {0, -170, -2, 1, 40, -2};
inline constexpr float kSliderBottomKeys[] = {0, -170, 0, 1, 40, 0};
inline constexpr LookRow kGameSliderAnimRows[] = {
    ObjectRow(&ChildOf<CCursorGameSlider>).Named(L"Cursor").Layer(2).At(-170, -2).Track(XYKeys(kSliderCursorKeys)),
    SpriteRow(TextureId::Insets_References_PR_Slider_it_moved_slider)
        .Named(L"Bottom")
        .Layer(1)
        .At(-170, 0)
        .Track(XYKeys(kSliderBottomKeys)),
    SpriteRow(TextureId::Insets_References_PR_Slider_it_slider_bar_holder).Named(L"Top").Layer(3).Track(StaticTrack()),
};
inline constexpr Look kGameSliderAnimLook = MakeLook(kGameSliderAnimRows, TimelineFull(1, 1, 0, 1, 0, kWaits));

// The clip on layer -2 confines the back plate, the columns and the tiles to the lock's window;
// the screen-wide one on layer 3 ends it before the front plate.
inline constexpr LookRow kNauticalLockAnimRows[] = {
    SpriteRow(TextureId::Insets_References_AWD_NauticalLock_toplock).Layer(5),
    SpriteRow(TextureId::Insets_References_AWD_NauticalLock_backlock).Named(L"backlock").At(-2, 33),
    puzzle::Tile(TextureId::Insets_References_AWD_NauticalLock_tile0, L"button0", -214, 36),
    puzzle::Tile(TextureId::Insets_References_AWD_NauticalLock_tile1, L"button1", -106, 36),
    puzzle::Tile(TextureId::Insets_References_AWD_NauticalLock_tile2, L"button2", 2, 36),
    puzzle::Tile(TextureId::Insets_References_AWD_NauticalLock_tile3, L"button3", 109, 36),
    puzzle::Tile(TextureId::Insets_References_AWD_NauticalLock_tile4, L"button4", 214, 39),
    ClipRow().Size(2000, 2000).Layer(3),
    ClipRow().At(-4, -7).Size(758, 546).Layer(-2),
};
inline constexpr Look kNauticalLockAnimLook = MakeLook(kNauticalLockAnimRows);

// The print's one picture is handed to the hand print, which hides it until dusted.
void AttachHandPrintPart(Core::CContainer& self, const Core::THolder<Core::CComponent>& child);
inline constexpr LookRow kHandPrintAnimRows[] = {
    SpriteRow(TextureId::Insets_References_HandPrint_HP_oil_2),
};
inline constexpr Look kHandPrintAnimLook = MakeLook(kHandPrintAnimRows).WithAttach(&AttachHandPrintPart);

inline constexpr LookRow kinsetWardrobeLockRows[] = {
    inset::Frame(12),
    inset::Picture(TextureId::Insets_References_SR_WardrobeLock_wlBack, 0).At(6, 0),
    puzzle::Helper(&ChildOf<CWardrobeLockAnim>, 2, 20, 46).InMap(),
    inset::Item(TextureId::Insets_References_wardrobe_lock, L"Lock", 1).At(13, 1),
};
inline constexpr Look kinsetWardrobeLockLook = MakeLook(kinsetWardrobeLockRows);

// The background and the gloves always show; scene play restores every mapped child.
inline constexpr LookRow kinsetSafeRows[] = {
    puzzle::Helper(&ChildOf<CSafeLockAnim>, 10, -40, 14).InMap(),
    inset::Frame(12),
    inset::Picture(TextureId::Insets_References_FCPS_Safe_safe_background, 0).Named(L"safe_background"),
    inset::Item(TextureId::Insets_References_FCPS_Safe_safe_letter_shadow, L"safe_letter_shadow", 2).At(80, 146),
    inset::Item(TextureId::Insets_References_FCPS_Safe_safe_letter, L"safe_letter", 3).At(-28, 157),
    inset::Picture(TextureId::Insets_References_FCPS_Safe_safe_gloves, 4).Named(L"safe_gloves").At(30, 164),
    inset::Item(TextureId::Insets_References_FCPS_Safe_safe_door, L"safe_door", 6).At(10, 0),
    inset::Item(TextureId::Insets_References_FCPS_Safe_handle_opened_shadow, L"handle_opened_shadow", 7).At(-190, 4),
    inset::Item(TextureId::Insets_References_FCPS_Safe_handle_closed_shadow, L"handle_closed_shadow", 7).At(-196, 5),
    inset::Item(TextureId::Insets_References_FCPS_Safe_handle_opened, L"handle_opened", 8).At(-211, -6),
    inset::Item(TextureId::Insets_References_FCPS_Safe_handle_closed, L"handle_closed", 8).At(-212, -6),
    inset::Item(TextureId::Insets_References_FCPS_Safe_safe_lock_shadow, L"safe_lock_shadow", 9).At(-26, 24),
    inset::Item(TextureId::Insets_References_FCPS_Safe_safe_light, L"safe_light", 11).At(-37, 13),
    inset::Item(TextureId::Insets_References_FCPS_Safe_safe_letter_mask, L"safe_letter_2", 1).At(-10, 75),
};
inline constexpr Look kinsetSafeLook = MakeLook(kinsetSafeRows);

// The slot clip (layer 1) holds the handle and the bar; the screen-wide one (layer 4) ends it, so
// the bar holder and the frame draw whole. The handle shares layer 4 but joined first.
inline constexpr LookRow kinsetSliderBarRows[] = {
    puzzle::Helper(&ChildOf<CGameSliderAnim>, 2, -6, 13),
    inset::Frame(5),
    inset::Picture(TextureId::Insets_References_PR_Slider_it_slideBack, 0),
    ClipRow().At(1, 14).Size(514, 192).Layer(1),
    ClipRow().Size(1030, 1000).Layer(4),
};
inline constexpr Look kinsetSliderBarLook = MakeLook(kinsetSliderBarRows);

inline constexpr LookRow kinsetHandPrintRows[] = {
    puzzle::Helper(&ChildOf<CHandPrintAnim>, 1, -45, 78.5f),
    inset::Frame(4),
    inset::Picture(TextureId::Insets_References_HandPrint_HP_Background, 0),
    inset::Picture(TextureId::Insets_References_HandPrint_HP_oil_1, 1).At(0, 6),
};
inline constexpr Look kinsetHandPrintLook = MakeLook(kinsetHandPrintRows);

inline constexpr LookRow kinsetNauticalLockARows[] = {
    puzzle::Helper(&ChildOf<CNauticalLockAnim>, 2, 0, 0),
    puzzle::BigFrame(8),
};
inline constexpr Look kinsetNauticalLockALook = MakeLook(kinsetNauticalLockARows);

// The upper lock's order stands written on its front plate over the tiles, drawn after the plate and
// the frame (whose opening it lies in): the remark that gives it goes, and the player works the lock
// with it in sight.
inline constexpr LookRow kinsetNauticalLockRows[] = {
    puzzle::Helper(&ChildOf<CNauticalLockAnim>, 2, 0, 0).InMap(),
    inset::Picture(TextureId::Insets_References_AWD_NauticalLock_backlock, 0).At(0, 40),
    LabelRow("fonts/TopComment.bin")
        .Key(L"Texts.tilelock_order_word")
        .Color(0xFF202020)
        .Box(520, 34)
        .Align(2, 2)
        .At(0, -150)
        .Layer(9),
    puzzle::BigFrame(8).At(1, 1),
};
inline constexpr Look kinsetNauticalLockLook = MakeLook(kinsetNauticalLockRows);

} // namespace Anims
