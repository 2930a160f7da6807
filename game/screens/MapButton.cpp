/*
 * Turns a room button's map state into the lights of its frame, doing work only when the state
 * changes.
 */
#include "game/screens/MapButton.h"
#include "anims/controls/Buttons.h"
#include "state/ProfileManager.h"

using namespace State;

using namespace Core;
using namespace Core::UI;

namespace Screens {

void CMapButton::SetState(std::int32_t state)
{
    if (state == m_state) return;
    m_state = state;
    if (state == kOpen) {
        // The location name must be set before the state, as it is compared only here; a later
        // change of name or place leaves the lights alone.
        const bool here = m_locationName == CProfileManager::Instance().GetCurrentProfile().location;
        ShowLights(!here, here);
    } else if (state == kKnown) {
        ShowLights(false, false);
    }
}

// Each light is reached anew: the button keeps no copy of its parts.
void CMapButton::ShowLights(bool white, bool green)
{
    THolder<Anims::CButtonAnim> anim;
    THolder<CSprite> light;
    if (GetButtonAnim(anim) && anim->GetWhiteLight(light)) light->SetVisible(white);
    if (GetButtonAnim(anim) && anim->GetGreenLight(light)) light->SetVisible(green);
}

} // namespace Screens
