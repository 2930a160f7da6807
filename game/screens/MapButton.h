#pragma once
// The base of the ship map's room buttons: the room's map state and location name, and the two
// lights of its frame that follow the state. The generated room buttons answer the three accessors.
#include "core2/Holder.h"
#include "core2/Sprite.h"
#include "core2/UI/Button.h"
#include <cstdint>
#include <string>

namespace Anims {
class CButtonAnim;
}

namespace Screens {

class CMapButton : public Core::UI::CButton {
public:
    // Map states: 0 never visited, 1 known but closed, 2 open.
    static constexpr std::int32_t kKnown = 1;
    static constexpr std::int32_t kOpen = 2;

    // Stores the state; an open room lights green where the player is and white elsewhere, a
    // known one neither; any other state leaves the lights as they are.
    void SetState(std::int32_t state);
    std::int32_t GetState() const { return m_state; }
    std::string GetLocationName() const { return m_locationName; }
    void SetLocationName(const std::string& name) { m_locationName = name; }

    virtual Core::THolder<Anims::CButtonAnim>& GetButtonAnim(Core::THolder<Anims::CButtonAnim>& out) = 0;
    virtual Core::THolder<Core::CSprite>& GetOn(Core::THolder<Core::CSprite>& out) = 0;
    virtual Core::THolder<Core::CSprite>& GetOff(Core::THolder<Core::CSprite>& out) = 0;

private:
    void ShowLights(bool white, bool green);

    std::int32_t m_state = 0;
    std::string m_locationName;
};

} // namespace Screens
