/*
 * Keeps a list of opened SDL game controllers and turns the present state of one into the game's
 * joystick record. The constructor passes each device it finds through OnAdded, the same path a
 * later arrival takes, so the filter and the duplicate check sit in one place. Read picks a
 * controller by its position in the list; entries are not removed, so a detached one keeps its
 * index and the others do not shift.
 */
#include "platform/gl/ControllerSet.h"

#include <algorithm>

namespace platform::gl {
namespace {

// SDL gives sticks as -32768..32767, which the shift turns into 0..65535. Triggers start at 0, so
// they read 32768 released and 65535 fully pressed.
std::int32_t Axis(SDL_GameController* c, SDL_GameControllerAxis axis)
{
    return static_cast<std::int32_t>(SDL_GameControllerGetAxis(c, axis)) + 32768;
}

std::uint32_t PointOfView(SDL_GameController* c)
{
    const bool up = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP);
    const bool down = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    const bool left = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    const bool right = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    // Opposite directions cancel out. Up with right gives dx 1 and dy -1, hence kAngles[0][2] =
    // 4500; the -1 in the table's centre is not reached, as the centred case returns first.
    const int dx = (right ? 1 : 0) - (left ? 1 : 0);
    const int dy = (down ? 1 : 0) - (up ? 1 : 0);
    if (dx == 0 && dy == 0) return 0xFFFFFFFFu;
    // Clockwise from north: N, NE, E, SE, S, SW, W, NW.
    static const int kAngles[3][3] = {{31500, 0, 4500}, {27000, -1, 9000}, {22500, 18000, 13500}};
    return static_cast<std::uint32_t>(kAngles[dy + 1][dx + 1]);
}

} // namespace

ControllerSet::ControllerSet()
{
    if (!m_subsystem.Ok()) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        OnAdded(i);
}

void ControllerSet::OnAdded(int deviceIndex)
{
    if (!m_subsystem.Ok() || !SDL_IsGameController(deviceIndex)) return;
    // Compared by instance id because a device index can change when other devices come or go.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (const ControllerPtr& c : m_controllers) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == id)
            return; // opened already (the start-up scan and the added event both report it)
    }
    if (ControllerPtr controller{SDL_GameControllerOpen(deviceIndex)}) m_controllers.push_back(std::move(controller));
}

bool ControllerSet::Read(int index, ControllerState& state) const
{
    state = ControllerState{};
    if (index < 0 || index >= Count()) return false;
    SDL_GameController* c = m_controllers[static_cast<std::size_t>(index)].get();
    if (!SDL_GameControllerGetAttached(c)) return false;
    state.axes[0] = Axis(c, SDL_CONTROLLER_AXIS_LEFTX);
    state.axes[1] = Axis(c, SDL_CONTROLLER_AXIS_LEFTY);
    state.axes[2] = Axis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    state.axes[3] = Axis(c, SDL_CONTROLLER_AXIS_RIGHTX);
    state.axes[4] = Axis(c, SDL_CONTROLLER_AXIS_RIGHTY);
    state.axes[5] = Axis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    state.axes[6] = state.axes[7] = 32768;
    state.pov[0] = PointOfView(c);
    state.pov[1] = state.pov[2] = state.pov[3] = 0xFFFFFFFFu;
    const int buttons = std::min<int>(SDL_CONTROLLER_BUTTON_MAX, 32);
    for (int b = 0; b < buttons; ++b)
        state.buttons[b] = SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)) ? 0x80 : 0;
    return true;
}

} // namespace platform::gl
