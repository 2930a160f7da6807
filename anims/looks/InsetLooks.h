/*
 * Builds the insets as constexpr tables of rows, each table wrapped by MakeLook into the look of
 * one inset. The helpers in the nested namespace start a row with shared settings, and the tables
 * chain position, layer, angle or name onto the result. Higher layers draw over lower ones, so a
 * row's place in its table need not match its depth. Rows that are both named and filed in the map
 * are the ones scene play can find by name. No look here passes a timeline.
 */
#pragma once
// Looks of the inset frames and of the close-up insets that hold no puzzle. Light data: the classes
// of the objects are only declared here; families/insets/Insets.h makes the classes.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Each class is used here as the argument of ChildOf, so an object row of a new class needs a
// declaration in this list too.
class CInsetCloseBtn;
class CFrame;
class CPlace;
class CKorvaneToPellmor;
class CBathSteam;
class CCandle_Fire;
class CFCL_Fire;
// Not to be confused with Clight_details further down: this one belongs to the candle inset, the
// other to the fireplace.
class Clightdetails;
class Ccandleaura;
class Cfountainlight;
class CREC_GrateLamp;
class CREC_Holder;
class Clight_details;
class Cshadow;
class Cgrate_fire;

// The frames: the border picture and the close button near its upper right corner.
inline constexpr LookRow kFrameRows[] = {
    SpriteRow(TextureId::Insets_References_frame),
    ObjectRow(&ChildOf<CInsetCloseBtn>).Named(L"InsetCloseBtn").At(268, -225),
};
inline constexpr Look kFrameLook = MakeLook(kFrameRows);

// The button stands before the border in this table, and Layer(1) is what keeps it drawn over the
// border, which stays on the default layer.
inline constexpr LookRow kFrameBigRows[] = {
    ObjectRow(&ChildOf<CInsetCloseBtn>).Named(L"InsetCloseBtn").At(341, -254).Layer(1),
    SpriteRow(TextureId::Insets_References_frameBig),
};
inline constexpr Look kFrameBigLook = MakeLook(kFrameBigRows);

namespace inset {
// The caller picks the layer because the insets differ in depth: 12 puts the frame over everything
// in the wooden panel's table, while 0 leaves it under any picture on a higher layer.
constexpr LookRow Frame(std::int32_t layer) { return ObjectRow(&ChildOf<CFrame>).Named(L"Frame").Layer(layer); }
// A picture at the inset's centre, at its image's size.
constexpr LookRow Picture(TextureId id, std::int32_t layer) { return SpriteRow(id).Layer(layer); }
// A picture that scene play finds by name: kept and filed under that name.
constexpr LookRow Item(TextureId id, const wchar_t* name, std::int32_t layer)
{
    // Both calls are needed: a picture that only gets Named, such as the apple in the third
    // drawer, has a name but is not filed in the map.
    return Picture(id, layer).Named(name).InMap();
}
// A tinted rectangle without a picture, placed by its centre and sized in pixels. It starts
// without a name, so an area that must be found by name needs Named and InMap added, as the
// bottles' and cards' areas do; a bare one serves as backdrop.
constexpr LookRow Area(std::uint32_t tint, float x, float y, float w, float h)
{
    return PlaceholderRow(tint).At(x, y).Size(w, h);
}
// An ink-coloured note text: additive pair, left aligned, centred down, fitted to its width.
constexpr LookRow InkText(const wchar_t* key, float x, float y, float w, float h, float angle)
{
    // The name is fixed, which suits one note per inset: two of these in one table would be filed
    // under the same name. The angle is in radians, as in all the rows here.
    return LabelRow("fonts/SRLetter.bin")
        .Key(key)
        .Blend(1, 1)
        .Color(0xFF3F5C6F)
        .Align(0, 2)
        .Box(w, h)
        .Wrap()
        .At(x, y)
        .Angle(angle)
        .Named(L"NoteText")
        .InMap();
}
// Sets neither place, layer nor name, so the caller adds them. A vAlign of 2 centres the text down
// its box, as InkText does; the whale letter passes 0 instead.
constexpr LookRow LetterText(const char* font, const wchar_t* key, std::int32_t vAlign, float w, float h)
{
    return LabelRow(font).Key(key).Align(0, vAlign).Box(w, h).Wrap();
}
} // namespace inset

