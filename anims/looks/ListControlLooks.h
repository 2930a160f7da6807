#pragma once
// Looks of the list box, the text box and the sliders. A slider's knob track is its travel: the
// slider reads the knob at timeline positions 1 and 0.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

class CCursorSlider;
class CCursorTextBox;
class CListBoxItemControl;
class CSliderVertical;

inline constexpr float kSliderVerticalKeys[] = {0, 0, -74, 1, 0, 74};
inline constexpr LookRow kSliderVerticalRows[] = {
    ObjectRow(&ChildOf<CCursorSlider>).Named(L"Cursor").At(0, -74).Layer(1).Track(XYKeys(kSliderVerticalKeys)),
    SpriteRow(TextureId::ui_controls_profils_reyka).Size(32, 162).Track(StaticTrack()),
};
inline constexpr Look kSliderVerticalLook = MakeLook(kSliderVerticalRows, Timeline(1, 0, kWaits));

inline constexpr float kSliderHorizontalKeys[] = {0, -150, 0, 1, 150, 0};
inline constexpr LookRow kSliderHorizontalRows[] = {
    ObjectRow(&ChildOf<CCursorSlider>).Named(L"Cursor").At(-150, 0).Layer(1).Track(XYKeys(kSliderHorizontalKeys)),
    SpriteRow(TextureId::ui_controls_reyka).At(0, 1).Size(319, 34).Track(StaticTrack()),
};
inline constexpr Look kSliderHorizontalLook = MakeLook(kSliderHorizontalRows, Timeline(1, 0, kWaits));

// Four rows, top first, each in the row list as soon as it is added.
constexpr LookRow ListRow(const wchar_t* name, float y)
{
    return ObjectRow(&ChildOf<CListBoxItemControl>).Named(name).At(0, y).InList(0).Track(StaticTrack());
}
inline constexpr LookRow kListBoxRows[] = {
    ObjectRow(&ChildOf<CSliderVertical>).Named(L"Scroll").At(153, -52).Track(StaticTrack()),
    ListRow(L"Item1", -118),
    ListRow(L"Item2", -77),
    ListRow(L"Item3", -36),
    ListRow(L"Item4", 4),
};
inline constexpr Look kListBoxLook = MakeLook(kListBoxRows, TimelineFull(1, 1, 0, 1, 10, kWaits));

inline constexpr LookRow kTextBoxRows[] = {
    LabelRow("fonts/Kapitolina.bin").Text(L"Text Label").Box(250, 27).Align(2, 0).Named(L"Edit"),
    ObjectRow(&ChildOf<CCursorTextBox>).Named(L"Cursor"),
};
inline constexpr Look kTextBoxLook = MakeLook(kTextBoxRows);

} // namespace Anims
