#include "platform/gl/GlEngine.h"

#include "platform/gl/EngineTexture.h"
#include "platform/gl/LocalXServer.h"
#include "platform/gl/WindowEngine.h"
#include "platform/gl/SdlHandles.h"
#include "platform/gl/WindowSystemErrors.h"
#include "platform/EngineBackends.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace platform {
namespace {

bool Named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// Long enough for a server to get past the end of a client cut off under load, short enough that
// a start that cannot work ends soon.
constexpr auto kRetryFor = std::chrono::milliseconds(2500);

// What was asked for, for the reason told.
std::string Asked()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    return std::string(Named("SDL_VIDEODRIVER") ? "SDL_VIDEODRIVER=" + std::string(driver) + ", " : "") +
           (Named("DISPLAY") ? "DISPLAY=" + std::string(display) : "DISPLAY unset");
}

// One try; null with `reason` set when the video system did not start or would show nothing.
gl::SdlSubsystem* TryVideo(std::string& reason)
{
    auto video = std::make_unique<gl::SdlSubsystem>(SDL_INIT_VIDEO);
    if (!video->Ok()) {
        reason = SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name(driver ? driver : "");
    // Asked for by name, a driver without a screen is what the caller wanted (tests, tools).
    if (Named("SDL_VIDEODRIVER") || (name != "offscreen" && name != "dummy" && !name.empty())) return video.release();
    reason = "SDL found only its '" + std::string(name) + "' video driver, which shows nothing";
    return nullptr;
}

} // namespace

VideoStart StartVideoForWindow(EngineCallback displayLost)
{
    const bool named = Named("SDL_VIDEODRIVER");
    if (!named && !Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) return {VideoStart::State::NoDisplay, {}};
    gl::SetDisplayLostWork(displayLost);
    gl::QuitOnWindowSystemErrorsBeforeVideo();
    const auto until = std::chrono::steady_clock::now() + kRetryFor;
    std::string reason;
    // Kept for the process: the window's own start then finds it up, on this connection.
    static gl::SdlSubsystem* kept = nullptr;
    while (!(kept = TryVideo(reason))) {
        const bool serverThere = gl::LocalXServerListens();
        if (!serverThere && !named) return {VideoStart::State::NoDisplay, {}};
        if (!serverThere || std::chrono::steady_clock::now() >= until)
            return {VideoStart::State::Failed, reason + " (" + Asked() + ")"};
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

} // namespace platform

namespace platform::gl {
namespace {

WindowEngine* Installed() { return dynamic_cast<WindowEngine*>(CurrentEngine()); }

} // namespace

bool IsGlEngineInstalled() { return Installed() != nullptr; }

GlDrawStats DrawStats()
{
    const WindowEngine* engine = Installed();
    if (!engine) return {};
    GlDrawStats stats{engine->DrawCalls(), engine->QuadsDrawn(), engine->Presents(), engine->TexturePageCount()};
    engine->CountTextures(stats.textures, stats.cardBytes, stats.cpuBytes);
    stats.nearestQuads = engine->NearestQuadsDrawn();
    stats.stackedQuads = engine->StackedQuadsDrawn();
    stats.submissions = engine->Submissions();
    stats.texturePageRows = engine->TexturePageRows();
    stats.pageAreaUsed = engine->TexturePageUsedArea();
    stats.samplesPassed = engine->SamplesPassed();
    stats.framesSampled = engine->FramesSampled();
    stats.readBacks = EngineTexture::ReadBacks();
    return stats;
}

bool ReadBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    WindowEngine* engine = Installed();
    return engine && engine->ReadBackBuffer(pixels, width, height);
}

void SetCapturePresents(bool on)
{
    if (WindowEngine* engine = Installed()) engine->SetCapturePresents(on);
}

bool LastPresented(std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    const WindowEngine* engine = Installed();
    return engine && engine->LastPresented(pixels, width, height);
}

int TexturePageOf(HTEXTURE tex)
{
    const WindowEngine* engine = Installed();
    return engine ? engine->TexturePageOf(tex) : -1;
}

void SetCoverPlanning(bool on)
{
    if (WindowEngine* engine = Installed()) engine->SetCoverPlanning(on);
}

void SetNearestSampling(bool on)
{
    if (WindowEngine* engine = Installed()) engine->SetNearestSampling(on);
}

bool SetCountSamples(bool on)
{
    WindowEngine* engine = Installed();
    return engine && engine->SetCountSamples(on);
}

void SetPresentObserver(void (*observer)())
{
    if (WindowEngine* engine = Installed()) engine->SetPresentObserver(observer);
}

} // namespace platform::gl

namespace platform {

void InstallGlEngine() { InstallEngine(std::make_unique<gl::WindowEngine>()); }

} // namespace platform