// The second clip row ends what the first begins: at 3000 x 3000 it is far larger than the 1024 x
// 768 screen, so it limits nothing from layer 13 up. Remove it and the window of 516 x 424 would
// go on cutting higher layers. The rows with a set layer stay at 10 or below, so the clip does not
// touch them.
inline constexpr LookRow kinsetWoodenPanel1Rows[] = {
    inset::Frame(10).At(2, 1),
    inset::Picture(TextureId::Insets_References_SB_WoodenPanel_woodenpanelback2, 7).Named(L"woodenpanel2"),
    inset::Picture(TextureId::Insets_References_SB_WoodenPanel_blueprints2, 8).Named(L"blueprints2"),
    inset::Picture(TextureId::Insets_References_SB_WoodenPanel_blueprints2light, 10).Named(L"light"),
    ObjectRow(&ChildOf<CKorvaneToPellmor>)
        .Named(L"KorvaneToPellmor")
        .Layer(10)
        .At(113, -86)
        .Scale(1.56646f, 1.40535f)
        .Angle(-0.0455703f),
    ObjectRow(&ChildOf<CBathSteam>).Named(L"BathSteam"),
    // What draws between layers 11 and 13 is confined to the panel's window.
    ClipRow().At(3, -2).Size(516, 424).Layer(11),
    ClipRow().Size(3000, 3000).Layer(13),
};
inline constexpr Look kinsetWoodenPanel1Look = MakeLook(kinsetWoodenPanel1Rows);

// woodenpanel and panelopened share layer 2 and the same centre, and both are in the table from
// the start; scene play reaches each by its name. The blueprints' shadow at 3 lies over the panel
// and under the blueprints at 4, and the chair at 5 covers them all.
inline constexpr LookRow kinsetWoodenPanelRows[] = {
    inset::Frame(12).At(2, 1),
    inset::Picture(TextureId::Insets_References_SB_WoodenPanel_woodenpanelback, 0),
    inset::Item(TextureId::Insets_References_SB_WoodenPanel_woodenpanel, L"woodenpanel", 2),
    inset::Item(TextureId::Insets_References_SB_WoodenPanel_panelopened, L"panelopened", 2),
    inset::Item(TextureId::Insets_References_SB_WoodenPanel_blueprints, L"blueprints", 4),
    inset::Item(TextureId::Insets_References_SB_WoodenPanel_blueprints_shadow, L"blueprints_shadow", 3),
    inset::Picture(TextureId::Insets_References_SB_WoodenPanel_chair, 5).At(170, 120),
};
inline constexpr Look kinsetWoodenPanelLook = MakeLook(kinsetWoodenPanelRows);

// The two named areas overlap: the cards' spans x from -55 to 9 and the whiskey's from -113 to 55,
// and their heights meet as well. Neither has a layer, so keep their order when editing.
inline constexpr LookRow kinsetWhiskeyBoxRows[] = {
    inset::Area(0xFFC0C0C0, -11, -9, 424, 276),
    inset::Area(0xFF00FF00, -23, -4, 64, 64).Named(L"i_flash_cards").InMap(),
    inset::Area(0xFF00FFFF, -29, 9, 168, 64).Named(L"i_whiskey").InMap(),
    inset::Frame(0),
};
inline constexpr Look kinsetWhiskeyBoxLook = MakeLook(kinsetWhiskeyBoxRows);

