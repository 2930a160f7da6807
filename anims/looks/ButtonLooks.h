#pragma once
// Looks of the push buttons. Each animated look shows its states as fixed windows of one 1 s
// timeline (hover-in 0-0.25, press 0.25-0.5, release 0.5-0.75, hover-out 0.75-1); the tracks move
// alpha only, so the key tables below give the time and the alpha (and the one stored width).
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

inline constexpr Tail kButtonTimeline = Timeline(1, 0, kWaits);

// Table A: press fades the glow out and the press plate in by 0.45; release holds the plate to
// 0.55, so the disabled window 0.45-0.55 shows the pressed plate alone.
inline constexpr float kPressPlateKeysA[] = {0, 0, 0.25f, 0, 0.45f, 1, 0.5f, 1, 0.55f, 1, 0.75f, 0, 1, 0};
// The glow keys carry its width; the short glow's keys from 0.5 on store 98.99999 instead of 99.
// (Written out rather than made from a template: float template arguments are not portable.)
inline constexpr float kShortGlowKeysA[] = {
    0, 99, 0, 0.25f, 99, 1, 0.45f, 99, 0, 0.5f, 98.99999f, 0, 0.55f, 98.99999f, 0, 0.75f, 98.99999f, 1, 1, 98.99999f, 0,
};
inline constexpr float kLongGlowKeysA[] = {
    0, 265, 0, 0.25f, 265, 1, 0.45f, 265, 0, 0.5f, 265, 0, 0.55f, 265, 0, 0.75f, 265, 1, 1, 265, 0,
};
// Table C: press and release cross between glow and press plate over their whole windows.
inline constexpr float kPressPlateKeysC[] = {0, 0, 0.25f, 0, 0.5f, 1, 0.75f, 0, 1, 0};
inline constexpr float kGlowKeysC[] = {
    0, 99, 0, 0.25f, 99, 1, 0.5f, 98.99999f, 0, 0.75f, 98.99999f, 1, 1, 98.99999f, 0,
};

constexpr LookRow ButtonLabel(float w, float h)
{
    return LabelRow("fonts/ButtonFont.bin")
        .Text(L"Text Label")
        .Box(w, h)
        .Align(2, 2)
        .Named(L"Label")
        .Layer(4)
        .Track(StaticTrack());
}
constexpr LookRow StatePlate(TextureId id, float x, float y, float w, float h, std::int32_t layer, Track track)
{
    return SpriteRow(id).At(x, y).Size(w, h).Layer(layer).Alpha(0).Track(track);
}

inline constexpr LookRow kButtonBaseRows[] = {
    ButtonLabel(90, 27).At(-2, 0),
    SpriteRow(TextureId::ui_controls_button).At(-6, 0).Size(166, 52).Track(StaticTrack()),
    StatePlate(TextureId::ui_controls_button_down, -3, 0, 98, 34, 2, AlphaKeys(kPressPlateKeysA)),
    StatePlate(TextureId::ui_controls_button_over, -2, 0, 99, 34, 1, Keys<ChScaleX | ChAlpha>(kShortGlowKeysA)),
};
inline constexpr Look kButtonBaseLook = MakeLook(kButtonBaseRows, kButtonTimeline);

// The long button swaps the draw layers of its two state plates.
inline constexpr LookRow kLongButtonBaseRows[] = {
    ButtonLabel(240, 30).At(-3, 0),
    SpriteRow(TextureId::ui_controls_button_long).At(-6, 0).Size(323, 48).Track(StaticTrack()),
    StatePlate(TextureId::ui_controls_button_long_down, -4, -2, 265, 34, 1, AlphaKeys(kPressPlateKeysA)),
    StatePlate(TextureId::ui_controls_button_long_over, -4, -2, 265, 34, 2, Keys<ChScaleX | ChAlpha>(kLongGlowKeysA)),
};
inline constexpr Look kLongButtonBaseLook = MakeLook(kLongButtonBaseRows, kButtonTimeline);

// Table B: the lights peak while pressed.
inline constexpr float kWhiteLightKeys[] = {0, 0, 0.5f, 1, 1, 0};
inline constexpr float kGreenLightKeys[] = {0, 0.5f, 0.5f, 1, 1, 0.5f};
inline constexpr LookRow kButtonAnimRows[] = {
    SpriteRow(TextureId::Map_border).Named(L"Border").Size(155, 120).Layer(7).Track(StaticTrack()),
    SpriteRow(TextureId::Map_light_1)
        .Named(L"WhiteLight")
        .Size(162, 127)
        .Layer(5)
        .Alpha(0)
        .Track(AlphaKeys(kWhiteLightKeys)),
    SpriteRow(TextureId::Map_light_2)
        .Named(L"GreenLight")
        .Size(162, 127)
        .Layer(6)
        .Alpha(0.5f)
        .Track(AlphaKeys(kGreenLightKeys)),
};
inline constexpr Look kButtonAnimLook = MakeLook(kButtonAnimRows, kButtonTimeline);

