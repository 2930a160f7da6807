/*
 * Describes the main menu as compile-time tables: rows of pictures, labels and child objects go
 * through MakeLook, together with a Timeline where something moves or waits. Looks nest, so a
 * child row's position, scale and angle act on everything inside that child; the drifting sea, for
 * example, is three objects deep. Key arrays are flat floats, a time from 0 to 1 followed by one
 * value for each channel in the track's mask, so mask and array must change together. The look's
 * Timeline turns those fractions into seconds.
 */
#pragma once
// Looks of the main menu: the sea and its drifting overlay, the liner with its smoke and waves, the
// icebergs, the five menu buttons, the greeting and the logos.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// These classes serve only as template arguments to ChildOf here, so declaring them is enough and
// their headers stay out of this one.
class CIceBergs;
class CIcebergPlace;
class CSea_Animation;
class Csea_rotate;
class CSea;
class CSmoke_1;
class CSmoke_2;
class CSmoke_3;
class Ckorvane_waves_v;
class Ckorvane_waves_trail;
class Ckorvane_waves_bigtrail;
class CButtonPlay;
class CButtonOptions;
class CButtonProfiles;
class CButtonExit;
class CButtonBonus;
class CPlace;

// Shared by the plain button captions and the greeting. The glowing captions name a font of their
// own, so changing this one alone can stop the two captions of a button from lining up.
inline constexpr const char* kMenuFont = "fonts/Korvane_Menu_Font.bin";

// The five menu buttons share one look, parametrised by their text key and hit box.
enum class MainMenuButton { Play, Options, Profiles, Exit, Bonus };
// The hit box values are in the button's own space and shrink with it. Options sits at y 61 with
// scale 0.76, so its hitY of -11 puts the box centre at 61 - 8.36 = 52.64 on the menu.
struct MainMenuButtonSpec {
    const wchar_t* key;
    float hitX, hitY, hitScaleX, hitScaleY;
};
// Indexed by int(B), so the entries must stay in the order of the MainMenuButton enum: Play is 0,
// Bonus is 4. A swapped pair would still compile and give two buttons each other's caption and hit
// box.
inline constexpr MainMenuButtonSpec kMainMenuButtons[] = {
    {L"UI.MenuPlay", -2, -13, 3.8125f, 1.1875f},   {L"UI.MenuOptions", -1, -11, 5.8125f, 1.21875f},
    {L"UI.MenuProfiles", -1, -9, 5.9375f, 1.125f}, {L"UI.MenuExit", -7, -10, 4.53125f, 1.125f},
    {L"UI.MenuBonus", -1, -9, 5.9375f, 1.125f},
};
// Hover fades the glowing caption in, press and release keep it lit, leaving fades it out.
inline constexpr float kMainMenuGlowKeys[] = {0, 0, 0.25f, 1, 0.75f, 1, 1, 0};
// Both labels take the same key, box and alignment so that the glow on layer 2 falls exactly over
// the plain caption on layer 1. Alpha(0) matches the first glow key, which keeps the glow hidden
// before the track is first applied.
template <MainMenuButton B>
inline constexpr LookRow kMainMenuButtonRows[] = {
    LabelRow(kMenuFont)
        .Key(kMainMenuButtons[int(B)].key)
        .Box(1024, 113)
        .Align(2, 0)
        .Named(L"Label")
        .Layer(1)
        .Track(StaticTrack()),
    LabelRow("fonts/Korvane_Menu_Font_Glow.bin")
        .Key(kMainMenuButtons[int(B)].key)
        .Box(1024, 113)
        .Align(2, 0)
        .Named(L"Label2")
        .Layer(2)
        .Alpha(0)
        .Track(AlphaKeys(kMainMenuGlowKeys)),
    ObjectRow(&ChildOf<CPlace>)
        .Named(L"HitBox")
        .At(kMainMenuButtons[int(B)].hitX, kMainMenuButtons[int(B)].hitY)
        .Scale(kMainMenuButtons[int(B)].hitScaleX, kMainMenuButtons[int(B)].hitScaleY)
        .Track(StaticTrack()),
};
// The timeline waits instead of playing by itself, so the glow stays at its first key until the
// button's state moves it. Over one second, key time 0.25 is also a quarter of a second.
template <MainMenuButton B>
inline constexpr Look kMainMenuButtonLook = MakeLook(kMainMenuButtonRows<B>, Timeline(1, 0, kWaits));

