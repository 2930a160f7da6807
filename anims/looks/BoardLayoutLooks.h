#pragma once
// The layouts that build a board after the frame: the tube lock's and the wine puzzle's.
#include "anims/looks/MinigameFrameLooks.h"

namespace Anims {

class CTubePuzzleAnim;
class CWineGame;

inline constexpr LookRow kTubePuzzleLayoutRows[] = {
    kPuzzleFrameRow,
    ObjectRow(&ChildOf<CTubePuzzleAnim>).Named(L"TubePuzzleAnim").At(-254, 0).Layer(802).InMap(0),
};
inline constexpr Look kTubePuzzleLayoutLook = MakeLook(kTubePuzzleLayoutRows);

inline constexpr LookRow kWineLayoutRows[] = {
    kPuzzleFrameRow,
    ObjectRow(&ChildOf<CWineGame>).Named(L"WineGame").Layer(802).InMap(0),
};
inline constexpr Look kWineLayoutLook = MakeLook(kWineLayoutRows);

} // namespace Anims
