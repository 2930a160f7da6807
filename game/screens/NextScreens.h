#pragma once
// The next-screen factories of the full-screen front end: each makes its screen anew.
#include "core2/IContainerR.h"

namespace Screens {

Core::THolder<Core::IContainerR> LoadingScreenFactory();
Core::THolder<Core::IContainerR> MainMenuScreenFactory();
Core::THolder<Core::IContainerR> GameScreenFactory();
Core::THolder<Core::IContainerR> MapScreenFactory();
Core::THolder<Core::IContainerR> CutSceneScreenFactory();
Core::THolder<Core::IContainerR> CreditsScreenFactory();

} // namespace Screens
