/*
 * Turns a direction code into a stick's angle and group; the shadow follows the stick only when
 * UpdateShadow runs, so it has to be called after the stick moves or turns.
 */
#include "game/minigames/Matchstick.h"
#include "anims/pieces/MailLettersMatchPieces.h"
#include "game/minigames/ScreenPlaces.h"

namespace Minigames {

namespace {

using Minigames::kHalfTurn;
constexpr float kTurn = 3.1415927f;

float AngleOf(std::int32_t direction)
{
    switch (direction) {
    case -1: return kHalfTurn;
    case -2: return -kHalfTurn;
    case 2: return kTurn;
    default: return 0.0f;
    }
}

} // namespace

bool CMatchstick::IsKnownDirection(std::int32_t direction)
{
    return direction == -1 || direction == -2 || direction == 1 || direction == 2;
}

// Unknown codes also fall into group 0, so IsKnownDirection has to be asked first.
std::int32_t CMatchstick::GroupOf(std::int32_t direction) { return direction == 1 || direction == 2 ? 1 : 0; }

CMatchstick::CMatchstick(std::int32_t direction) : group(GroupOf(direction))
{
    stick = Anims::Cmatchstick0::Create();
    shadow = Anims::Cmatchstickshadow::Create();
    if (stick) stick->SetAngle(AngleOf(direction));
}

CMatchstick::~CMatchstick()
{
    if (stick) stick->Remove(false);
    if (shadow) shadow->Remove(false);
}

void CMatchstick::UpdateShadow()
{
    if (!stick || !shadow) return;
    shadow->SetAngle(stick->GetAngle());
    const Core::Vector2 at = stick->GetPosition();
    shadow->SetPositionXY(at.x - 4, at.y + (group == 0 ? 3.0f : 0.0f));
    // Hovering enlarges the shadow with the stick, but a drop shrinks only the stick, so the
    // shadow gets its size back here.
    shadow->SetScaleXY(1, 1);
    shadow->SetVisible(true);
}

} // namespace Minigames