// Each anchor waits off the left edge at half size, then glides down and right while growing to
// 0.9 and stays below the screen until the loop starts again. Per key: time, x, y, scale, scale.
inline constexpr float kIceberg0Keys[] = {
    0,      -737,       -145,      0.5f,       0.5f,       0.036f, -571.6007f, -4.151115f, 0.5911393f, 0.5911393f,
    0.062f, -481.4234f, 92.40642f, 0.656962f,  0.656962f,  0.082f, -421.4633f, 170.3117f,  0.707595f,  0.707595f,
    0.112f, -338.8035f, 280.2062f, 0.7835443f, 0.7835443f, 0.136f, -280.1899f, 378.6076f,  0.8443038f, 0.8443038f,
    0.158f, -158,       556,       0.9f,       0.9f,       1,      -158,       556,        0.9f,       0.9f,
};
inline constexpr float kIceberg1Keys[] = {
    0,           -737,       -145,       0.5f,       0.5f,       0.056f, -737,       -145,      0.5f,       0.5f,
    0.07600001f, -632.5824f, -72.89011f, 0.543956f,  0.543956f,  0.102f, -517.1803f, 27.93177f, 0.6010989f, 0.6010989f,
    0.138f,      -398.015f,  165.0381f,  0.6802198f, 0.6802198f, 0.18f,  -287.8287f, 301.7821f, 0.7725275f, 0.7725275f,
    0.238f,      -139.0001f, 554,        0.9f,       0.9f,       1,      -139.0001f, 554,       0.9f,       0.9f,
};
// Leaves at 0.11 (55 s) and arrives at 0.318 (159 s). The wait is not quite still: y creeps from
// -145 to -143.
inline constexpr float kIceberg2Keys[] = {
    0,      -737,       -145,      0.5f,       0.5f,       0.11f,  -737,       -143,      0.5f,       0.5f,
    0.164f, -563.6538f, 17.67307f, 0.6038461f, 0.6038461f, 0.202f, -438.2327f, 135.442f,  0.6769231f, 0.6769231f,
    0.25f,  -303.7916f, 273.8798f, 0.7692308f, 0.7692308f, 0.29f,  -214.5612f, 402.3035f, 0.8461539f, 0.8461539f,
    0.318f, -173,       520,       0.9f,       0.9f,       1,      -173,       520,       0.9f,       0.9f,
};
// Keys run across the line breaks here, so count in fives from the start when editing. The glide
// lasts from 0.214 (107 s) to 0.41 (205 s).
inline constexpr float kIceberg3Keys[] = {
    0,          -737,       -145,       0.5f,       0.5f,       0.214f,     -731,       -143,       0.5f,
    0.5f,       0.278f,     -550.8775f, 1.673477f,  0.6306123f, 0.6306123f, 0.306f,     -417.1762f, 110.8942f,
    0.6877551f, 0.6877551f, 0.346f,     -282.6469f, 244.858f,   0.7693877f, 0.7693877f, 0.41f,      -147.9999f,
    535,        0.9f,       0.9f,       1,          -147.9999f, 535,        0.9f,       0.9f,
};
// One straight leg with no keys between, from 0.41 (205 s) to 0.614 (307 s). It sets off just as
// the anchor before it arrives.
inline constexpr float kIceberg4Keys[] = {
    0, -737, -145, 0.5f, 0.5f, 0.41f, -729, -143, 0.5f, 0.5f, 0.614f, -141, 544, 0.9f, 0.9f, 1, -141, 544, 0.9f, 0.9f,
};
// Leaves at 0.47 (235 s) and arrives at 0.68 (340 s), so it overlaps the anchors on either side.
inline constexpr float kIceberg5Keys[] = {
    0,         -737,       -145,       0.5f,       0.5f,       0.47f,      -733,       -141,       0.5f,
    0.5f,      0.52f,      -576.9999f, 7.523849f,  0.5952381f, 0.5952381f, 0.558f,     -448.375f,  116.3994f,
    0.667619f, 0.667619f,  0.612f,     -296.6844f, 278.4358f,  0.7704762f, 0.7704762f, 0.652f,     -205.1642f,
    401.1206f, 0.8466666f, 0.8466666f, 0.668f,     -169.7846f, 454.1946f,  0.8771429f, 0.8771429f, 0.68f,
    -136,      542,        0.9f,       0.9f,       1,          -136,       542,        0.9f,       0.9f,
};
// Last to leave, at 0.742 (371 s), arriving at 0.928 (464 s). The final 36 s of the loop have no
// glide.
inline constexpr float kIceberg6Keys[] = {
    0, -737, -145, 0.5f, 0.5f, 0.742f, -731, -145, 0.5f, 0.5f, 0.928f, -120, 555, 0.9f, 0.9f, 1, -120, 555, 0.9f, 0.9f,
};
// Leaves at 0.522 (261 s), before the anchor of the previous array, and arrives at 0.742, the
// moment that one sets off. Array order is therefore not departure order.
inline constexpr float kIceberg7Keys[] = {
    0,          -737,       -145,       0.5f,       0.5f,       0.522f, -733,       -143,      0.5f,       0.5f,
    0.572f,     -545.5776f, -7.909081f, 0.5909091f, 0.5909091f, 0.596f, -475.6723f, 65.95016f, 0.6345454f, 0.6345454f,
    0.618f,     -436.5091f, 133.6545f,  0.6745454f, 0.6745454f, 0.632f, -390.9839f, 172,       0.6999999f, 0.6999999f,
    0.6580001f, -328.9331f, 241.4001f,  0.7472727f, 0.7472727f, 0.678f, -281.2824f, 298.8286f, 0.7836363f, 0.7836363f,
    0.71f,      -214.1412f, 394.9143f,  0.8418182f, 0.8418182f, 0.742f, -157,       531,       0.9f,       0.9f,
    1,          -157,       531,        0.9f,       0.9f,
};
// Four channels plus the time make the stride of five floats used by the iceberg arrays. Adding or
// dropping a channel shifts the meaning of every later number in them.
inline constexpr std::uint8_t kIcebergChannels = ChX | ChY | ChScaleX | ChScaleY;
constexpr LookRow IcebergAnchor(const wchar_t* name, Track track)
{
    // The placed position and scale repeat the first key of each iceberg track, so an anchor does
    // not jump when its track takes over. Change them together.
    return ObjectRow(&ChildOf<CIcebergPlace>).Named(name).At(-737, -145).Scale(0.5f, 0.5f).InList(0).Track(track);
}
inline constexpr LookRow kIceBergsRows[] = {
    IcebergAnchor(L"IcebergPlace1", Keys<kIcebergChannels>(kIceberg0Keys)),
    IcebergAnchor(L"IcebergPlace2", Keys<kIcebergChannels>(kIceberg1Keys)),
    IcebergAnchor(L"IcebergPlace3", Keys<kIcebergChannels>(kIceberg2Keys)),
    IcebergAnchor(L"IcebergPlace4", Keys<kIcebergChannels>(kIceberg3Keys)),
    IcebergAnchor(L"IcebergPlace5", Keys<kIcebergChannels>(kIceberg4Keys)),
    IcebergAnchor(L"IcebergPlace6", Keys<kIcebergChannels>(kIceberg5Keys)),
    IcebergAnchor(L"IcebergPlace7", Keys<kIcebergChannels>(kIceberg6Keys)),
    IcebergAnchor(L"IcebergPlace8", Keys<kIcebergChannels>(kIceberg7Keys)),
};
// The jump back at 500 s goes unseen because both ends lie off the screen. In the menu this object
// sits at (728, -384) at half size, so the start (-737, -145) becomes (359.5, -456.5), above the
// top edge at -384, and the first anchor's end (-158, 556) becomes (649, -106), past the right
// edge at 512.
inline constexpr Look kIceBergsLook = MakeLook(kIceBergsRows, Timeline(500, -1, kPlays));

