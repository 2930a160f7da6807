#include "game/screens/PuzzleLineEscape.h"
#include "core2/Animation.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include <string>

namespace Screens {
namespace {

// A remark bubble up since before the puzzle's opening was over: the opening line, still read
// (or fading) while the frame is already in.
bool OpeningLineLingers(const Minigames::CMiniGameCoreBase& puzzle, const ISpy::CISpyScreen& player)
{
    for (const auto& strategy : player.GetStrategies()) {
        const auto items = Core::DynamicCast<ISpy::CInteractiveItemsStrategy>(strategy);
        if (!items || !items->Tip || !items->Tip->GetParent()) continue;
        const auto tip = Core::DynamicCast<Core::CAnimation>(items->Tip);
        if (tip && tip->GetSpeed() > 0.0f && tip->GetTime() / tip->GetSpeed() > puzzle.SecondsSinceOpening())
            return true;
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
        !OpeningLineLingers(*puzzle, *player))
        return false;
    // A line still due is not said; one shown goes, and the host brings the frame in after it.
    if (opening) puzzle->CutOpeningLine();
    player->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string()));
    return true;
}

} // namespace Screens
