/*
 * Runs the built game as a process of its own on an X server, drives its window through Xlib and
 * learns what it did from files in the test's folder. Start lays out the content and launches the
 * game on another thread; the frame and screen queries then poll the files it writes. FindWindow
 * must succeed before the window, focus and pointer calls have any effect, as it opens the
 * connection they share. AwaitEnd closes that connection and collects the exit code.
 */
#include "support/GameUnderXvfb.h"
#include "support/RunCommand.h"
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace testsupport {
namespace {

const std::string kProgram = QUENLITH_BINARY_DIR "/quenlith";

// A file that cannot be opened reads as an empty string.
std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Looks the function up at run time. Nothing checks the cast, so F must match the C signature
// exactly, and the name must be one the library exports.
template <class F>
F Find(void* xlib, const char* name)
{
    return reinterpret_cast<F>(dlsym(xlib, name));
}

} // namespace

bool CanRunGameUnderXvfb() { return XServer::Available() && std::filesystem::exists(kProgram); }

// Members are initialised in the order the class declares them, so m_own has to be declared before
// m_server, which is set from it.
GameUnderXvfb::GameUnderXvfb(const TempDir& dir, const std::string& devAttributes)
    : m_dir(dir), m_own(std::make_unique<XServer>()), m_server(*m_own)
{
    Start(devAttributes);
}

GameUnderXvfb::GameUnderXvfb(const TempDir& dir, const std::string& devAttributes, const XServer& server)
    : m_dir(dir), m_server(server)
{
    Start(devAttributes);
}

void GameUnderXvfb::Start(const std::string& devAttributes)
{
    // With no server m_run stays invalid, which AwaitFrames and AwaitEnd take as a game that never
    // started.
    if (!m_server.Up()) return;
    const TempDir& dir = m_dir;
    const std::filesystem::path content = dir.Path() / "content";
    std::filesystem::create_directories(content);
    // The attributes file is not linked: writing through a link would overwrite the build's own
    // copy.
    for (const auto& entry : std::filesystem::directory_iterator(QUENLITH_BINARY_DIR "/content"))
        if (entry.path().filename() != "devattributes.xml")
            std::filesystem::create_symlink(entry.path(), content / entry.path().filename());
    std::ofstream(content / "devattributes.xml") << devAttributes << "\n";
    std::filesystem::create_directories(dir.Path() / "data");
    // The pid file lets AwaitEnd kill the run. The game's stdout is dropped, so the shell's output
    // carries the exit= line that AwaitEnd parses; timeout kills a game still running after 60 s.
    // Paths stand in single quotes and so must not contain one.
    const std::string command = "cd '" + content.string() + "' && " + kOnXDisplay + " DISPLAY=" + m_server.Name() +
                                " SDL_AUDIODRIVER=dummy QUENLITH_MEMORY_REPORT=1 QUENLITH_FRAME_FILE='" + dir.Str() +
                                "/frames' XDG_DATA_HOME='" + dir.Str() + "/data' timeout -s KILL 60 '" + kProgram +
                                "' 2>'" + dir.Str() + "/said' >/dev/null & G=$!; echo $G >'" + dir.Str() +
                                "/pid'; wait $G; echo exit=$?";
    // The command is captured by value because Start returns while the thread still runs. m_run
    // becomes ready when the shell has ended.
    m_run = std::async(std::launch::async, [command] { return RunCommand(command).out; });
}

GameUnderXvfb::~GameUnderXvfb()
{
    // A zero limit kills a game still running; otherwise the future's destructor would block until
    // it ended. The libraries are unloaded last, since closing the connection calls into them.
    AwaitEnd(std::chrono::milliseconds(0));
    CloseConnection();
    if (m_xtest) dlclose(m_xtest);
    if (m_xlib) dlclose(m_xlib);
}

std::uint64_t GameUnderXvfb::Frames() const
{
    std::uint64_t frames = 0;
    std::ifstream in(m_dir.Path() / "frames", std::ios::binary);
    in.read(reinterpret_cast<char*>(&frames), sizeof frames);
    // A counter file that is absent or shorter than eight bytes counts as no frames.
    return in ? frames : 0;
}

bool GameUnderXvfb::AwaitFrames(std::uint64_t count) const
{
    // At most 600 waits of 50 ms, about 30 s. The count is read once more after the end, as the
    // last frames may have come since the check above.
    for (int i = 0; i < 600; ++i) {
        if (Frames() >= count) return true;
        // Ended (or never started): no more frames come.
        if (!m_run.valid() || m_run.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return Frames() >= count;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// May be called again until the window appears: the library, the connection and a window once
// found are kept. It looks only at direct children of the root window, by exact title.
bool GameUnderXvfb::FindWindow()
{
    if (!m_xlib) m_xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!m_xlib) return false;
    if (!m_connection) m_connection = Find<Display* (*)(const char*)>(m_xlib, "XOpenDisplay")(m_server.Name().c_str());
    auto* x = static_cast<Display*>(m_connection);
    if (!x) return false;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    const auto query = Find<Status (*)(Display*, Window, Window*, Window*, Window**, unsigned*)>(m_xlib, "XQueryTree");
    const auto fetch = Find<Status (*)(Display*, Window, char**)>(m_xlib, "XFetchName");
    const auto release = Find<int (*)(void*)>(m_xlib, "XFree");
    if (!query(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return false;
    for (unsigned i = 0; i < count && !m_window; ++i) {
        char* title = nullptr;
        if (fetch(x, children[i], &title) && title) {
            if (std::string(title) == "Quenlith") m_window = children[i];
            release(title);
        }
    }
    if (children) release(children);
    return m_window != 0;
}

// The request must name an Xlib function that takes just a display and a window. XSync waits until
// the server has handled it, so the change is made on return.
void GameUnderXvfb::Ask(const char* request)
{
    auto* x = static_cast<Display*>(m_connection);
    if (!x || !m_window) return;
    Find<int (*)(Display*, Window)>(m_xlib, request)(x, m_window);
    Find<int (*)(Display*, Bool)>(m_xlib, "XSync")(x, False);
}

void GameUnderXvfb::UnmapWindow() { Ask("XUnmapWindow"); }

void GameUnderXvfb::MapWindow() { Ask("XMapWindow"); }

void GameUnderXvfb::DestroyWindow()
{
    Ask("XDestroyWindow");
    // Closed while the server is surely there: the game's end takes it down, and Xlib would end this
    // process at its next request.
    CloseConnection();
}

// The window must be viewable, or the server answers with an error, on which Xlib's default
// handler ends the process.
void GameUnderXvfb::FocusWindow()
{
    auto* x = static_cast<Display*>(m_connection);
    if (!x || !m_window) return;
    Find<int (*)(Display*, Window, int, Time)>(m_xlib, "XSetInputFocus")(x, m_window, RevertToParent, CurrentTime);
    Find<int (*)(Display*, Bool)>(m_xlib, "XSync")(x, False);
}

// Takes a point inside the window and moves the pointer to it on the root: with the window at
// (100, 50), (10, 20) becomes (110, 70). It also loads the library LeftButton needs.
bool GameUnderXvfb::PointerTo(int x, int y)
{
    auto* display = static_cast<Display*>(m_connection);
    if (!m_xtest) m_xtest = dlopen("libXtst.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!display || !m_window || !m_xtest) return false;
    int rootX = 0, rootY = 0;
    Window child = 0;
    Find<Bool (*)(Display*, Window, Window, int, int, int*, int*, Window*)>(m_xlib, "XTranslateCoordinates")(
        display, m_window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    // Screen -1 is the one the pointer is on; CurrentTime is 0 and serves here as the delay.
    Find<int (*)(Display*, int, int, int, unsigned long)>(m_xtest, "XTestFakeMotionEvent")(display, -1, rootX, rootY,
                                                                                           CurrentTime);
    Find<int (*)(Display*, Bool)>(m_xlib, "XSync")(display, False);
    return true;
}

// Presses or releases where the pointer stands, so PointerTo comes first. A click takes two calls,
// down and then up.
void GameUnderXvfb::LeftButton(bool down)
{
    auto* display = static_cast<Display*>(m_connection);
    if (!display || !m_xtest) return;
    Find<int (*)(Display*, unsigned, Bool, unsigned long)>(m_xtest, "XTestFakeButtonEvent")(
        display, 1, down ? True : False, CurrentTime);
    Find<int (*)(Display*, Bool)>(m_xlib, "XSync")(display, False);
}

// Whatever follows the name is ignored, so "Map" also counts "screen MapScreen".
int GameUnderXvfb::TimesShown(const std::string& name) const
{
    const std::string said = ReadWhole(m_dir.Path() / "said");
    const std::string line = "screen " + name;
    int count = 0;
    for (std::size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + line.size()))
        ++count;
    return count;
}

// Waits up to about 10 s, even when the game has ended meanwhile.
bool GameUnderXvfb::AwaitScreen(const std::string& name, int count) const
{
    for (int i = 0; i < 200; ++i) {
        if (TimesShown(name) >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void GameUnderXvfb::CloseConnection()
{
    if (m_connection) Find<int (*)(Display*)>(m_xlib, "XCloseDisplay")(static_cast<Display*>(m_connection));
    m_connection = nullptr;
}

// Gives the exit code once: "exit=3" yields 3. It is -1 when the game never started, was already
// awaited or had to be killed.
int GameUnderXvfb::AwaitEnd(std::chrono::milliseconds limit)
{
    if (m_ended || !m_run.valid()) return -1;
    CloseConnection();
    const bool ended = m_run.wait_for(limit) == std::future_status::ready;
    // The pid is timeout's: the game under it goes first, then timeout.
    if (!ended) RunCommand("P=$(cat '" + m_dir.Str() + "/pid'); pkill -KILL -P $P; kill -9 $P");
    // Blocks until the shell is done. A future can be read only once, hence m_ended.
    const std::string out = m_run.get();
    m_ended = true;
    const std::size_t at = out.find("exit=");
    return ended && at != std::string::npos ? std::atoi(out.c_str() + at + 5) : -1;
}

// Lies under the XDG_DATA_HOME that Start sets, inside the test's folder.
std::filesystem::path GameUnderXvfb::SaveFile() const { return m_dir.Path() / "data" / "Quenlith" / "Setting"; }

std::vector<std::string> GameUnderXvfb::CrashReports() const
{
    std::vector<std::string> reports;
    std::error_code ec;
    // With the error code given, a missing dump folder yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path() / "data" / "Quenlith" / "dump", ec))
        reports.push_back(entry.path().string());
    return reports;
}

std::string GameUnderXvfb::Said() const
{
    if (!m_server.Up()) return "no X server: " + m_server.Problem();
    return "stderr:\n" + ReadWhole(m_dir.Path() / "said") + "log:\n" + ReadWhole(m_dir.Path() / "content" / "Game.log");
}

} // namespace testsupport
