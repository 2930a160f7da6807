/*
 * Negates the x scale only on a real side change, keeping the size.
 */
#include "game/scene/DlgCharacter.h"

namespace ISpy {

void CDlgCharacter::SetSide(CharacterPosition side)
{
    if (side == Side) return;
    const Core::Vector2 scale = GetScale();
    SetScaleXY(-scale.x, scale.y);
    Side = side;
}

} // namespace ISpy