// The tilted sea slides down and right over 30 s and jumps back.
inline constexpr float kSeaRotateKeys[] = {0, -104.5f, -118, 1, -42.5f, 148};
// The track keys only x and y, so the scale and angle set here hold for the whole slide. The
// position repeats the first key.
inline constexpr LookRow kSea_AnimationRows[] = {
    ObjectRow(&ChildOf<Csea_rotate>)
        .Named(L"sea_rotate")
        .At(-104.5f, -118)
        .Scale(1.366956f, 1.026679f)
        .Angle(0.1860694f)
        .Track(XYKeys(kSeaRotateKeys)),
};
// First and last keys differ by 62 across and 266 down, and that is the size of the jump each time
// the loop restarts.
inline constexpr Look kSea_AnimationLook = MakeLook(kSea_AnimationRows, Timeline(30, -1, kPlays));

// Turns the sea back against its parent's tilt: 0.186 - 0.323 leaves about -0.137 radians, before
// the menu adds its own tilt of about -0.096.
inline constexpr LookRow kseaRotateRows[] = {
    ObjectRow(&ChildOf<CSea>).Named(L"Sea").At(-49.00001f, 148).Angle(-0.3231167f),
};
// Needs no timeline, since the motion comes from the parent that slides this whole object.
inline constexpr Look ksea_rotateLook = MakeLook(kseaRotateRows);

