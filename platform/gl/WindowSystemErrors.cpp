#include "platform/gl/WindowSystemErrors.h"

#include "platform/EngineLog.h"
#include "platform/QuitSignals.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <string_view>

namespace platform::gl {
namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);

int OnXError(Display*, XErrorEvent* event)
{
    if (event) OnWindowSystemError(event->error_code, event->request_code);
    return 0; // handled: Xlib goes on
}

int OnXIOError(Display*) { OnDisplayLost(); }

// The game is single-threaded and the handler runs on its thread, inside the Xlib call that found
// the connection gone: the work runs there, synchronously, before the end.
std::atomic<EngineCallback>& DisplayLostWork()
{
    static std::atomic<EngineCallback> work{nullptr};
    return work;
}

std::atomic<EngineCallback>& WindowGoneWork()
{
    static std::atomic<EngineCallback> work{nullptr};
    return work;
}

std::atomic<bool>& GoneFlag()
{
    static std::atomic<bool> gone{false};
    return gone;
}

std::atomic<int>& DrawingDepth()
{
    static std::atomic<int> depth{0};
    return depth;
}

[[noreturn]] void EndInsideDrawing()
{
    static std::atomic<bool> entered{false};
    if (entered.exchange(true)) ::_exit(1);
    LogLine("the window went while the game drew into it: the game keeps its state and ends here");
    bool saved = true;
    if (EngineCallback work = WindowGoneWork().load()) saved = work();
    // Not exit(): its clean-up would draw into (and ask the server about) the window that is gone.
    ::_exit(saved ? 0 : 1);
}

void InstallHandlers(void* xlib)
{
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"))) set(&OnXError);
    if (auto set = reinterpret_cast<SetIOErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(&OnXIOError);
}

// Whether SDL may pick X11 as its video system: a display is named and no other driver is asked for.
bool MayUseX11()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !asked || !*asked || std::string_view(asked).find("x11") != std::string_view::npos;
}

} // namespace

bool WindowGone() { return GoneFlag().load(); }

void ClearWindowGone() { GoneFlag().store(false); }

void MarkWindowGone(const std::string& why)
{
    if (!GoneFlag().exchange(true)) LogLine(why + ": the window is gone, the game closes");
    RequestQuit();
}

DrawingScope::DrawingScope() { ++DrawingDepth(); }

DrawingScope::~DrawingScope() { --DrawingDepth(); }

void SetWindowGoneWork(EngineCallback work) { WindowGoneWork().store(work); }

void OnWindowSystemError(int errorCode, int requestCode)
{
    MarkWindowGone("window system error " + std::to_string(errorCode) + " (request " + std::to_string(requestCode) +
                   ")");
    if (DrawingDepth().load() > 0) EndInsideDrawing();
}

void SetDisplayLostWork(EngineCallback work) { DisplayLostWork().store(work); }

void OnDisplayLost()
{
    static std::atomic<bool> entered{false};
    if (entered.exchange(true)) ::_exit(1);
    LogLine("the connection to the display is lost: the game keeps what it can and ends");
    if (EngineCallback work = DisplayLostWork().load()) work();
    // Not exit(): what the C library would run at exit (SDL's and the drivers' clean-up) would
    // talk to the server that is gone.
    ::_exit(1);
}

void QuitOnWindowSystemErrorsBeforeVideo()
{
    if (!MayUseX11()) return;
    // Loaded here and kept for the process: SDL's own loading then finds this copy, whose handlers
    // are already set (unloaded in between, a new copy would start from Xlib's defaults).
    static void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL);
    if (xlib) InstallHandlers(xlib);
}

void QuitOnWindowSystemErrors()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    // SDL loaded Xlib itself; the same copy is asked, never a second one.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    InstallHandlers(xlib);
    dlclose(xlib); // only drops the count this call added
}

} // namespace platform::gl