// The papers lie fanned out, each a little above and beside the one under it. The tie lies under the
// fan's middle, beside the bottom paper: drawn over that paper, it would hide the last one's mark.
inline constexpr LookRow kinsetWardrobeRows[] = {
    inset::Frame(10),
    inset::Picture(TextureId::Insets_References_SR_Wardrobe_w_background, 0),
    inset::Item(TextureId::Insets_References_SR_Wardrobe_w_paper1, L"paper1", 1).At(-140, -70),
    inset::Picture(TextureId::Insets_References_SR_Wardrobe_w_tie, 2).At(40, 30),
    inset::Item(TextureId::Insets_References_SR_Wardrobe_w_paper2, L"paper2", 3).At(-100, -50),
    inset::Item(TextureId::Insets_References_SR_Wardrobe_w_paper3, L"paper3", 4).At(-60, -30),
    inset::Item(TextureId::Insets_References_SR_Wardrobe_w_paper4, L"paper4", 5).At(-20, -10),
    inset::Item(TextureId::Insets_References_SR_Wardrobe_w_paper5, L"paper5", 6).At(20, 10),
    inset::Item(TextureId::Insets_References_SR_Wardrobe_w_paper6, L"paper6", 7).At(60, 30),
    inset::Item(TextureId::Insets_References_SR_Wardrobe_w_paper7, L"paper7", 8).At(100, 50),
    inset::Item(TextureId::Insets_References_SR_Wardrobe_w_paper8, L"paper8", 9).At(140, 70),
};
// Each paper lies 40 right of and 20 below the one before, so paper5 is at -140 + 4 x 40 = 20 and
// -70 + 4 x 20 = 10. The tie takes layer 2, which is why paper2 starts at 3 and paper8 reaches 9,
// just under the frame at 10. Another paper on top would need the frame moved up.
inline constexpr Look kinsetWardrobeLook = MakeLook(kinsetWardrobeRows);

// The text is turned by 0.269117 radians, about 15.4 degrees. At layer 2 it draws over both the
// sheet and the frame, which are at 0.
inline constexpr LookRow kinsetVerandahLetterRows[] = {
    inset::Item(TextureId::Insets_References_Verandah_Letter_back, L"back", 0),
    inset::LetterText("fonts/PSLetter.bin", L"Texts.verandah_letter", 2, 346, 249).Layer(2).At(-5, 9).Angle(-0.269117f),
    inset::Frame(0),
};
inline constexpr Look kinsetVerandahLetterLook = MakeLook(kinsetVerandahLetterRows);

// The layers hide the portmone: it lies at 1, over the trunk's back but under the piece filed as
// top at 2, with the lock above that at 3. Raising it past 2 would show it before the top is gone.
inline constexpr LookRow kinsetTrunkRows[] = {
    inset::Picture(TextureId::Insets_References_CargoHold_Trunk_Trunk_back2, 0),
    inset::Item(TextureId::Insets_References_CargoHold_Trunk_Trunk_portmone, L"portmone", 1),
    inset::Item(TextureId::Insets_References_CargoHold_Trunk_Trunk_back1, L"top", 2),
    inset::Item(TextureId::Insets_References_CargoHold_Trunk_Trunk_lock, L"lock", 3),
    inset::Frame(10),
};
inline constexpr Look kinsetTrunkLook = MakeLook(kinsetTrunkRows);

// A shadow stands 4 right of and 6 below its item: the knife at (140, -60) has its shadow at (144,
// -54). Move the two together. Shadows are filed under names of their own, so hiding an item by
// name does not by itself name its shadow. Here they share layer 0 with the background and must
// stay after it in the table.
inline constexpr LookRow kinsetThirdDrawerRows[] = {
    inset::Picture(TextureId::Insets_References_WHB_Drawer3_background, 0).Named(L"back"),
    inset::Item(TextureId::Insets_References_WHB_Drawer3_sugartong_shadow, L"i_tweezers_shadow", 0).At(-136, -54),
    inset::Item(TextureId::Insets_References_WHB_Drawer3_sugartong, L"i_tweezers", 2).At(-140, -60),
    inset::Item(TextureId::Insets_References_WHB_Drawer3_knife_shadow, L"i_knife_shadow", 0).At(144, -54),
    inset::Item(TextureId::Insets_References_WHB_Drawer3_knife, L"i_knife", 4).At(140, -60),
    inset::Picture(TextureId::Insets_References_WHB_Drawer3_apple, 5).Named(L"apple").At(-130, 110),
    inset::Picture(TextureId::Insets_References_WHB_Drawer3_box, 6).Named(L"box").At(130, 110),
    inset::Frame(0),
};
inline constexpr Look kinsetThirdDrawerLook = MakeLook(kinsetThirdDrawerRows);