// The liner rocks by a tenth of a degree; at the menu's speed it practically stands still.
// Per key: time, y, width, height, angle.
inline constexpr float kKorvaneKeys[] = {
    0,     18, 782,       738,       0,
    0.08f, 18, 782,       738,       0.0008726647f,
    0.16f, 17, 782,       738,       0.0008726647f,
    0.24f, 18, 782,       738,       -0.0008726647f,
    0.32f, 18, 782,       738,       0,
    0.4f,  18, 782,       737.9999f, 0.002617994f,
    0.58f, 16, 782,       738,       0.001745329f,
    0.7f,  18, 782.0001f, 738,       -0.001745329f,
    0.82f, 17, 782.0001f, 738,       0.001745329f,
    1,     18, 782.0001f, 738,       0,
};

// Higher layers cover lower ones: the moving sea on layer 1 shows through the half-transparent sea
// picture on layer 4, and the buttons on layer 100 lie over the splashes on 30.
constexpr LookRow MenuPicture(TextureId id, float x, float y, float w, float h, std::int32_t layer)
{
    // The row is left unnamed, so a picture that a member must hold needs Named added where it is
    // used. Calls chained there come after these, which is how the liner swaps the static track
    // for its rocking one.
    return SpriteRow(id).At(x, y).Size(w, h).Layer(layer).Track(StaticTrack());
}
// One scale serves both axes and shrinks the child's whole content, captions and hit box included.
// Sea_Animation needs unequal axes, so it passes 1 and then sets its own Scale.
constexpr LookRow MenuPart(ChildFactory make, const wchar_t* name, float x, float y, float scale, std::int32_t layer)
{
    // The static track holds only this row still within the menu; the child's own look can still
    // move, as the icebergs and the sea do.
    return ObjectRow(make).Named(name).At(x, y).Scale(scale, scale).Layer(layer).Track(StaticTrack());
}

