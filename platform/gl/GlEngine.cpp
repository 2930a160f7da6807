#include "platform/gl/GlEngine.h"

#include "platform/gl/EngineTexture.h"
#include "platform/gl/WindowEngine.h"
#include "platform/gl/SdlHandles.h"
#include "platform/gl/WindowSystemErrors.h"
#include "platform/EngineBackends.h"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

bool Named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

bool StartVideoForWindow(EngineCallback displayLost)
{
    if (Named("SDL_VIDEODRIVER")) return true; // a video system asked for by name starts as it always did
    if (!Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) return false;
    gl::SetDisplayLostWork(displayLost);
    gl::QuitOnWindowSystemErrorsBeforeVideo();
    // Kept for the process: the window's own start then finds it up, on this connection.
    static const gl::SdlSubsystem* const video = new gl::SdlSubsystem(SDL_INIT_VIDEO);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!video->Ok() || !driver) return false;
    const std::string_view name(driver);
    return name != "offscreen" && name != "dummy";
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
