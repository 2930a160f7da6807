#pragma once
// The real game program started under an X server of its own (Xvfb), from a linked copy of the
// build's demo content with a developer route, its data in a folder of the test's; the test then
// acts on its window as another X client would (hides, shows, destroys it) and waits for its end.
#include "support/TempDir.h"
#include "support/XServer.h"
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Xvfb and the game program are there to run.
bool CanRunGameUnderXvfb();
// Leads a shell command that starts the game on an X display: a GL test earlier in the same process
// names the offscreen video driver in the environment, and a game started under it has no window.
inline constexpr const char* kOnXDisplay = "env -u SDL_VIDEODRIVER";

class GameUnderXvfb {
public:
    // The game starts only once its server is up (see Server()): one of its own, or `server`, which
    // then outlives it (games one after another on one server).
    GameUnderXvfb(const TempDir& dir, const std::string& devAttributes);
    GameUnderXvfb(const TempDir& dir, const std::string& devAttributes, const XServer& server);
    ~GameUnderXvfb();
    GameUnderXvfb(const GameUnderXvfb&) = delete;
    GameUnderXvfb& operator=(const GameUnderXvfb&) = delete;

    const XServer& Server() const { return m_server; }
    // Frames the game has run (0 before its first).
    std::uint64_t Frames() const;
    // Waits (at most 30 s) until the game has run that many frames.
    bool AwaitFrames(std::uint64_t count) const;
    // Finds the game's window by its title; false when there is none.
    bool FindWindow();
    void UnmapWindow();
    void MapWindow();
    void DestroyWindow();
    // The keyboard focus to the game's window (as `xdotool windowfocus` gives it).
    void FocusWindow();
    // Real input through the server's test extension, as a player's: the pointer to a pixel of
    // the game's window (false without the extension), and the left button pressed or released
    // where the pointer stands, whether the window is shown or not.
    bool PointerTo(int x, int y);
    void LeftButton(bool down);
    // The lines "screen NAME" the game wrote as its top screen changed (with QUENLITH_MEMORY_REPORT).
    int TimesShown(const std::string& name) const;
    // Waits (at most 10 s) until the game has written that many of them.
    bool AwaitScreen(const std::string& name, int count) const;
    // The game's exit status once it ended within the limit; -1 when it did not (it is then killed).
    int AwaitEnd(std::chrono::milliseconds limit);

    std::filesystem::path SaveFile() const;
    std::vector<std::string> CrashReports() const;
    // Its standard error and its log.
    std::string Said() const;

private:
    void Ask(const char* request);
    void CloseConnection();

    void Start(const std::string& devAttributes);

    const TempDir& m_dir;
    std::unique_ptr<XServer> m_own;
    const XServer& m_server;
    std::future<std::string> m_run;
    void* m_xlib = nullptr;
    void* m_xtest = nullptr;
    void* m_connection = nullptr;
    unsigned long m_window = 0;
    bool m_ended = false;
};

} // namespace testsupport
