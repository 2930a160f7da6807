#include "game/screens/DevMinigameStrategy.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneLog.h"

using namespace ISpy;

namespace Screens {

std::list<ScreenValueType> CDevMinigameStrategy::GetValueTypes() { return {PlayerRemark, ScriptEvent, MinigameClosed}; }

void CDevMinigameStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    switch (type) {
    case PlayerRemark:
        LogSceneProblem("minigame remark: " + data.Text);
        if (CISpyScreen* screen = GetScreen()) screen->SendValue(MinigameResume, CScreenValueData(0));
        break;
    case ScriptEvent: LogSceneProblem("minigame finished: " + data.Text); break;
    case MinigameClosed:
        if (m_onClosed) m_onClosed();
        break;
    default: break;
    }
}

} // namespace Screens
