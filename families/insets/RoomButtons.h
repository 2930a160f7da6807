/*
 * Declares twenty-nine room button classes over Screens::CMapButton, each with a look of its own
 * except for two shared pairs. The classes have the same three accessors, which find the button
 * animation and the "On" and "Off" sprites by role name, so the base can work with any room's
 * button without knowing its class. The chapter maps include this header and file the buttons in
 * their RoomButtonMap.
 */
#pragma once
// The ship map's 29 room buttons, made only by the chapter maps. The chapter-6 galley and baggage
// rooms show the pictures of their earlier namesakes.
#include "anims/controls/Buttons.h"
#include "anims/looks/ShipMapLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Sprite.h"
#include "game/screens/MapButton.h"

namespace Anims {

// The three roles must exist under exactly these names in each look of the list below, since the
// strings are not checked when compiling. The leading :: on CButtonAnim starts the name lookup at
// the global namespace, so a like-named member or nested namespace cannot be picked up instead.
#define QUENLITH_ROOM_BUTTON_BODY \
    QUENLITH_ROLE_OVERRIDE(GetButtonAnim, ::Anims::CButtonAnim, L"ButtonAnim") \
    QUENLITH_ROLE_OVERRIDE(GetOn, Core::CSprite, L"On") \
    QUENLITH_ROLE_OVERRIDE(GetOff, Core::CSprite, L"Off")

// The look is written out in each row because it cannot be derived from the class name.
// CFirstClassGalley and CFirstClassGalley6 both use kMapRoom_FirstClassGalleyLook, and the two
// baggage classes share a look likewise, so twenty-nine classes need only twenty-seven looks. A
// change to a shared look shows in both of its classes. CForecastleWelldeck also differs from its
// look in the spelling of WellDeck.
#define QUENLITH_ROOM_BUTTON_CLASSES(X) \
    X(CAftWellDeck, Screens::CMapButton, kMapRoom_AftWellDeckLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CBoatDeck, Screens::CMapButton, kMapRoom_BoatDeckLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CBoilerRoom, Screens::CMapButton, kMapRoom_BoilerRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CCargoHold, Screens::CMapButton, kMapRoom_CargoHoldLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CCompassPlatform, Screens::CMapButton, kMapRoom_CompassPlatformLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CControlRoom, Screens::CMapButton, kMapRoom_ControlRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassBaggage, Screens::CMapButton, kMapRoom_FirstClassBaggageLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassBaggage6, Screens::CMapButton, kMapRoom_FirstClassBaggageLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassGalley, Screens::CMapButton, kMapRoom_FirstClassGalleyLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassGalley6, Screens::CMapButton, kMapRoom_FirstClassGalleyLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassLounge, Screens::CMapButton, kMapRoom_FirstClassLoungeLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassParlorSuite, Screens::CMapButton, kMapRoom_FirstClassParlorSuiteLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassStaircase, Screens::CMapButton, kMapRoom_FirstClassStaircaseLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CForecastleWelldeck, Screens::CMapButton, kMapRoom_ForecastleWellDeckLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CMailRoom, Screens::CMapButton, kMapRoom_MailRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CPoopDeck, Screens::CMapButton, kMapRoom_PoopDeckLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CProfessorsRoom, Screens::CMapButton, kMapRoom_ProfessorsRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CPursersOffice, Screens::CMapButton, kMapRoom_PursersOfficeLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CReadingAndWritingRoom, Screens::CMapButton, kMapRoom_ReadingAndWritingRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CReciprocatingEngineRoom, Screens::CMapButton, kMapRoom_ReciprocatingEngineRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CShipsHospital, Screens::CMapButton, kMapRoom_ShipsHospitalLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CSmokeRoom, Screens::CMapButton, kMapRoom_SmokeRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CSteambaths, Screens::CMapButton, kMapRoom_SteambathsLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CThirdClassCabin, Screens::CMapButton, kMapRoom_ThirdClassCabinLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CThirdClassGeneralRoom, Screens::CMapButton, kMapRoom_ThirdClassGeneralRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CTurbineEngineRoom, Screens::CMapButton, kMapRoom_TurbineEngineRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CVerandah, Screens::CMapButton, kMapRoom_VerandahLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CWheelhouseBridge, Screens::CMapButton, kMapRoom_WheelhouseBridgeLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CWirelessRoom, Screens::CMapButton, kMapRoom_WirelessRoomLook, QUENLITH_ROOM_BUTTON_BODY)

// The classes land directly in Anims under plain room names such as CBoatDeck, so another class in
// this namespace must not take one of these names.
QUENLITH_ROOM_BUTTON_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
