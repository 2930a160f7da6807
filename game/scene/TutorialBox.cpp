#include "game/scene/TutorialBox.h"

namespace ISpy {

void CTutorialBox::OnUpdate(const float& dt)
{
    CControlBase::OnUpdate(dt);
    UpdateActions(dt);
}

// Actions may hold the box; they end before it is taken apart.
void CTutorialBox::Remove(bool unloadTextures)
{
    ClearActions();
    CControlBase::Remove(unloadTextures);
}

} // namespace ISpy
