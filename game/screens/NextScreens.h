#pragma once
// The next-screen factories of the full-screen front end. An entry whose screen does not exist yet
// yields the main menu's creator, so that no flow strands; each screen's own work switches its entry
// to Core::ContainerRImplement<ItsScreen>::Make().
#include "core2/IContainerR.h"

// Until the loading screen exists the splash leads straight to the main menu.
Core::THolder<Core::IContainerR> LoadingScreenFactory();
Core::THolder<Core::IContainerR> MainMenuScreenFactory();
Core::THolder<Core::IContainerR> GameScreenFactory();
Core::THolder<Core::IContainerR> MapScreenFactory();
Core::THolder<Core::IContainerR> CutSceneScreenFactory();
Core::THolder<Core::IContainerR> CreditsScreenFactory();
