#pragma once
// The radio puzzle's layout (the frame, the radio, three wheels, the green screen, the overlay and
// the wheel signs) and its wheel, which turns about a point 4 pixels below its picture's centre.
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

class CMinigamesAnim;
class CRadioWheel;

inline constexpr LookRow kRadioWheelRows[] = {
    SpriteRow(TextureId::Minigames_CryptographicSequenser_wheel).At(0, -4).Size(50, 56),
};
inline constexpr Look kRadioWheelLook = MakeLook(kRadioWheelRows);

constexpr LookRow RadioWheelRow(const wchar_t* name, float x, float y)
{
    return ObjectRow(&ChildOf<CRadioWheel>).Named(name).At(x, y).Layer(805).InMap(0);
}

// The right wheel is built first; the core's wheel 0 is the left one.
inline constexpr LookRow kRadioLayoutRows[] = {
    ObjectRow(&ChildOf<CMinigamesAnim>).Named(L"MinigamesAnim").Layer(800),
    SpriteRow(TextureId::Minigames_CryptographicSequenser_radio).At(-1, -5).Size(668, 494).Layer(801),
    RadioWheelRow(L"rightWheel", 149, 140),
    RadioWheelRow(L"leftWheel", -138, 139),
    RadioWheelRow(L"middleWheel", 7, 139),
    SpriteRow(TextureId::Minigames_CryptographicSequenser_greenBack).At(10, -81).Size(278, 276).Layer(799),
    SpriteRow(TextureId::Minigames_CryptographicSequenser_cryptoBack).At(0, -5).Size(710, 534).Layer(807),
    SpriteRow(TextureId::Minigames_CryptographicSequenser_wheelSign1).At(148, 138).Size(42, 42).Layer(806),
    SpriteRow(TextureId::Minigames_CryptographicSequenser_wheelSign2).At(-139, 138).Size(42, 42).Layer(806),
    SpriteRow(TextureId::Minigames_CryptographicSequenser_wheelSign3).At(6, 138).Size(42, 42).Layer(807),
};
inline constexpr Look kRadioLayoutLook = MakeLook(kRadioLayoutRows);

} // namespace Anims
