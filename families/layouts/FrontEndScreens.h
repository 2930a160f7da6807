#pragma once
// The loading, pause and credits layouts over their screens, and the loading bar with its fill.
#include "anims/looks/FrontEndLooks.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/UI/ProgressBar.h"
#include "core2/UI/ScreenBase.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/PauseScreen.h"

namespace Anims {

// The bar hands its fill to the progress bar, so each value moves the fill's timeline.
#define QUENLITH_LOADING_BAR_BODY \
    Core::THolder<Core::CAnimation> GetFill() override \
    { \
        return this->template GetKeptAs<Core::CAnimation>(SlotOf(L"LoadingProgress")); \
    }

#define QUENLITH_LOADING_BAR_CLASSES(X) \
    X(CLoadingProgress, Core::CAnimation, kLoadingProgressLook) \
    X(CLoadingProgressBar, Core::UI::CProgressBar, kLoadingProgressBarLook, QUENLITH_LOADING_BAR_BODY)

QUENLITH_LOADING_BAR_CLASSES(QUENLITH_DECLARE_GENERATED)

#define QUENLITH_FRONT_END_LAYOUTS(X) \
    X(CLoadingScreenLayout, ::Screens::CLoadingScreen, kLoadingScreenLook) \
    X(CPauseScreenLayout, ::Screens::CPauseScreen, kPauseScreenLook) \
    X(CCreditsScreenLayout, ::Screens::CCreditsScreen, kCreditsScreenLook)

QUENLITH_FRONT_END_LAYOUTS(QUENLITH_DECLARE_LAYOUT)

} // namespace Anims
