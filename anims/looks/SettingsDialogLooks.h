#pragma once
// Looks of the options dialog and of the in-game menu: three volume sliders, four check boxes,
// their captions and the buttons over one background. The row order is the holder-member order
// that the screens deriving from these layouts read; it is not the order on screen.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// These looks hold object rows: they are assembled directly (see ParticleHolderLooks.h).

class CButtonBase;
class CLongButtonBase;
class CCheckBoxControl;
class CSliderHorizontal;

// A volume caption, centred a little above its slider; a check-box caption, left of the box's right.
constexpr LookRow VolumeCaption(const wchar_t* key, float x, float y)
{
    return LabelRow("fonts/gold.bin").Key(key).Box(250, 27).Align(2, 0).At(x, y);
}
constexpr LookRow CheckCaption(const wchar_t* key, float y)
{
    return LabelRow("fonts/gold.bin").Key(key).Box(200, 27).Align(0, 0).At(50, y);
}
// The background is a whole-texture entry: it has no size of its own to draw at.
constexpr LookRow MenuBackground() { return SpriteRow(TextureId::ui_mainmenu_menu_win_bg).Size(452, 534); }

inline constexpr LookRow kOptionsScreenRows[] = {
    ObjectRow(&ChildOf<CSliderHorizontal>).Named(L"SoundVolume").At(0, -110).Layer(1).Track(StaticTrack()),
    ObjectRow(&ChildOf<CSliderHorizontal>).Named(L"AmbientVolume").At(0, -50).Layer(1).Track(StaticTrack()),
    ObjectRow(&ChildOf<CSliderHorizontal>).Named(L"MusicVolume").At(0, -170).Layer(1).Track(StaticTrack()),
    ObjectRow(&ChildOf<CCheckBoxControl>).Named(L"ShowTutorial").At(-70, 45).Layer(1).Track(StaticTrack()),
    ObjectRow(&ChildOf<CCheckBoxControl>).Named(L"CustomCursor").At(-70, 75).Layer(1).Track(StaticTrack()),
    ObjectRow(&ChildOf<CCheckBoxControl>).Named(L"WideScreen").At(-70, 15).Layer(1).Track(StaticTrack()),
    ObjectRow(&ChildOf<CCheckBoxControl>).Named(L"FullScreen").At(-70, -15).Layer(1).Track(StaticTrack()),
    VolumeCaption(L"UI.SoundFXVolume", 10, -132).Layer(1).Track(StaticTrack()),
    VolumeCaption(L"UI.MusicVolume", 10, -195).Layer(1).Track(StaticTrack()),
    VolumeCaption(L"UI.AmbientVolume", 10, -72).Layer(1).Track(StaticTrack()),
    CheckCaption(L"UI.Fullscreen", -15).Layer(1).Track(StaticTrack()),
    CheckCaption(L"UI.ScreenRatio", 17).Layer(1).Track(StaticTrack()),
    CheckCaption(L"UI.ShowTutorials", 47).Layer(1).Track(StaticTrack()),
    CheckCaption(L"UI.CustomCursor", 77).Layer(1).Track(StaticTrack()),
    MenuBackground().Track(StaticTrack()),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"CreditsButton").At(86, 172).Track(StaticTrack()),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"OkButton").At(-76, 172).Layer(1).Track(StaticTrack()),
};
inline constexpr Look kOptionsScreenLook{kOptionsScreenRows, sizeof kOptionsScreenRows / sizeof(LookRow),
                                         Timeline(1, 0, kWaits)};

inline constexpr LookRow kMenuScreenRows[] = {
    MenuBackground(),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"HelpButton").At(82, 175).Layer(1),
    ObjectRow(&ChildOf<CSliderHorizontal>).Named(L"SoundVolume").At(0, -125).Layer(1),
    ObjectRow(&ChildOf<CSliderHorizontal>).Named(L"MusicVolume").At(0, -180).Layer(1),
    ObjectRow(&ChildOf<CSliderHorizontal>).Named(L"AmbientVolume").At(0, -70).Layer(1),
    ObjectRow(&ChildOf<CCheckBoxControl>).Named(L"FullScreen").At(-70, -20).Layer(1),
    ObjectRow(&ChildOf<CCheckBoxControl>).Named(L"WideScreen").At(-70, 10).Layer(1),
    ObjectRow(&ChildOf<CCheckBoxControl>).Named(L"ShowTutorial").At(-70, 40).Layer(1),
    ObjectRow(&ChildOf<CCheckBoxControl>).Named(L"CustomCursor").At(-70, 70).Layer(1),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"ResumeButton").At(-85, 175).Layer(2),
    VolumeCaption(L"UI.SoundFXVolume", 6, -146),
    VolumeCaption(L"UI.MusicVolume", 6, -200),
    VolumeCaption(L"UI.AmbientVolume", 5, -91),
    CheckCaption(L"UI.Fullscreen", -20),
    CheckCaption(L"UI.ScreenRatio", 12),
    CheckCaption(L"UI.ShowTutorials", 42),
    CheckCaption(L"UI.CustomCursor", 72),
    ObjectRow(&ChildOf<CLongButtonBase>).Named(L"ExitButton").At(0, 120),
};
inline constexpr Look kMenuScreenLook{kMenuScreenRows, sizeof kMenuScreenRows / sizeof(LookRow), Tail{}};

} // namespace Anims
