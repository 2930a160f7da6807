#pragma once
// The radio puzzle's wheel, which turns about a point 4 pixels below its picture's centre; the hat,
// the fishing rod, which turns about a point near its lower end, and the aiming cross.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

inline constexpr LookRow kRadioWheelRows[] = {
    SpriteRow(TextureId::Minigames_CryptographicSequenser_wheel).At(0, -4).Size(50, 56),
};
inline constexpr Look kRadioWheelLook = MakeLook(kRadioWheelRows);

inline constexpr LookRow kHatRows[] = {
    SpriteRow(TextureId::Minigames_HatFishing_hat).Size(84, 56),
};
inline constexpr Look kHatLook = MakeLook(kHatRows);

// The tip lies 459 pixels above the origin, which is 11 pixels above the picture's bottom edge.
inline constexpr LookRow kHatFishingRodRows[] = {
    SpriteRow(TextureId::Minigames_HatFishing_hatfishingrod).At(0, -224).Size(40, 470),
};
inline constexpr Look kHatFishingRodLook = MakeLook(kHatFishingRodRows);

inline constexpr LookRow kCrossRows[] = {
    SpriteRow(TextureId::Minigames_HatFishing_crosstarget).Size(106, 106),
};
inline constexpr Look kCrossLook = MakeLook(kCrossRows);

} // namespace Anims
