/*
 * Builds SDL events by hand and pushes them onto SDL's own queue, so that they reach the engine by
 * the same path as real input. The posting functions start from a zeroed event and, except for a
 * system quit, stamp it with the current engine's window id. Two parts go round that queue: the
 * full-screen switch acts on the SDL window directly, and the virtual controller changes the state
 * of a software joystick, which SDL then reports itself. That controller is held in one static
 * slot shared by the plug, set and unplug functions, so the setters do nothing until plugging has
 * succeeded.
 */
#include "platform/gl/GlTestEvents.h"

#include "platform/gl/WindowEngine.h"
#include "platform/EngineBackends.h"

#include <algorithm>
#include <cstring>

namespace platform::gl {
namespace {

// 0 when the current engine is not a window engine; events are then still posted, but name no
// window.
Uint32 WindowId()
{
    const auto* engine = dynamic_cast<WindowEngine*>(CurrentEngine());
    return engine ? engine->WindowId() : 0;
}

void Post(SDL_Event& event) { SDL_PushEvent(&event); }

} // namespace

bool PostKey(const char* keyName, bool down, bool repeat)
{
    // SDL looks the name up as a key of the current layout; the scancode is then derived from that
    // key, so the two agree.
    const SDL_Keycode key = SDL_GetKeyFromName(keyName);
    if (key == SDLK_UNKNOWN) return false;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = WindowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Post(event);
    return true;
}

void PostText(const char* utf8)
{
    // One event holds a few bytes; longer text goes in pieces cut between characters.
    const std::size_t room = sizeof(SDL_TextInputEvent::text) - 1;
    std::size_t length = std::strlen(utf8);
    while (length > 0) {
        // With room for 31 bytes, a two-byte character at bytes 30 and 31 would be split: byte 31
        // is a continuation byte (10xxxxxx), so take drops to 30 and the character opens the next
        // event. When the rest fits, take equals length and no step back is needed.
        std::size_t take = std::min(length, room);
        while (take < length && (static_cast<unsigned char>(utf8[take]) & 0xC0) == 0x80)
            --take;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = WindowId();
        // No terminator is copied: the event was zeroed and take is at most one less than the
        // array, so a zero byte always follows.
        std::memcpy(event.text.text, utf8, take);
        Post(event);
        utf8 += take;
        length -= take;
    }
}

void PostMouseMotion(int windowX, int windowY)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.x = windowX;
    event.motion.y = windowY;
    Post(event);
}

void PostMouseButton(int button, bool down, int windowX, int windowY)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = WindowId();
    event.button.button = static_cast<Uint8>(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Each press counts as a single click, however quickly presses follow one another.
    event.button.clicks = 1;
    event.button.x = windowX;
    event.button.y = windowY;
    Post(event);
}

void PostWindowEvent(WindowEventKind kind)
{
    SDL_Event event{};
    // A quit concerns the whole process and has no window id, so it is posted before the window
    // fields are filled.
    if (kind == WindowEventKind::SystemQuit) {
        event.type = SDL_QUIT;
        Post(event);
        return;
    }
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId();
    event.window.event = kind == WindowEventKind::FocusLost     ? SDL_WINDOWEVENT_FOCUS_LOST
                         : kind == WindowEventKind::FocusGained ? SDL_WINDOWEVENT_FOCUS_GAINED
                         : kind == WindowEventKind::Exposed     ? SDL_WINDOWEVENT_EXPOSED
                                                                : SDL_WINDOWEVENT_CLOSE;
    Post(event);
}

} // namespace platform::gl

namespace platform::gl {

void SetFullScreenFromOutside(bool fullScreen)
{
    const auto* engine = dynamic_cast<WindowEngine*>(CurrentEngine());
    SDL_Window* window = engine ? SDL_GetWindowFromID(engine->WindowId()) : nullptr;
    if (window) SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

} // namespace platform::gl

namespace platform::gl {
namespace {

// Owns the attached device and its open handle. The subsystem is declared first, so it is
// destroyed last, after the handle is closed and the device detached. An index of -1 means nothing
// was attached, which lets a half-made controller be destroyed at any point.
struct VirtualController {
    SdlSubsystem joysticks{SDL_INIT_JOYSTICK};
    int deviceIndex = -1;
    std::unique_ptr<SDL_Joystick, SdlFree<SDL_JoystickClose>> handle;

    ~VirtualController()
    {
        // Closed by hand because members are destroyed only after this body, which would be after
        // the detach.
        handle.reset();
        if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
    }
};

std::unique_ptr<VirtualController>& Virtual()
{
    static std::unique_ptr<VirtualController> controller;
    return controller;
}

} // namespace

bool PlugVirtualController()
{
    // A window without the keyboard focus (always so offscreen) would not see the controller move.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Kept local until every step has worked: an early return destroys it, undoing what was done,
    // and leaves the shared slot as it was.
    auto controller = std::make_unique<VirtualController>();
    if (!controller->joysticks.Ok()) return false;
    controller->deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    if (controller->deviceIndex < 0) return false;
    controller->handle.reset(SDL_JoystickOpen(controller->deviceIndex));
    if (!controller->handle) return false;
    Virtual() = std::move(controller);
    return true;
}

void SetVirtualControllerButton(int button, bool pressed)
{
    if (Virtual()) SDL_JoystickSetVirtualButton(Virtual()->handle.get(), button, pressed ? SDL_PRESSED : SDL_RELEASED);
}

void SetVirtualControllerAxis(int axis, int value)
{
    if (Virtual()) SDL_JoystickSetVirtualAxis(Virtual()->handle.get(), axis, static_cast<Sint16>(value));
}

void UnplugVirtualController()
{
    // Destroying the controller closes and detaches it; only then is background input turned off
    // again.
    Virtual().reset();
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
}

} // namespace platform::gl
