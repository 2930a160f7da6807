#include "game/screens/PuzzleLineEscape.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include <string>

namespace Screens {
namespace {

// A line in sight over the puzzle: its opening line fading out over the buttons, whatever its age,
// or any line said since. A player who presses Escape to get rid of the words must not lose the puzzle.
bool LineInSight(const ISpy::CISpyScreen& player)
{
    for (const auto& strategy : player.GetStrategies()) {
        const auto items = Core::DynamicCast<ISpy::CInteractiveItemsStrategy>(strategy);
        if (items && items->Tip && items->Tip->GetParent()) return true;
    }
    return false;
}

} // namespace

bool CutPuzzleLineShort(const Core::THolder<Minigames::CMiniGameCoreBase>& puzzle,
                        const Core::THolder<ISpy::CISpyScreen>& player)
{
    if (!puzzle || !player || puzzle->IsClosed()) return false;
    const bool opening = puzzle->OpeningUnderway();
    if (!opening && puzzle->GetFrameState() == Minigames::CMiniGameCoreBase::FrameState::In && !LineInSight(*player))
        return false;
    // A line still due is not said; one shown goes, and the host brings the frame in after it.
    if (opening) puzzle->CutOpeningLine();
    player->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string()));
    return true;
}

} // namespace Screens
