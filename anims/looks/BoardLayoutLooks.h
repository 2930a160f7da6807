#pragma once
// The layouts that build a board after the frame: the tube lock's and the wine puzzle's.
#include "anims/registry/Look.h"

namespace Anims {

class CMinigamesAnim;
class CTubePuzzleAnim;
class CWineGame;

// The frame first, as every puzzle layout builds it.
inline constexpr LookRow kBoardLayoutFrameRow = ObjectRow(&ChildOf<CMinigamesAnim>).Named(L"MinigamesAnim").Layer(800);

inline constexpr LookRow kTubePuzzleLayoutRows[] = {
    kBoardLayoutFrameRow,
    ObjectRow(&ChildOf<CTubePuzzleAnim>).Named(L"TubePuzzleAnim").At(-254, 0).Layer(802).InMap(0),
};
inline constexpr Look kTubePuzzleLayoutLook = MakeLook(kTubePuzzleLayoutRows);

inline constexpr LookRow kWineLayoutRows[] = {
    kBoardLayoutFrameRow,
    ObjectRow(&ChildOf<CWineGame>).Named(L"WineGame").Layer(802).InMap(0),
};
inline constexpr Look kWineLayoutLook = MakeLook(kWineLayoutRows);

} // namespace Anims
