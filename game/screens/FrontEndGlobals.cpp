#include "game/screens/FrontEndGlobals.h"
#include "core2/KeyedMap.h"
#include "state/ProfileManager.h"

namespace Screens {

std::string& CurrentCutSceneName()
{
    static std::string name;
    return name;
}

std::string& OpeningCutSceneRoom()
{
    static std::string roomKey;
    return roomKey;
}

void PlayOpeningCutScene(const std::string& cutScene, const std::string& roomKey)
{
    CurrentCutSceneName() = cutScene;
    OpeningCutSceneRoom() = roomKey;
}

void MarkOpeningCutSceneSeen()
{
    std::string& roomKey = OpeningCutSceneRoom();
    if (roomKey.empty()) return;
    Core::InsertKeyed(State::CProfileManager::Current().scenes, roomKey).visited = 1;
    roomKey.clear();
}

bool& CreditsAfterGameEnd()
{
    static bool afterGameEnd = false;
    return afterGameEnd;
}

} // namespace Screens
