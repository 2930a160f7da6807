#pragma once
// The game's window with its GL context: title, icon, windowed or full screen (at the desktop's
// resolution, the picture scaled by the renderer), the system cursor and presenting frames.
#include "platform/gl/DisplayMapping.h"
#include "platform/gl/SdlHandles.h"
#include "platform/EngineInterface.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::gl {

struct WindowSettings {
    std::string title;
    int width = 1024;
    int height = 768;
    bool windowed = true;
};

class GlWindow {
public:
    // Null on failure, with the reason in error.
    static std::unique_ptr<GlWindow> Open(const WindowSettings& settings, std::string& error);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return m_window.get(); }
    Uint32 Id() const { return SDL_GetWindowID(m_window.get()); }

    void SetTitle(const std::string& title);
    // An image content file as the window's icon; anything else leaves the icon as it is.
    void SetIcon(const std::string& name);
    // Windowed at the game's size, centred; or full screen at the desktop's resolution.
    void SetWindowed(bool windowed, int width, int height);
    // As the window is now, also after a change made outside the game.
    bool IsWindowed() const;
    DisplayMapping Mapping(int gameWidth, int gameHeight, bool keepRatio) const;
    void Present();
    bool VsyncOn() const { return m_vsync; }
    // Frames a second of the display the window is on; 0 when it does not say.
    int RefreshRate() const;

    // Whether the event is the window system's notice that this window was destroyed.
    bool IsDestroyNotice(const SDL_Event& event) const;
    // A button the window system pressed in this window, as SDL numbers it, and where.
    struct Press {
        Uint8 button = 0;
        float x = 0, y = 0;
    };
    std::optional<Press> PressIn(const SDL_Event& event) const;
    // Lets go of the window and its context without a word to the server (the window is gone:
    // SDL's end of it would wait for an answer about it that never comes).
    void Abandon();

    void ShowCursor(bool show);
    void SetSystemCursor(HCURSOR cursor);
    bool MouseOver() const;
    void RefreshPointer();

private:
    GlWindow() = default;

    SdlSubsystem m_video{SDL_INIT_VIDEO};
    WindowPtr m_window;
    GlContextOwner m_context;
    std::map<HCURSOR, CursorPtr> m_cursors;
    unsigned long m_xWindow = 0; // the X window behind it; 0 under other video systems
    bool m_vsync = false;
    bool m_finishOnPresent = false; // the offscreen driver's swap does not flush
};

} // namespace platform::gl