// The same shadow offset as in the third drawer, 4 right and 6 down. Each shadow has its own layer
// just under its item, so the lemon's shadow at 3 lies below the lemon at 4 although its row comes
// later.
inline constexpr LookRow kinsetSecondDrawerRows[] = {
    inset::Picture(TextureId::Insets_References_WHB_Drawer2_Background, 0),
    inset::Item(TextureId::Insets_References_WHB_Drawer2_binocularcase_shadow, L"i_binocular_case_shadow", 1)
        .At(-116, 6),
    inset::Item(TextureId::Insets_References_WHB_Drawer2_binocularcase, L"i_binocular_case", 2).At(-120, 0),
    inset::Item(TextureId::Insets_References_WHB_Drawer2_lemon, L"i_lemon", 4).At(120, 40),
    inset::Item(TextureId::Insets_References_WHB_Drawer2_lemon_shadow, L"i_lemon_shadow", 3).At(124, 46),
    inset::Frame(0),
};
inline constexpr Look kinsetSecondDrawerLook = MakeLook(kinsetSecondDrawerRows);

// The lid and its lock are bare areas: words on them say what each is, and each answers a click.
inline constexpr LookRow kinsetPianoRows[] = {
    inset::Area(0xFF8080FF, 0, 9, 344, 254).Named(L"piano_lid").InMap(),
    // Above the lid, so that a click on the lock is the lock's.
    inset::Area(0xFFFFFFFF, 22, 21, 64, 64).Named(L"piano_lock").InMap().Layer(1),
    LabelRow("fonts/TopComment.bin").Key(L"Texts.piano_lid_word").Box(300, 30).Align(2, 2).At(0, -80).Layer(2),
    LabelRow("fonts/TopComment.bin")
        .Key(L"Texts.piano_lock_word")
        .Color(0xFF202020)
        .Box(64, 30)
        .Align(2, 2)
        .At(22, 21)
        .Layer(2),
    inset::Frame(0),
};
// The lock's area, x from -10 to 54 and y from -11 to 53, lies wholly inside the lid's, which is
// why it needs the higher layer. The lid's word ends at y -65, clear of the lock, and the lock's
// word is centred on the lock in a dark colour against its white tint.
inline constexpr Look kinsetPianoLook = MakeLook(kinsetPianoRows);

// The background and the page are both at layer 0 and the text sets none, so the row order carries
// the depth: background, page, then writing. The text is turned by about 5.8 degrees.
inline constexpr LookRow kinsetNoteOnTableRows[] = {
    inset::Frame(5),
    inset::Picture(TextureId::Insets_References_SR_NoteOnTable_notBack, 0),
    inset::Item(TextureId::Insets_References_SR_NoteOnTable_notPage, L"it_noteontable", 0),
    inset::InkText(L"Texts.noteontable", -11, 3, 403, 277, -0.101452f),
};
inline constexpr Look kinsetNoteOnTableLook = MakeLook(kinsetNoteOnTableRows);

