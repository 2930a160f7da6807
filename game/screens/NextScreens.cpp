/*
 * Makes the containers for the next screens, with the splash screen taking the place of the main
 * menu and the cut scene.
 */
#include "game/screens/NextScreens.h"
#include "core2/ContainerRImplement.h"
#include "game/scene/GameScreen.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/MapScreen.h"
#include "game/screens/ShellScreens.h"

using Core::ContainerRImplement;
using Core::IContainerR;
using Core::THolder;

namespace {

// Shared by two factories, so a change here alters both; giving one its own screen means changing
// that factory instead.
THolder<IContainerR> StandIn()
{
    return ContainerRImplement<CSplashScreen>::Make();
}

} // namespace

THolder<IContainerR> MainMenuScreenFactory() { return StandIn(); }
THolder<IContainerR> GameScreenFactory() { return ContainerRImplement<CGameScreen>::Make(); }
THolder<IContainerR> MapScreenFactory() { return ContainerRImplement<CMapScreen>::Make(); }
THolder<IContainerR> CutSceneScreenFactory() { return StandIn(); }
THolder<IContainerR> CreditsScreenFactory() { return ContainerRImplement<CCreditsScreen>::Make(); }
