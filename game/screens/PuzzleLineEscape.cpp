#include "game/screens/PuzzleLineEscape.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include <string>

namespace Screens {
namespace {

// The opening line still in sight while the frame is already in (it fades out over the buttons):
// the bubble said while the puzzle was opening, whatever its age.
bool OpeningLineLingers(const ISpy::CISpyScreen& player)
{
    for (const auto& strategy : player.GetStrategies()) {
        const auto items = Core::DynamicCast<ISpy::CInteractiveItemsStrategy>(strategy);
        if (items && items->Tip && items->Tip->GetParent() && items->TipOpensPuzzle) return true;
    }
    return false;
}

} // namespace

bool CutPuzzleLineShort(const Core::THolder<Minigames::CMiniGameCoreBase>& puzzle,
                        const Core::THolder<ISpy::CISpyScreen>& player)
{
    if (!puzzle || !player || puzzle->IsClosed()) return false;
    const bool opening = puzzle->OpeningUnderway();
    if (!opening && puzzle->GetFrameState() == Minigames::CMiniGameCoreBase::FrameState::In &&
        !OpeningLineLingers(*player))
        return false;
    // A line still due is not said; one shown goes, and the host brings the frame in after it.
    if (opening) puzzle->CutOpeningLine();
    player->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string()));
    return true;
}

} // namespace Screens
