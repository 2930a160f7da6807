/*
 * Writes the input of a run as route lines, through one writer for the whole process that exists
 * only when the environment names an output file. Idle frames are added to a count, which goes out
 * as a single wait before the next input, mark or screen change, so the lines keep the order of
 * the run. The free functions look the writer up and do nothing without one.
 */
#include "support/RouteRecorder.h"
#include "platform/EngineKeys.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

namespace testsupport {
namespace {

// X's name of an engine key; empty for one the route does not play.
std::string KeyName(int key)
{
    if (key >= KeyA && key <= KeyZ) return std::string(1, static_cast<char>('a' + (key - KeyA)));
    if (key >= Key0 && key <= Key9) return std::string(1, static_cast<char>(key));
    switch (key) {
    case KeyEnter: return "Return";
    case KeyEscape: return "Escape";
    case KeySpace: return "space";
    case KeyBackspace: return "BackSpace";
    case KeyTab: return "Tab";
    case KeyGrave: return "grave";
    case KeyMinus: return "minus";
    // X names this key by its unshifted sign, so plus goes out as equal.
    case KeyPlus: return "equal";
    case KeyLeft: return "Left";
    case KeyRight: return "Right";
    case KeyUp: return "Up";
    case KeyDown: return "Down";
    default: return {};
    }
}

class Route {
public:
    static Route* Instance()
    {
        // The environment is read once, at the first call; an unset or empty variable leaves null
        // for the rest of the process.
        static const std::unique_ptr<Route> route = [] {
            const char* path = std::getenv("QUENLITH_ROUTE_OUT");
            return path && *path ? std::make_unique<Route>(path) : nullptr;
        }();
        return route.get();
    }
    explicit Route(const char* path) : m_out(path, std::ios::trunc) {}

    void Frames(int count, const platform::FrameInput* input)
    {
        // Input goes out before its own frames are counted: 3 idle frames, then 1 with a move to
        // 10, 20, give wait 3, move 10 20, and 1 frame still waiting.
        if (input) Input(*input);
        m_waiting += count;
    }
    void Mark(const std::string& text)
    {
        Flush();
        m_out << "mark " << text << '\n' << std::flush;
        if (m_note) std::cerr << "route mark " << text << ": " << m_note() << std::endl;
    }
    void Screen(const std::string& name)
    {
        if (name == m_screen) return;
        Flush();
        m_screen = name;
        m_out << "screen " << (name.empty() ? "-" : name) << '\n';
    }
    void SetNote(std::function<std::string()> note) { m_note = std::move(note); }

private:
    void Input(const platform::FrameInput& input)
    {
        const bool moves = input.mouseX && input.mouseY;
        const int x = moves ? static_cast<int>(std::lround(*input.mouseX)) : m_x;
        const int y = moves ? static_cast<int>(std::lround(*input.mouseY)) : m_y;
        const bool buttons = !input.pressed.empty() || !input.released.empty();
        // Input that changes nothing returns before the flush, so a pointer resting on the same
        // pixel does not split a wait in two.
        if (!(x != m_x || y != m_y || buttons || input.key || input.chr)) return;
        Flush();
        if (x != m_x || y != m_y) m_out << "move " << x << ' ' << y << '\n';
        m_x = x;
        m_y = y;
        // Releases go first, so a button let go and pressed within one frame comes out as up, then
        // down.
        for (int key : input.released)
            if (key == KeyLButton) m_out << "up\n";
        for (int key : input.pressed)
            if (key == KeyLButton) m_out << "down\n";
        if (const std::string name = KeyName(input.key); !name.empty()) m_out << "key " << name << '\n';
        if (input.chr > 0) m_out << "type " << input.chr << '\n';
    }
    void Flush()
    {
        if (m_waiting > 0) m_out << "wait " << m_waiting << '\n';
        m_waiting = 0;
    }

    std::ofstream m_out;
    int m_waiting = 0;
    int m_x = -1, m_y = -1;
    std::function<std::string()> m_note;
    std::string m_screen;
};

} // namespace

void RecordFrames(int count, const platform::FrameInput* input)
{
    if (Route* route = Route::Instance()) route->Frames(count, input);
}

void RouteScreen(const std::string& name)
{
    if (Route* route = Route::Instance()) route->Screen(name);
}

void RouteMark(const std::string& text)
{
    if (Route* route = Route::Instance()) route->Mark(text);
}

void SetRouteNote(std::function<std::string()> note)
{
    if (Route* route = Route::Instance()) route->SetNote(std::move(note));
}

} // namespace testsupport
