#pragma once
// Looks of the mini-game frame (the buttons along the puzzle's top edge, the strip behind them and
// the three dimmed spots over the buttons, the left one being the skip recharge bar) and of the
// puzzle layouts that hold it.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

class CButtonBase;
class CLongButtonBase;
class CEmptyPlace;
class Cminigamespanel;
class CMinigamesAnim;

// The pressed-button picture at the pressed look's size, tinted light grey, 2 pixels left of its
// button.
constexpr LookRow SpotRow(const wchar_t* name, float x, float alpha)
{
    return SpriteRow(TextureId::ui_controls_button_down)
        .Color(0xFFE0E0E0)
        .Named(name)
        .At(x, -342)
        .Size(98, 34)
        .Alpha(alpha)
        .Layer(52);
}

inline constexpr LookRow kMinigamesAnimRows[] = {
    ObjectRow(&ChildOf<CButtonBase>).Named(L"SkipButton").At(-186, -342).Layer(50),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"ExitButton").At(186, -342).Layer(50),
    ObjectRow(&ChildOf<CButtonBase>).Named(L"ResetButton").At(0, -342).Layer(50),
    ObjectRow(&ChildOf<CEmptyPlace>).Named(L"Minigame"),
    ObjectRow(&ChildOf<Cminigamespanel>).Named(L"minigamespanel").At(0, -347).Layer(49),
    ObjectRow(&ChildOf<CLongButtonBase>).Named(L"WinExitButton").At(0, -342).Alpha(0).Layer(50),
    SpotRow(L"SkipSpot", -188, 1),
    SpotRow(L"ResetSpot", -2, 0),
    SpotRow(L"ExitSpot", 184, 0),
};
inline constexpr Look kMinigamesAnimLook = MakeLook(kMinigamesAnimRows);

// Every puzzle layout builds the frame first, above the board's base layer.
inline constexpr LookRow kPuzzleFrameRow = ObjectRow(&ChildOf<CMinigamesAnim>).Named(L"MinigamesAnim").Layer(800);
inline constexpr LookRow kPuzzleFrameRows[] = {kPuzzleFrameRow};
inline constexpr Look kPuzzleLayoutLook = MakeLook(kPuzzleFrameRows);

} // namespace Anims
