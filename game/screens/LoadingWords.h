#pragma once
// The words shown alone over black while the next screen loads, in the loading screen's font.
#include "core2/Component.h"

namespace Screens {

Core::THolder<Core::CComponent> MakeLoadingWords();

} // namespace Screens
