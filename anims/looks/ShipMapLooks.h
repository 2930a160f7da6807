/*
 * Builds, at compile time, the constant row tables that describe the ship map. The helpers in
 * shipmap return rows with their size, layer and map already set; the macro stamps out one
 * three-row look per room button, and the chapter tables place the buttons, arrows and background.
 * MakeLook then turns each table into the look that other code uses. A room thus has two
 * independent entries: its button's look, and its place in a chapter, which names a class and a
 * location but not that look. Draw order comes from the layers, so arrows can be listed after the
 * rooms and still lie beneath them.
 */
#pragma once
// Looks of the ship map: the room buttons (a lit frame over the room's picture, open and closed)
// and the seven chapter maps (the background, the chapter's room buttons, decorative arrows).
#include "anims/registry/Look.h"
#include "anims/registry/TextureTable.h"

namespace Anims {

// The tables name these classes just as template arguments of ChildOf, so declarations are enough
// here. A class must be declared above before a chapter can use it.
class Cback;
class CButtonAnim;
class CAftWellDeck;
class CBoatDeck;
class CBoilerRoom;
class CCargoHold;
class CCompassPlatform;
class CControlRoom;
class CFirstClassBaggage;
// Chapter 6 has its own class and location name for this room and for the galley; the macro list
// below holds no look for either of the two.
class CFirstClassBaggage6;
class CFirstClassGalley;
class CFirstClassGalley6;
class CFirstClassLounge;
class CFirstClassParlorSuite;
class CFirstClassStaircase;
// The class is spelled with a small d in "deck", while the location name and the button look use
// "WellDeck". The location string is what the button is filed under, so keep the two spellings
// apart.
class CForecastleWelldeck;
class CMailRoom;
class CPoopDeck;
class CProfessorsRoom;
class CPursersOffice;
class CReadingAndWritingRoom;
class CReciprocatingEngineRoom;
class CShipsHospital;
class CSmokeRoom;
class CSteambaths;
class CThirdClassCabin;
class CThirdClassGeneralRoom;
class CTurbineEngineRoom;
class CVerandah;
class CWheelhouseBridge;
class CWirelessRoom;

namespace shipmap {

// The room pictures are 160 x 120 and drawn at 140 x 105.
constexpr float kPictureWidth = 140;
// Both sides shrink by the same factor, 140 / 160 = 105 / 120 = 0.875, so change them together or
// the pictures are stretched.
constexpr float kPictureHeight = 105;

// The row sets no position, so the open and closed pictures of a room get the same place and size
// and cover each other exactly.
constexpr LookRow Picture(TextureId id, const wchar_t* name)
{
    return SpriteRow(id).Named(name).Size(kPictureWidth, kPictureHeight);
}

// A room button on a chapter map: named and filed under its location name.
template <class T>
constexpr LookRow Room(const wchar_t* location, float x, float y, float angle, std::int32_t layer)
{
    // The class travels as a template argument, which leaves an address in the row and keeps the
    // table constant. The position comes from the chapter's table, so one class can stand in
    // several chapters at different places. Angles are in radians, and a larger y lies lower on
    // the map.
    return ObjectRow(&ChildOf<T>).Named(location).At(x, y).Angle(angle).Layer(layer).InMap();
}

// Anonymous arrows; a negative width mirrors left to right, a negative height top to bottom.
constexpr LookRow Arrow(float x, float y, float angle, float width = 82, float height = 84)
{
    // Layer 1 keeps arrows under the room buttons, which use 2 or 3. A call chained to the result
    // replaces what is set here, as the .Layer(0) in chapter 5 does.
    return SpriteRow(TextureId::Map_arrow).At(x, y).Size(width, height).Angle(angle).Layer(1);
}
// Width comes before height, so a top to bottom mirror must repeat the normal width: chapter 4
// passes 171, -113. Keep the magnitudes when changing a sign, or the arrow is resized as well.
constexpr LookRow LongArrow(float x, float y, float angle, float width = 171, float height = 113)
{
    return SpriteRow(TextureId::Map_arrow_long).At(x, y).Size(width, height).Angle(angle).Layer(1);
}

// The seven chapter tables all start with this same row, and nothing in it tells which chapter it
// serves. It is not put in the rooms' map.
constexpr LookRow Back() { return ObjectRow(&ChildOf<Cback>).Named(L"back"); }

} // namespace shipmap

// The frame with its lights first, then "On", then "Off" over it.
#define QUENLITH_MAP_ROOM_LOOK(Name) \
    inline constexpr LookRow kMapRoom_##Name##Rows[] = { \
        ObjectRow(&ChildOf<CButtonAnim>).Named(L"ButtonAnim"), \
        shipmap::Picture(TextureId::Map_MapButtons_##Name##_on, L"On"), \
        shipmap::Picture(TextureId::Map_MapButtons_##Name##_off, L"Off"), \
    }; \
    inline constexpr Look kMapRoom_##Name##Look = MakeLook(kMapRoom_##Name##Rows);
// The argument is pasted into the texture names and the constants' names: AftWellDeck needs
// Map_MapButtons_AftWellDeck_on and _off in the texture table and yields kMapRoom_AftWellDeckLook.
// A name without both textures fails to compile.
QUENLITH_MAP_ROOM_LOOK(AftWellDeck)
QUENLITH_MAP_ROOM_LOOK(BoatDeck)
QUENLITH_MAP_ROOM_LOOK(BoilerRoom)
QUENLITH_MAP_ROOM_LOOK(CargoHold)
QUENLITH_MAP_ROOM_LOOK(CompassPlatform)
QUENLITH_MAP_ROOM_LOOK(ControlRoom)
QUENLITH_MAP_ROOM_LOOK(FirstClassBaggage)
QUENLITH_MAP_ROOM_LOOK(FirstClassGalley)
QUENLITH_MAP_ROOM_LOOK(FirstClassLounge)
QUENLITH_MAP_ROOM_LOOK(FirstClassParlorSuite)
QUENLITH_MAP_ROOM_LOOK(FirstClassStaircase)
QUENLITH_MAP_ROOM_LOOK(ForecastleWellDeck)
QUENLITH_MAP_ROOM_LOOK(MailRoom)
QUENLITH_MAP_ROOM_LOOK(PoopDeck)
QUENLITH_MAP_ROOM_LOOK(ProfessorsRoom)
QUENLITH_MAP_ROOM_LOOK(PursersOffice)
QUENLITH_MAP_ROOM_LOOK(ReadingAndWritingRoom)
QUENLITH_MAP_ROOM_LOOK(ReciprocatingEngineRoom)
QUENLITH_MAP_ROOM_LOOK(ShipsHospital)
QUENLITH_MAP_ROOM_LOOK(SmokeRoom)
QUENLITH_MAP_ROOM_LOOK(Steambaths)
QUENLITH_MAP_ROOM_LOOK(ThirdClassCabin)
QUENLITH_MAP_ROOM_LOOK(ThirdClassGeneralRoom)
QUENLITH_MAP_ROOM_LOOK(TurbineEngineRoom)
QUENLITH_MAP_ROOM_LOOK(Verandah)
QUENLITH_MAP_ROOM_LOOK(WheelhouseBridge)
QUENLITH_MAP_ROOM_LOOK(WirelessRoom)
#undef QUENLITH_MAP_ROOM_LOOK

inline constexpr LookRow kchapter0Rows[] = {
    shipmap::Back(),
    shipmap::Room<CProfessorsRoom>(L"ProfessorsRoom", -76, 95, 0.0624f, 2),
    shipmap::Arrow(-27, 26, -1.6988f),
};
// Layers matter even on this small map. Before tilting, a 140 x 105 button at (-76, 95) spans x
// -146 to -6 and y 42.5 to 147.5, while the arrow at (-27, 26) spans x -68 to 14 and y -16 to 68.
// They overlap, and the button on layer 2 covers the arrow on layer 1.
inline constexpr Look kchapter0Look = MakeLook(kchapter0Rows);

// CargoHold returns in chapter 4 under the same class and location name but at another place.
// Moving it here leaves that map alone, whereas a change to the class reaches both.
inline constexpr LookRow kchapter1Rows[] = {
    shipmap::Back(),
    shipmap::Room<CBoilerRoom>(L"BoilerRoom", 87, 149, 0.05f, 2),
    shipmap::Room<CControlRoom>(L"ControlRoom", -220, -88, 0.0984f, 2),
    shipmap::Room<CTurbineEngineRoom>(L"TurbineEngineRoom", -159, 164, -0.037f, 2),
    shipmap::Room<CCargoHold>(L"CargoHold", 185, -88, 0.0493f, 2),
    shipmap::Room<CReciprocatingEngineRoom>(L"ReciprocatingEngineRoom", -13, -83, -0.037f, 2),
    shipmap::Arrow(-66, 30, -2.4842f),
    shipmap::Arrow(-190, 38, 1.3333f),
    shipmap::Arrow(13, 38, 2.5094f, -82),
    shipmap::Arrow(86, -86, 3.1163f),
    shipmap::Arrow(37, 33, 1.1638f),
};
inline constexpr Look kchapter1Look = MakeLook(kchapter1Rows);

// The third and fifth long arrows pass -171, so they are mirrored left to right at their normal
// size.
inline constexpr LookRow kchapter2Rows[] = {
    shipmap::Back(),
    shipmap::Room<CShipsHospital>(L"ShipsHospital", 84, -59, 0.029f, 2),
    shipmap::Room<CThirdClassGeneralRoom>(L"ThirdClassGeneralRoom", -79, -50, 0.0493f, 2),
    shipmap::Room<CThirdClassCabin>(L"ThirdClassCabin", -103, 87, 0.064f, 2),
    shipmap::Room<CAftWellDeck>(L"AftWellDeck", -187, 216, 0.1617f, 2),
    shipmap::Room<CPoopDeck>(L"PoopDeck", -263, -133, -0.1959f, 2),
    shipmap::Arrow(2, -54, 3.0864f),
    shipmap::LongArrow(-91, 18, 1.7442f),
    shipmap::LongArrow(-145, 152, -0.9936f, -171),
    shipmap::LongArrow(-225, 42, -1.7852f),
    shipmap::LongArrow(-90, -96, -2.9315f, -171),
};
inline constexpr Look kchapter2Look = MakeLook(kchapter2Rows);

// Verandah, PursersOffice and WheelhouseBridge also stand on later maps, under the same location
// names. Within one chapter's table a location name occurs once.
inline constexpr LookRow kchapter3Rows[] = {
    shipmap::Back(),
    shipmap::Room<CVerandah>(L"Verandah", -304, 82, -0.2578f, 2),
    shipmap::Room<CPursersOffice>(L"PursersOffice", 135, -109, 0.0648f, 2),
    shipmap::Room<CFirstClassStaircase>(L"FirstClassStaircase", -222, -125, -0.1498f, 2),
    shipmap::Room<CWheelhouseBridge>(L"WheelhouseBridge", 304, 59, 0.2723f, 2),
    shipmap::Room<CFirstClassLounge>(L"FirstClassLounge", -23, 78, -0.0643f, 2),
    shipmap::LongArrow(-84, -14, -0.4104f),
    shipmap::Arrow(-44, -117, 0.0448f, -82),
    shipmap::Arrow(41, -33, -2.8051f, -82),
    shipmap::Arrow(140, 68, 3.0836f),
    shipmap::Arrow(-164, 80, 3.1274f),
};
// An angle near 3.14, as in the last two arrows, is about half a turn, so they point opposite to
// the picture's own direction.
inline constexpr Look kchapter3Look = MakeLook(kchapter3Rows);

// The long arrow lies mirrored top to bottom.
inline constexpr LookRow kchapter4Rows[] = {
    shipmap::Back(),
    shipmap::Room<CForecastleWelldeck>(L"ForecastleWellDeck", 135, 174, 0.0301f, 3),
    shipmap::Room<CCompassPlatform>(L"CompassPlatform", -153, -83, 0.1415f, 3),
    shipmap::Room<CMailRoom>(L"MailRoom", 113, -85, 0.057f, 3),
    shipmap::Room<CFirstClassBaggage>(L"FirstClassBaggage", 319, -95, 0.0123f, 3),
    shipmap::Room<CCargoHold>(L"CargoHold", 20, 41, 0.0115f, 3),
    shipmap::Arrow(-9, 46, -2.413f),
    shipmap::LongArrow(182, 46, 0.3777f, 171, -113),
    shipmap::Arrow(-20, -84, -0.0075f),
    shipmap::Arrow(216, -90, -0.0485f),
    shipmap::Arrow(78, 108, 0.8579f),
};
// The rooms of this chapter lie on layer 3 instead of 2. No row here uses 2, so the order against
// the arrows on 1 is the same as in the earlier chapters.
inline constexpr Look kchapter4Look = MakeLook(kchapter4Rows);

// The fifth arrow lies under the room buttons' layer, at 0.
inline constexpr LookRow kchapter5Rows[] = {
    shipmap::Back(),
    shipmap::Room<CSteambaths>(L"Steambaths", 184, 124, 0.0617f, 2),
    shipmap::Room<CPursersOffice>(L"PursersOffice", -8, -127, 0.1156f, 2),
    shipmap::Room<CFirstClassGalley>(L"FirstClassGalley", -89, 120, -0.0862f, 2),
    shipmap::Room<CVerandah>(L"Verandah", -336, 39, 0.0606f, 2),
    shipmap::Room<CReadingAndWritingRoom>(L"ReadingAndWritingRoom", -253, -133, -0.0247f, 2),
    shipmap::Room<CFirstClassParlorSuite>(L"FirstClassParlorSuite", 165, -61, 0.061f, 2),
    shipmap::Arrow(88, -2, 0.9178f, -82),
    shipmap::Arrow(-48, -4, -1.2539f, -82),
    shipmap::Arrow(-212, 80, -2.8247f),
    shipmap::Arrow(-294, -47, -1.1212f),
    shipmap::Arrow(-44, -97, 0.1706f).Layer(0),
    shipmap::LongArrow(174, 32, 1.4685f),
};
// The arrow moved to layer 0 still shares space with a button: it spans x -85 to -3, and
// PursersOffice, centred at x -8, begins at -78. It also lies under the other arrows, which stay
// on 1.
inline constexpr Look kchapter5Look = MakeLook(kchapter5Rows);

// FirstClassGalley6 lies on layer 2, under the other nine rooms on 3 but still above the arrows.
// Its location name, like that of FirstClassBaggage6, carries the 6 and so differs from the one
// used in the earlier chapters.
inline constexpr LookRow kchapter6Rows[] = {
    shipmap::Back(),
    shipmap::Room<CTurbineEngineRoom>(L"TurbineEngineRoom", -339, 74, -0.05f, 3),
    shipmap::Room<CShipsHospital>(L"ShipsHospital", 362, 70, -0.2638f, 3),
    shipmap::Room<CFirstClassBaggage6>(L"FirstClassBaggage6", 107, 33, 0, 3),
    shipmap::Room<CWheelhouseBridge>(L"WheelhouseBridge", 346, -138, 0.1199f, 3),
    shipmap::Room<CPursersOffice>(L"PursersOffice", -108, -133, 0.0739f, 3),
    shipmap::Room<CWirelessRoom>(L"WirelessRoom", 252, 210, 0.1333f, 3),
    shipmap::Room<CSmokeRoom>(L"SmokeRoom", 105, -132, -0.0617f, 3),
    shipmap::Room<CFirstClassGalley6>(L"FirstClassGalley6", -258, 197, -0.2633f, 2),
    shipmap::Room<CBoatDeck>(L"BoatDeck", -331, -124, -0.1999f, 3),
    shipmap::Room<CProfessorsRoom>(L"ProfessorsRoom", -34, 172, -0.0738f, 3),
    shipmap::Arrow(12, 72, -0.0057f),
    shipmap::Arrow(234, 52, -2.9975f),
    shipmap::Arrow(226, -52, -0.621f),
    shipmap::Arrow(119, -136, -0.011f, -82),
    shipmap::Arrow(72, 38, 0.7612f),
    shipmap::Arrow(178, 39, 1.1649f, -82),
    shipmap::LongArrow(-76, 32, -0.7363f, -171),
    shipmap::Arrow(-294, 36, -1.7944f),
    shipmap::Arrow(-182, 24, 0.7837f),
    shipmap::LongArrow(-186, 123, -2.8307f),
};
// As in the other chapters, the room rows alone call InMap, so the background and the arrows never
// appear among the buttons filed by location.
inline constexpr Look kchapter6Look = MakeLook(kchapter6Rows);

} // namespace Anims
