#include "platform/gl/WindowSystemErrors.h"

#include "platform/EngineLog.h"
#include "platform/QuitSignals.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>
#include <string>
#include <string_view>

namespace platform::gl {
namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

int OnXError(Display*, XErrorEvent* event)
{
    if (event) OnWindowSystemError(event->error_code, event->request_code);
    return 0; // handled: Xlib goes on
}

} // namespace

void OnWindowSystemError(int errorCode, int requestCode)
{
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true))
        LogLine("window system error " + std::to_string(errorCode) + " (request " + std::to_string(requestCode) +
                "): the window is gone, the game closes");
    RequestQuit();
}

void QuitOnWindowSystemErrors()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    // SDL loaded Xlib itself; the same copy is asked, never a second one.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"))) set(&OnXError);
    dlclose(xlib); // only drops the count this call added
}

} // namespace platform::gl
