#pragma once
// Game controllers through SDL's game-controller interface, read into the joystick records the
// game keeps: axes 0..65535 with 32768 at rest, buttons 0x80 when pressed, the d-pad as a point of
// view in hundredths of degrees (0xFFFFFFFF when centred).
#include "platform/gl/SdlHandles.h"
#include "platform/EngineInterface.h"

#include <vector>

namespace platform::gl {

class ControllerSet {
public:
    // Opens every controller attached now.
    ControllerSet();

    int Count() const { return static_cast<int>(m_controllers.size()); }
    bool Read(int index, ControllerState& state) const;
    // A controller plugged in while running joins at the end.
    void OnAdded(int deviceIndex);

private:
    SdlSubsystem m_subsystem{SDL_INIT_GAMECONTROLLER};
    std::vector<ControllerPtr> m_controllers;
};

} // namespace platform::gl
