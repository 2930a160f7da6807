#include "game/screens/FrontEndGlobals.h"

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
