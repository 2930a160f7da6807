#pragma once
// Sounds more than one board plays, each once and at full volume.
#include "core2/SoundByName.h"

namespace Minigames {

inline constexpr char kChargedSound[] = "Hint is fully charged";
inline constexpr char kCoinPickSound[] = "minigames\\coin_move_2";
inline constexpr char kCoinLandSound[] = "minigames\\Coin_move";

inline void PlayOnce(const char* sound) { Core::PlaySoundByName(sound, false, 0.0f); }

} // namespace Minigames
