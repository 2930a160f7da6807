#include "platform/gl/GlWindow.h"

#include "platform/ContentResolver.h"
#include "platform/ImageCodec.h"
#include "platform/StartupTrace.h"
#include "platform/gl/GlFunctions.h"
#include "platform/gl/StartCrashGuard.h"
#include "platform/gl/WindowSystemErrors.h"

#include <SDL_syswm.h>

#include <string_view>

namespace platform::gl {
namespace {

SDL_SystemCursor SdlCursorFor(HCURSOR cursor)
{
    switch (cursor) {
    case CursorHand: return SDL_SYSTEM_CURSOR_HAND;
    case CursorWait: return SDL_SYSTEM_CURSOR_WAIT;
    case CursorIBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorHelp: return SDL_SYSTEM_CURSOR_CROSSHAIR; // SDL has no help pointer
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

// The video system and the GL driver stay loaded for the rest of the process once a window was
// made: a later window (after System_Shutdown and a new System_Initiate) reuses them, and the
// driver is never unloaded under the allocations it keeps.
void KeepVideoLoaded()
{
    static const SdlSubsystem* const video = new SdlSubsystem(SDL_INIT_VIDEO); // never quit, on purpose
    static const bool kept = video->Ok() && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kept;
}

// The X window behind an SDL window; 0 under other video systems.
unsigned long XWindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowSettings& settings, std::string& error)
{
    QuitOnWindowSystemErrorsBeforeVideo();
    ClearWindowGone();
    std::unique_ptr<GlWindow> window(new GlWindow());
    if (!window->m_video.Ok()) {
        error = std::string("Can't initialise the video system: ") + SDL_GetError();
        return nullptr;
    }
    StartupMark("window: video system");
    QuitOnWindowSystemErrors(); // over any handler the video system's start put in place
    GuardStartAgainstLostDisplay();
    StartupMark("window: display answers");
    KeepVideoLoaded();
    StartupMark("window: GL library");
    // Closing the window is a request to the game, never an end by itself.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Depth lets a scene of overlapping opaque sprites skip what later ones hide.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!settings.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->m_window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            settings.width, settings.height, flags));
    StartupMark("window: made");
    if (!window->m_window) {
        error = std::string("Can't create the window: ") + SDL_GetError();
        return nullptr;
    }
    QuitOnWindowSystemErrors();
    window->m_xWindow = XWindowOf(window->m_window.get());
    // The window system's own events come too: its destroy notice tells the window is gone.
    if (window->m_xWindow) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    window->m_context.Reset(SDL_GL_CreateContext(window->m_window.get()));
    if (!window->m_context) {
        error = std::string("Can't create an OpenGL context: ") + SDL_GetError();
        return nullptr;
    }
    StartupMark("window: GL context");
    SDL_GL_MakeCurrent(window->m_window.get(), window->m_context.Get());
    window->m_vsync = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    const char* driver = SDL_GetCurrentVideoDriver();
    window->m_finishOnPresent = driver && std::string_view(driver) == "offscreen";
    return window;
}

void GlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(m_window.get(), title.c_str()); }

void GlWindow::SetIcon(const std::string& name)
{
    std::vector<std::uint8_t> bytes;
    ArgbImage image;
    if (name.empty() || !ReadContentFile(name, bytes) || !DecodeImage(bytes.data(), bytes.size(), image)) return;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                          image.width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (surface) SDL_SetWindowIcon(m_window.get(), surface.get());
}

void GlWindow::SetWindowed(bool windowed, int width, int height)
{
    if (windowed == IsWindowed()) return;
    if (windowed) {
        SDL_SetWindowFullscreen(m_window.get(), 0);
        SDL_SetWindowSize(m_window.get(), width, height);
        SDL_SetWindowPosition(m_window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_SetWindowFullscreen(m_window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

bool GlWindow::IsWindowed() const { return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) == 0; }

DisplayMapping GlWindow::Mapping(int gameWidth, int gameHeight, bool keepRatio) const
{
    int drawW = 0, drawH = 0, winW = 0, winH = 0;
    SDL_GL_GetDrawableSize(m_window.get(), &drawW, &drawH);
    SDL_GetWindowSize(m_window.get(), &winW, &winH);
    return DisplayMapping(gameWidth, gameHeight, drawW, drawH, winW, winH, keepRatio);
}

int GlWindow::RefreshRate() const
{
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(m_window.get(), &mode) == 0 ? mode.refresh_rate : 0;
}

void GlWindow::Present()
{
    SDL_GL_SwapWindow(m_window.get());
    // A surface without a screen is swapped without a flush: a software GL driver would then queue
    // frame after frame of drawing, holding every picture it reads (freed ones too) until its queue
    // fills. Finishing the frame gives them back.
    if (m_finishOnPresent) glFinish();
}

bool GlWindow::IsDestroyNotice(const SDL_Event& event) const
{
    if (event.type != SDL_SYSWMEVENT || !m_xWindow || !event.syswm.msg) return false;
    const SDL_SysWMmsg& msg = *event.syswm.msg;
    return msg.subsystem == SDL_SYSWM_X11 && msg.msg.x11.event.type == DestroyNotify &&
           msg.msg.x11.event.xdestroywindow.window == m_xWindow;
}

std::optional<GlWindow::Press> GlWindow::PressIn(const SDL_Event& event) const
{
    if (event.type != SDL_SYSWMEVENT || !m_xWindow || !event.syswm.msg) return std::nullopt;
    const SDL_SysWMmsg& msg = *event.syswm.msg;
    if (msg.subsystem != SDL_SYSWM_X11 || msg.msg.x11.event.type != ButtonPress) return std::nullopt;
    const XButtonEvent& press = msg.msg.x11.event.xbutton;
    if (press.window != m_xWindow) return std::nullopt;
    // As SDL numbers them: 4 to 7 turn the wheel, 8 and 9 are the side buttons.
    if (press.button >= 4 && press.button <= 7) return std::nullopt;
    const Uint8 button = static_cast<Uint8>(press.button >= 8 ? press.button - 8 + SDL_BUTTON_X1 : press.button);
    return Press{button, static_cast<float>(press.x), static_cast<float>(press.y)};
}

void GlWindow::Abandon()
{
    m_context.Abandon();
    (void)m_window.release();
    // Freeing the cursor in use would set another on the window.
    for (auto& entry : m_cursors)
        (void)entry.second.release();
}

void GlWindow::ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void GlWindow::SetSystemCursor(HCURSOR cursor)
{
    const SDL_SystemCursor id = SdlCursorFor(cursor);
    CursorPtr& slot = m_cursors[static_cast<HCURSOR>(id)];
    if (!slot) slot.reset(SDL_CreateSystemCursor(id));
    if (slot) SDL_SetCursor(slot.get());
}

bool GlWindow::MouseOver() const { return SDL_GetMouseFocus() == m_window.get(); }

void GlWindow::RefreshPointer()
{
    SDL_SetCursor(nullptr); // redraws the current cursor
}

} // namespace platform::gl
