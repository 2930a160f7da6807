#pragma once
// The ship map's 29 room buttons, made only by the chapter maps. The chapter-6 galley and baggage
// rooms show the pictures of their earlier namesakes.
#include "anims/controls/Buttons.h"
#include "anims/looks/ShipMapLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Sprite.h"
#include "game/screens/MapButton.h"

namespace Anims {

#define QUENLITH_ROOM_BUTTON_BODY                                                                     \
    QUENLITH_ROLE_OVERRIDE(GetButtonAnim, ::Anims::CButtonAnim, L"ButtonAnim")                       \
    QUENLITH_ROLE_OVERRIDE(GetOn, Core::CSprite, L"On")                                              \
    QUENLITH_ROLE_OVERRIDE(GetOff, Core::CSprite, L"Off")

#define QUENLITH_ROOM_BUTTON_CLASSES(X)                                                               \
    X(CAftWellDeck, Core::UI::CMapButton, kMapRoom_AftWellDeckLook, QUENLITH_ROOM_BUTTON_BODY)       \
    X(CBoatDeck, Core::UI::CMapButton, kMapRoom_BoatDeckLook, QUENLITH_ROOM_BUTTON_BODY)             \
    X(CBoilerRoom, Core::UI::CMapButton, kMapRoom_BoilerRoomLook, QUENLITH_ROOM_BUTTON_BODY)         \
    X(CCargoHold, Core::UI::CMapButton, kMapRoom_CargoHoldLook, QUENLITH_ROOM_BUTTON_BODY)           \
    X(CCompassPlatform, Core::UI::CMapButton, kMapRoom_CompassPlatformLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CControlRoom, Core::UI::CMapButton, kMapRoom_ControlRoomLook, QUENLITH_ROOM_BUTTON_BODY)       \
    X(CFirstClassBaggage, Core::UI::CMapButton, kMapRoom_FirstClassBaggageLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassBaggage6, Core::UI::CMapButton, kMapRoom_FirstClassBaggageLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassGalley, Core::UI::CMapButton, kMapRoom_FirstClassGalleyLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassGalley6, Core::UI::CMapButton, kMapRoom_FirstClassGalleyLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassLounge, Core::UI::CMapButton, kMapRoom_FirstClassLoungeLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassParlorSuite, Core::UI::CMapButton, kMapRoom_FirstClassParlorSuiteLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CFirstClassStaircase, Core::UI::CMapButton, kMapRoom_FirstClassStaircaseLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CForecastleWelldeck, Core::UI::CMapButton, kMapRoom_ForecastleWellDeckLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CMailRoom, Core::UI::CMapButton, kMapRoom_MailRoomLook, QUENLITH_ROOM_BUTTON_BODY)             \
    X(CPoopDeck, Core::UI::CMapButton, kMapRoom_PoopDeckLook, QUENLITH_ROOM_BUTTON_BODY)             \
    X(CProfessorsRoom, Core::UI::CMapButton, kMapRoom_ProfessorsRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CPursersOffice, Core::UI::CMapButton, kMapRoom_PursersOfficeLook, QUENLITH_ROOM_BUTTON_BODY)   \
    X(CReadingAndWritingRoom, Core::UI::CMapButton, kMapRoom_ReadingAndWritingRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CReciprocatingEngineRoom, Core::UI::CMapButton, kMapRoom_ReciprocatingEngineRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CShipsHospital, Core::UI::CMapButton, kMapRoom_ShipsHospitalLook, QUENLITH_ROOM_BUTTON_BODY)   \
    X(CSmokeRoom, Core::UI::CMapButton, kMapRoom_SmokeRoomLook, QUENLITH_ROOM_BUTTON_BODY)           \
    X(CSteambaths, Core::UI::CMapButton, kMapRoom_SteambathsLook, QUENLITH_ROOM_BUTTON_BODY)         \
    X(CThirdClassCabin, Core::UI::CMapButton, kMapRoom_ThirdClassCabinLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CThirdClassGeneralRoom, Core::UI::CMapButton, kMapRoom_ThirdClassGeneralRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CTurbineEngineRoom, Core::UI::CMapButton, kMapRoom_TurbineEngineRoomLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CVerandah, Core::UI::CMapButton, kMapRoom_VerandahLook, QUENLITH_ROOM_BUTTON_BODY)             \
    X(CWheelhouseBridge, Core::UI::CMapButton, kMapRoom_WheelhouseBridgeLook, QUENLITH_ROOM_BUTTON_BODY) \
    X(CWirelessRoom, Core::UI::CMapButton, kMapRoom_WirelessRoomLook, QUENLITH_ROOM_BUTTON_BODY)

QUENLITH_ROOM_BUTTON_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
