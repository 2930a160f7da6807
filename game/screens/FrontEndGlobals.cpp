#include "game/screens/FrontEndGlobals.h"

namespace Screens {

std::string& CurrentCutSceneName()
{
    static std::string name;
    return name;
}

bool& CreditsAfterGameEnd()
{
    static bool afterGameEnd = false;
    return afterGameEnd;
}

} // namespace Screens
