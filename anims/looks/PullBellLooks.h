#pragma once
// The pull bell's label: rests tilted until its owner plays it, then rises and rocks once.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// Time, x, y, angle.
inline constexpr float kPullBellKeys[] = {
    0, 104, -317, -0.02617994f, 0.1f, 104, -317.5f, -0.02181662f, 1, 104, -322, 0.01745329f,
};
inline constexpr LookRow kPO_BellRows[] = {
    LabelRow("fonts/ButtonFont.bin")
        .Key(L"Texts.PullBell")
        .Align(2, 0)
        .Box(170, 20)
        .At(104, -317)
        .Angle(-0.02617994f)
        .Track(Keys<ChX | ChY | ChAngle>(kPullBellKeys)),
};
inline constexpr Look kPO_BellLook = MakeLook(kPO_BellRows, Timeline(1, 0, kWaits));

} // namespace Anims