// The rows stack the stages of the inset at one centre, each filed so that scene play can show or
// hide it. noteandmedallion and medallion2 share layer 3, and the letter's text at 5 lies over
// whale_note2 at 4. The text is filed as notetext, in lower case, unlike the NoteText of InkText.
inline constexpr LookRow kinsetMedallionRows[] = {
    inset::Frame(5),
    inset::Picture(TextureId::Insets_References_FCPS_Whale_whaleBack, 0),
    inset::Item(TextureId::Insets_References_FCPS_Whale_whale, L"whale", 1),
    inset::Item(TextureId::Insets_References_FCPS_Whale_cut_whale, L"cut_whale", 2),
    inset::Item(TextureId::Insets_References_FCPS_Whale_noteandmedallion, L"noteandmedallion", 3),
    inset::Item(TextureId::Insets_References_FCPS_Whale_medallion2, L"medallion2", 3),
    inset::Item(TextureId::Insets_References_FCPS_Whale_whale_note2, L"whale_note2", 4),
    inset::LetterText("fonts/PSLetter.bin", L"Texts.whale_letter", 0, 150, 94)
        .Layer(5)
        .At(13, 19)
        .Angle(0.374265f)
        .Named(L"notetext")
        .InMap(),
};
inline constexpr Look kinsetMedallionLook = MakeLook(kinsetMedallionRows);

// The sheet is filed by name, but the text is not, so scene play cannot look the text up in the
// map. The frame at 2 covers the edges of both.
inline constexpr LookRow kinsetLetterFromGMLRows[] = {
    inset::Frame(2),
    inset::Item(TextureId::Insets_References_FCPS_Letter_fcps_back, L"back", 0),
    inset::LetterText("fonts/fcps_letter.bin", L"Texts.Greymark", 2, 436, 335).Layer(1).At(2, 36),
};
inline constexpr Look kinsetLetterFromGMLLook = MakeLook(kinsetLetterFromGMLRows);

// InkText sets no layer, so Layer(2) is added here to lift the writing over the page at 1. The
// angle is one degree in radians.
inline constexpr LookRow kinsetLastJournalsPageRows[] = {
    inset::Frame(5),
    inset::Picture(TextureId::Insets_References_SR_LastJournalsPage_jpBack, 0),
    inset::Item(TextureId::Insets_References_SR_LastJournalsPage_jpage, L"it_lastjournalspage", 1),
    inset::InkText(L"Texts.lastjournalspage", 15, 36, 381, 317, 0.0174533f).Layer(2),
};
inline constexpr Look kinsetLastJournalsPageLook = MakeLook(kinsetLastJournalsPageRows);

// The key at layer 1 lies under the aura at 2 and the candle at 3. The place filed as fair gets
// its size from a 64 pixel box: 1.0625 x 64 = 68 and 1.875 x 64 = 120. It covers the flame's
// position, so move it along with Candle_Fire.
inline constexpr LookRow kinsetLargeCandleRows[] = {
    inset::Picture(TextureId::Insets_References_MR_Candle_table_wask, 0),
    inset::Item(TextureId::Insets_References_MR_Candle_it_key, L"it_key", 1).At(-100, 60),
    inset::Picture(TextureId::Insets_References_MR_Candle_candle, 3),
    inset::Picture(TextureId::Insets_References_MR_Candle_fetil, 5),
    ObjectRow(&ChildOf<Clightdetails>).Named(L"lightdetails").Layer(4).At(1, 0),
    ObjectRow(&ChildOf<Ccandleaura>).Named(L"candleaura").Layer(2).At(69, -50),
    // The anchor over the wick: 68 x 120 pixels.
    ObjectRow(&ChildOf<CPlace>).Named(L"fair").InMap().At(123, -149).Scale(1.0625f, 1.875f),
    inset::Frame(10),
    ObjectRow(&ChildOf<CCandle_Fire>).Named(L"Candle_Fire").Layer(4).At(121, -135),
};
inline constexpr Look kinsetLargeCandleLook = MakeLook(kinsetLargeCandleRows);

inline constexpr LookRow kinsetFourthDrawerRows[] = {
    inset::Frame(1),
    inset::Item(TextureId::Insets_References_WHB_Drawer4_WHB_Drawer4, L"back", 0),
};
inline constexpr Look kinsetFourthDrawerLook = MakeLook(kinsetFourthDrawerRows);

