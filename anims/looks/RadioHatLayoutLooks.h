#pragma once
// The radio layout (the frame, the radio, three wheels, the green screen, the overlay and the wheel
// signs) and the hat-fishing layout (the hat above the frame, the rod above the hat, an unseen anchor).
#include "anims/looks/MinigameFrameLooks.h"
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

class CRadioWheel;
class CHat;
class Chatfishingrod;
class CPlace;

constexpr LookRow RadioWheelRow(const wchar_t* name, float x, float y)
{
    return ObjectRow(&ChildOf<CRadioWheel>).Named(name).At(x, y).Layer(805).InMap(0);
}

// The right wheel is built first; the core's wheel 0 is the left one.
inline constexpr LookRow kRadioLayoutRows[] = {
    kPuzzleFrameRow,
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

inline constexpr LookRow kHatFishingLayoutRows[] = {
    ObjectRow(&ChildOf<CHat>).Named(L"Hat").At(25, -180).Layer(801).InMap(0),
    kPuzzleFrameRow,
    ObjectRow(&ChildOf<Chatfishingrod>).Named(L"hatfishingrod").At(0, 372).Layer(802).InMap(0),
    ObjectRow(&ChildOf<CPlace>).Named(L"Place").At(0, -56).Size(20, 7.9f).Alpha(0).Layer(0).InMap(0),
};
inline constexpr Look kHatFishingLayoutLook = MakeLook(kHatFishingLayoutRows);

} // namespace Anims
