// How much the title fills on the screen, by the driver's own count: the real program on the window
// engine (the display's x11 where DISPLAY is set, else SDL's offscreen driver) over the build's
// demo content, from the frames after the one that opens the title (which still draws the screen
// it replaces), for a number of seconds, each frame's samples passed counted by an occlusion query
// over the whole frame. One line a second:
//   second <n>: <screens> screens a frame, <calls> draw calls a frame, <frames> frames shown
// then the whole visit's figure and its worst second. Exits 1 when a second fills more than the
// bound (2.5 screens by default, --bound B), 2 when the program did not reach the title.
//   title_fill [--seconds S] [--bound B] <build>/content
#include "app/Application.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/NextScreens.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/gl/GlEngine.h"
#include "state/ProfileManager.h"
#include "tools/measure/ProgramStart.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Visit {
    double seconds = 10;
    double bound = 2.5;
    Clock::time_point secondStart{};
    platform::gl::GlDrawStats atSecond{};
    platform::gl::GlDrawStats atStart{};
    int second = 0;
    double worst = 0;
    bool counting = false;
    bool done = false;
};

Visit g_visit;
int g_framesLeft = 0; // while reaching the title

// Screens a frame since `from`, a screen being the game's 1024 x 768 pixels.
double Screens(const platform::gl::GlDrawStats& from, const platform::gl::GlDrawStats& to)
{
    const std::uint64_t frames = to.framesSampled - from.framesSampled;
    return frames ? static_cast<double>(to.samplesPassed - from.samplesPassed) / (1024.0 * 768.0) / frames : 0.0;
}

void EndSecond(Clock::time_point now)
{
    const platform::gl::GlDrawStats stats = platform::gl::DrawStats();
    const std::uint64_t frames = stats.framesSampled - g_visit.atSecond.framesSampled;
    const double screens = Screens(g_visit.atSecond, stats);
    std::printf("second %d: %.2f screens a frame, %.1f draw calls a frame, %llu frames shown\n", ++g_visit.second,
                screens, frames ? static_cast<double>(stats.drawCalls - g_visit.atSecond.drawCalls) / frames : 0.0,
                static_cast<unsigned long long>(frames));
    std::fflush(stdout);
    g_visit.worst = std::max(g_visit.worst, screens);
    g_visit.atSecond = stats;
    g_visit.secondStart = now;
}

bool Frame()
{
    if (Application::Instance().Frame()) return true;
    if (!g_visit.counting) return --g_framesLeft <= 0;
    const Clock::time_point now = Clock::now();
    if (now - g_visit.secondStart >= std::chrono::seconds(1)) EndSecond(now);
    g_visit.done = g_visit.second >= static_cast<int>(g_visit.seconds);
    return g_visit.done;
}

void RunFrames(EngineInterface* engine, int count)
{
    g_framesLeft = count;
    engine->System_Start();
}

EngineInterface* Start(const fs::path& home, const std::string& content)
{
    measure::UseRunFolders(home);
    ::setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
    platform::SetContentRoot(content);
    platform::InstallGlEngine();
    return measure::StartProgram(&Frame);
}

bool OnTitle()
{
    return static_cast<bool>(
        Core::DynamicCast<Screens::CMainMenuScreen>(Core::UI::CScreenManager::Instance().GetTopScreen()));
}

int Measure(EngineInterface* engine)
{
    RunFrames(engine, 20); // the splash pictures' first frames
    State::CProfileManager::Instance().CreateProfile(L"Fill", false);
    State::CProfileManager::Instance().SelectProfile(L"Fill", false);
    State::CProfileManager::Instance().GetCurrentProfile().pendingDialogId.clear();
    ChangeScreen(Core::UI::CScreenManager::Instance().GetTopScreen(), Screens::MainMenuScreenFactory(),
                 CreateNothingEffect(), true);
    for (int i = 0; i < 400 && !OnTitle(); ++i)
        RunFrames(engine, 1);
    // The frame that opens it still draws the screen it replaces and loads its pictures.
    RunFrames(engine, 2);
    if (!OnTitle() || !platform::gl::SetCountSamples(true)) return 2;
    g_visit.counting = true;
    g_visit.secondStart = Clock::now();
    g_visit.atStart = g_visit.atSecond = platform::gl::DrawStats();
    while (!g_visit.done)
        engine->System_Start();
    const platform::gl::GlDrawStats end = platform::gl::DrawStats();
    std::printf("title over %d s: %.2f screens a frame, worst second %.2f (bound %.2f)\n", g_visit.second,
                Screens(g_visit.atStart, end), g_visit.worst, g_visit.bound);
    return g_visit.worst <= g_visit.bound ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string content;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            g_visit.seconds = std::max(1.0, std::atof(argv[++i]));
        else if (arg == "--bound" && i + 1 < argc)
            g_visit.bound = std::atof(argv[++i]);
        else
            content = arg;
    }
    if (content.empty()) {
        std::fprintf(stderr, "usage: title_fill [--seconds S] [--bound B] <build>/content\n");
        return 2;
    }
    const fs::path home = fs::temp_directory_path() / ("quenlith_title_fill_" + std::to_string(::getpid()));
    EngineInterface* engine = Start(home, fs::absolute(content).string());
    const int status = engine ? Measure(engine) : 2;
    if (engine) {
        engine->System_Shutdown();
        engine->Release();
    }
    fs::remove_all(home);
    std::fflush(stdout);
    std::_Exit(status); // the program's globals are not taken apart: the figures are all it was for
}