inline constexpr LookRow kinsetFountainRows[] = {
    inset::Frame(5),
    inset::Item(TextureId::Insets_References_SB_Fountain_valveinfountain, L"i_valve_handle", 1),
    inset::Picture(TextureId::Insets_References_SB_Fountain_fountainback, 0),
    ObjectRow(&ChildOf<Cfountainlight>).Named(L"fountainlight"),
};
inline constexpr Look kinsetFountainLook = MakeLook(kinsetFountainRows);

// The wrench at layer 1 lies between the background and the grates at 2, so the grates cover it.
// The first grate is filed and can be found by name; the second is a plain picture that stays part
// of the scenery. CREC_Holder is filed as handle, so look it up by that name.
inline constexpr LookRow kinsetFloorGrateRows[] = {
    inset::Frame(10),
    inset::Item(TextureId::Insets_References_REC_Grate_wrench, L"wrench", 1).At(-100, 60),
    inset::Item(TextureId::Insets_References_REC_Grate_grates, L"grates", 2),
    ObjectRow(&ChildOf<CREC_GrateLamp>).Named(L"REC_GrateLamp").Layer(3).At(-177, 79),
    ObjectRow(&ChildOf<CREC_Holder>).Named(L"handle").InMap().Layer(3).At(158, 152),
    inset::Picture(TextureId::Insets_References_REC_Grate_inset_background, 0),
    // The second grate ends on the frame's lower edge, not below it.
    inset::Picture(TextureId::Insets_References_REC_Grate_grates2, 2).At(0, 16),
};
inline constexpr Look kinsetFloorGrateLook = MakeLook(kinsetFloorGrateRows);

// Logs and paper go to one place on the grate: 310 x 216 pixels, turned with it.
inline constexpr LookRow kFirePlaceAnchor =
    ObjectRow(&ChildOf<CPlace>).InMap().At(-13, 49).Scale(4.84375f, 3.375f).Angle(0.219343f);
// Naming kFirePlaceAnchor gives a changed copy, so the two places coincide but are filed
// separately. Their size is 4.84375 x 64 = 310 by 3.375 x 64 = 216. The closed grate at layer 1
// lies behind the logs and paper, and the open one at 4 lies before them. The fire's layers, 6 to
// 9, come over both and stay under the frame at 10.
inline constexpr LookRow kinsetFirePlaceRows[] = {
    inset::Item(TextureId::Insets_References_FCL_Fireplace_background, L"back", 0),
    inset::Item(TextureId::Insets_References_FCL_Fireplace_grate_close, L"grate_close", 1),
    inset::Item(TextureId::Insets_References_FCL_Fireplace_logs, L"logs", 2),
    inset::Item(TextureId::Insets_References_FCL_Fireplace_paper, L"paper", 3),
    inset::Item(TextureId::Insets_References_FCL_Fireplace_grate_open, L"grate_open", 4),
    ObjectRow(&ChildOf<Clight_details>).Named(L"light_details").Layer(5).At(1, 1),
    inset::Item(TextureId::Insets_References_FCL_Fireplace_background_fire, L"background_fire", 6),
    ObjectRow(&ChildOf<Cshadow>).Named(L"shadow").InMap().Layer(8).At(-69, 182),
    ObjectRow(&ChildOf<Cgrate_fire>).Named(L"grate_fire").InMap().Layer(9).At(-7, -5),
    kFirePlaceAnchor.Named(L"LogPlace"),
    kFirePlaceAnchor.Named(L"PaperPlace"),
    ObjectRow(&ChildOf<CFCL_Fire>).Named(L"Fire").InMap().Layer(8).At(17, 70),
    inset::Frame(10),
};
inline constexpr Look kinsetFirePlaceLook = MakeLook(kinsetFirePlaceRows);

