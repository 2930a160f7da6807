#include "game/screens/PuzzleLineEscape.h"
#include <string>

namespace Screens {

bool CutPuzzleLineShort(const Core::THolder<Minigames::CMiniGameCoreBase>& puzzle,
                        const Core::THolder<ISpy::CISpyScreen>& player)
{
    if (!puzzle || !player || puzzle->GetFrameState() == Minigames::CMiniGameCoreBase::FrameState::In) return false;
    player->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string()));
    return true;
}

} // namespace Screens