// The arrow buttons differ only in the arrow's width; a negative width mirrors it.
constexpr LookRow WalpaperArrow(float width)
{
    return SpriteRow(TextureId::ui_controls_arrow).Size(width, 14).Layer(2).Track(StaticTrack());
}
inline constexpr LookRow kWalpaperLeftRows[] = {
    SpriteRow(TextureId::ui_controls_button).At(-6, 0).Size(166, 52).Track(StaticTrack()),
    StatePlate(TextureId::ui_controls_button_down, -3, 0, 98, 34, 2, AlphaKeys(kPressPlateKeysC)),
    StatePlate(TextureId::ui_controls_button_over, -2, 0, 99, 34, 1, Keys<ChScaleX | ChAlpha>(kGlowKeysC)),
    WalpaperArrow(20),
};
inline constexpr LookRow kWalpaperRightRows[] = {
    kWalpaperLeftRows[0],
    kWalpaperLeftRows[1],
    kWalpaperLeftRows[2],
    WalpaperArrow(-20),
};
inline constexpr Look kWalpaperLeftLook = MakeLook(kWalpaperLeftRows, kButtonTimeline);
inline constexpr Look kWalpaperRightLook = MakeLook(kWalpaperRightRows, kButtonTimeline);

// Table D: the skip plate brightens on hover, vanishes while pressed and rests at 0.7 after a
// hover-out, whatever it was built with.
inline constexpr float kSkipPlateKeys1[] = {0, 0.75f, 0.25f, 1, 0.5f, 0, 0.75f, 1, 1, 0.7f};
inline constexpr float kSkipPlateKeys2[] = {0, 0.7f, 0.25f, 1, 0.5f, 0, 0.75f, 1, 1, 0.7f};
inline constexpr LookRow kSkipButton1Rows[] = {
    SpriteRow(TextureId::ui_controls_skip_place).Size(52, 34).Alpha(0.75f).Track(AlphaKeys(kSkipPlateKeys1)),
    SpriteRow(TextureId::ui_controls_skip_arrow2).At(1.5f, 1).Size(12, 16).Layer(1).Track(StaticTrack()),
};
inline constexpr Look kSkipButton1Look = MakeLook(kSkipButton1Rows, kButtonTimeline);
inline constexpr LookRow kSkipButton2Rows[] = {
    SpriteRow(TextureId::ui_controls_skip_place).Size(52, 34).Alpha(0.7f).Track(AlphaKeys(kSkipPlateKeys2)),
    SpriteRow(TextureId::ui_controls_skip_arrow).At(1, 0.5f).Size(20, 16).Track(StaticTrack()),
};
inline constexpr Look kSkipButton2Look = MakeLook(kSkipButton2Rows, kButtonTimeline);

// Its windows play, but every key is the same.
inline constexpr float kInsetCloseKeys[] = {0, 1, 0.25f, 1, 0.5f, 1, 0.75f, 1, 1, 1};
inline constexpr LookRow kInsetCloseBtnRows[] = {
    SpriteRow(TextureId::Insets_References_closeBtn).Size(34, 34).Track(AlphaKeys(kInsetCloseKeys)),
};
inline constexpr Look kInsetCloseBtnLook = MakeLook(kInsetCloseBtnRows, kButtonTimeline);

// The heads-up buttons: a picture hit by its opaque pixels and a caption from the text table; no
// timeline, so their looks start nothing.
constexpr LookRow HeadsUpLabel(const char* font, const wchar_t* key, float x, float y, float w, float h)
{
    return LabelRow(font).Key(key).Box(w, h).Align(2, 0).At(x, y);
}
inline constexpr LookRow kMenuButtonRows[] = {
    SpriteRow(TextureId::ui_gamewindow_button_menu).Size(138, 42),
    HeadsUpLabel("fonts/MenuLabel.bin", L"UI.Menu", 2, 11, 100, 33),
};
inline constexpr Look kMenuButtonLook = MakeLook(kMenuButtonRows);
inline constexpr LookRow kMapButtonRows[] = {
    SpriteRow(TextureId::ui_gamewindow_map).Size(126, 62),
    HeadsUpLabel("fonts/MapLabel.bin", L"UI.Map", -2, 23, 80, 25),
};
inline constexpr Look kMapButtonLook = MakeLook(kMapButtonRows);
inline constexpr LookRow kJournalButtonRows[] = {
    SpriteRow(TextureId::ui_gamewindow_journal).Size(128, 104),
    HeadsUpLabel("fonts/JournalLabel.bin", L"UI.Journal", 23, 13.75f, 100, 25),
};
inline constexpr Look kJournalButtonLook = MakeLook(kJournalButtonRows);

} // namespace Anims