// The photo's area is centred within a pixel of the larger one behind it, leaving a border of
// about 36 at the sides and 20 above and below. The larger area has no name and is plain backdrop.
inline constexpr LookRow kinsetCaptainPhotoRows[] = {
    inset::Area(0xFFC0C0FF, 56, 67, 424, 278),
    // The photo is a placeholder area: the remark as it opens says what it shows.
    inset::Area(0xFFC0FFC0, 55, 68, 352, 238).Named(L"it_captainphoto").InMap(),
    inset::Frame(0),
};
inline constexpr Look kinsetCaptainPhotoLook = MakeLook(kinsetCaptainPhotoRows);

// The two lock pictures share one centre, and the unlocked one lies above. Scene play tells them
// apart by name, i_lock_close and i_lock_open.
inline constexpr LookRow kinsetBusWheelRows[] = {
    inset::Frame(3),
    inset::Picture(TextureId::Insets_References_Verandah_BusWheel_BusWheelBack, 0),
    inset::Item(TextureId::Insets_References_Verandah_BusWheel_locked, L"i_lock_close", 1),
    inset::Item(TextureId::Insets_References_Verandah_BusWheel_unlocked, L"i_lock_open", 2),
};
inline constexpr Look kinsetBusWheelLook = MakeLook(kinsetBusWheelRows);

// The two blueprint insets show one sheet of plans and differ only in the tint of the area a click
// reads, lit over the sheet's middle where its words still read.
inline constexpr LookRow kBlueprintsArea = inset::Area(0, -15, 4, 204, 152).Named(L"it_blueprints").InMap();
// Size replaces the image's own size that Picture would keep, so this sheet can differ from the
// wooden panel's use of the same texture.
inline constexpr LookRow kBlueprintsSheet =
    inset::Picture(TextureId::Insets_References_SB_WoodenPanel_blueprints2, 0).At(-1, 2).Size(386, 196);
// Color replaces the zero tint that kBlueprintsArea was built with, on a copy. Both blueprint
// insets file their area as it_blueprints, so the name alone does not say which inset was clicked.
inline constexpr LookRow kinsetBlueprints2Rows[] = {
    kBlueprintsSheet,
    kBlueprintsArea.Color(0xFFFF8000),
    inset::Frame(0),
};
inline constexpr Look kinsetBlueprints2Look = MakeLook(kinsetBlueprints2Rows);

inline constexpr LookRow kinsetBlueprintsRows[] = {
    kBlueprintsSheet,
    kBlueprintsArea.Color(0xFF0000FF),
    inset::Frame(0),
};
inline constexpr Look kinsetBlueprintsLook = MakeLook(kinsetBlueprintsRows);

// The coin is filed as coin_1, not under its texture's name, and lies over both the background and
// the frame.
inline constexpr LookRow kinsetBarrelsRows[] = {
    inset::Picture(TextureId::Insets_References_CargoHold_Barrel_Barrel_back, 0),
    inset::Item(TextureId::Insets_References_CargoHold_Barrel_Barrel_coin, L"coin_1", 1),
    inset::Frame(0),
};
inline constexpr Look kinsetBarrelsLook = MakeLook(kinsetBarrelsRows);

// The journal at layer 2 sits between its shadow at 1 and the case's front at 3, so it looks
// tucked inside. Journal and shadow are filed separately: a scene that takes the journal away must
// deal with both.
inline constexpr LookRow kinsetAttacheRows[] = {
    inset::Frame(5),
    inset::Picture(TextureId::Insets_References_PR_Attache_attache_back, 0),
    inset::Item(TextureId::Insets_References_PR_Attache_journal_shadow, L"journal_shadow", 1),
    inset::Item(TextureId::Insets_References_PR_Attache_journal, L"journal_in_attache", 2),
    inset::Item(TextureId::Insets_References_PR_Attache_front, L"overlay", 3),
};
inline constexpr Look kinsetAttacheLook = MakeLook(kinsetAttacheRows);

} // namespace Anims
