#pragma once
// Looks of the check box and of a list row: their states play fixed windows of their timelines.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Table E: 0-0.2 enabled, 0.4-0.6 disabled while unchecked (plate out, lock in), 0.8-1 disabled
// while checked (lock shown at once, plate out over it). The mark's visibility shows the flag.
inline constexpr float kCheckMarkKeys[] = {0, 1, 0.2f, 1, 0.4f, 0, 1, 0};
inline constexpr float kCheckPlateKeys[] = {0, 1, 0.4f, 1, 0.6f, 0, 0.8f, 1, 1, 0};
inline constexpr float kCheckLockKeys[] = {0, 0, 0.4f, 0, 0.6f, 1, 0.8f, 1, 1, 1};
inline constexpr LookRow kCheckBoxRows[] = {
    SpriteRow(TextureId::ui_controls_chek_on).Named(L"Check").Size(20, 20).Layer(2).Track(AlphaKeys(kCheckMarkKeys)),
    SpriteRow(TextureId::ui_controls_chek_off).Size(20, 20).Layer(1).Track(AlphaKeys(kCheckPlateKeys)),
    SpriteRow(TextureId::ui_controls_chek_lock).Size(20, 20).Alpha(0).Track(AlphaKeys(kCheckLockKeys)),
};
inline constexpr Look kCheckBoxLook = MakeLook(kCheckBoxRows, Timeline(1, 0, kWaits));

// Table F on a 0.2 s timeline: selecting plays 0-0.1 (text brightens, bar fades in), deselecting
// 0.1-0.2.
inline constexpr float kRowTextKeys[] = {0, 0.5f, 0.5f, 1, 1, 0.5f};
inline constexpr float kRowBarKeys[] = {0, 0, 0.5f, 1, 1, 0};
inline constexpr LookRow kListBoxItemRows[] = {
    LabelRow("fonts/Kapitolina.bin")
        .Text(L"Text Label")
        .Box(260, 30)
        .Align(2, 0)
        .Named(L"ItemText")
        .Layer(1)
        .Alpha(0.5f)
        .Track(AlphaKeys(kRowTextKeys)),
    SpriteRow(TextureId::ui_controls_profils_bg).Size(256, 40).Alpha(0).Track(AlphaKeys(kRowBarKeys)),
};
inline constexpr Look kListBoxItemLook = MakeLook(kListBoxItemRows, Timeline(0.2f, 0, kWaits));

} // namespace Anims