// Steps 4, 5, 7, 11 and 15 make pictures that no member holds.
inline constexpr LookRow kMainMenuScreenRows[] = {
    MenuPicture(TextureId::ui_mainmenu_sea, 0, 60, 1024, 650, 0).Named(L"sea"),
    MenuPicture(TextureId::ui_mainmenu_korvane, 123, 18, 782, 738, 20)
        .Named(L"Korvane")
        .Track(Keys<ChY | ChScaleX | ChScaleY | ChAngle>(kKorvaneKeys)),
    // The icebergs drift at half size through the sea's top right corner, from above the screen
    // out past its right edge: their paths never come near the greeting, the menu's backdrop or its
    // buttons, and they wait off the screen between passes.
    MenuPart(&ChildOf<CIceBergs>, L"IceBergs", 728, -384, 0.5f, 29),
    MenuPart(&ChildOf<CSea_Animation>, L"Sea_Animation", -6.999969f, 84.00001f, 1, 1)
        .Scale(0.6622483f, 0.7667361f)
        .Alpha(0.2f)
        .Angle(-0.09584359f),
    MenuPicture(TextureId::ui_mainmenu_sea, 1, 58, 1024, 650, 0),
    MenuPicture(TextureId::ui_mainmenu_mask, 1, -182, 1024, 168, 3),
    MenuPicture(TextureId::ui_mainmenu_stars, 0, -320, 1024, 128, 1).Named(L"Star"),
    MenuPicture(TextureId::ui_mainmenu_sea, 1, 58, 1024, 650, 4).Alpha(0.5f),
    MenuPart(&ChildOf<CSmoke_1>, L"Smoke_1", 16, -226, 1, 21),
    MenuPart(&ChildOf<CSmoke_2>, L"Smoke_2", 150, -172, 1, 21),
    MenuPart(&ChildOf<CSmoke_3>, L"Smoke_3", 457, -50, 1, 21),
    MenuPicture(TextureId::ui_mainmenu_water_wawes_1, -7, 161, 440, 454, 14),
    MenuPart(&ChildOf<Ckorvane_waves_v>, L"korvane_waves_v", -133, 130, 1, 15).Alpha(0.7f),
    MenuPart(&ChildOf<Ckorvane_waves_trail>, L"korvane_waves_trail", -100, 150, 1, 14).Alpha(0.8f),
    MenuPart(&ChildOf<Ckorvane_waves_bigtrail>, L"korvane_waves_bigtrail", -76, 65, 1, 21),
    MenuPicture(TextureId::ui_mainmenu_water_splashes1, -22, 142, 410, 492, 30).Alpha(0.76f),
    MenuPart(&ChildOf<CButtonPlay>, L"ButtonPlay", 0, -20, 1, 100),
    MenuPart(&ChildOf<CButtonOptions>, L"ButtonOption", 0, 61, 0.76f, 100),
    MenuPart(&ChildOf<CButtonProfiles>, L"ChangeUserButton", 0, 141, 0.76f, 100),
    MenuPart(&ChildOf<CButtonExit>, L"ButtonExit", 0, 300, 0.76f, 100),
    LabelRow(kMenuFont)
        .Key(L"UI.GreatingsText")
        .Box(1500, 113)
        .Align(0, 0)
        .Named(L"Label")
        .At(-123, 357)
        .Scale(0.5f, 0.5f)
        .Layer(100)
        .Track(StaticTrack()),
    MenuPicture(TextureId::ui_mainmenu_Main_logo, 0, -250, 554, 180, 100).Named(L"Logo"),
    MenuPart(&ChildOf<CButtonBonus>, L"ButtonBonus", 0, 220, 0.76f, 100),
    MenuPicture(TextureId::Logo_inspector_Fin, -379, -246, 230, 228, 100).Named(L"professor"),
};
// The timeline advances 0.00005 s per second: the liner's rocking stands practically still.
inline constexpr Look kMainMenuScreenLook =
    MakeLook(kMainMenuScreenRows, TimelineFull(50, 0.00005f, 0, 50, -1, kPlays));

} // namespace Anims
