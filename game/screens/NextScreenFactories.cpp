// The one unit that knows every front-end screen, so that the screens themselves need know only NextScreens.h.
#include "game/screens/NextScreens.h"
#include "core2/ContainerRImplement.h"
#include "game/screens/GameScreen.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/CutSceneScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MapScreen.h"
#include "game/screens/MainMenuScreen.h"

namespace Screens {

using Core::ContainerRImplement;
using Core::IContainerR;
using Core::THolder;

// Each factory wraps its screen class in a ContainerRImplement and hands it out as a plain
// IContainerR, so callers can name the next screen without including its class. Nothing is kept
// between calls.
THolder<IContainerR> LoadingScreenFactory() { return ContainerRImplement<CLoadingScreen>::Make(); }
THolder<IContainerR> MainMenuScreenFactory() { return ContainerRImplement<CMainMenuScreen>::Make(); }
THolder<IContainerR> GameScreenFactory() { return ContainerRImplement<CGameScreen>::Make(); }
THolder<IContainerR> MapScreenFactory() { return ContainerRImplement<CMapScreen>::Make(); }
THolder<IContainerR> CutSceneScreenFactory() { return ContainerRImplement<CCutSceneScreen>::Make(); }
// The options dialog does not come this way: it pushes the same class over itself as a dialog.
THolder<IContainerR> CreditsScreenFactory() { return ContainerRImplement<CCreditsScreen>::Make(); }

} // namespace Screens
