#pragma once
// The window backend of the engine (SDL2 + OpenGL). The program installs it; tests, tools and
// benchmarks reach its counters and its back buffer through the functions below, which answer
// for the installed engine only when it is the window backend.
#include "platform/EngineInterface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Makes a window engine the one hgeCreate hands out (replacing the installed one).
void InstallGlEngine();

// What starting the video system for the window found.
struct VideoStart {
    enum class State {
        Ready,
        NoDisplay, // no video system asked for by name, and no display named or no X server at the one named
        Failed,    // the video system did not start, or would show nothing: `reason` says why
    };
    State state = State::Ready;
    std::string reason; // for Failed: SDL's own words, and what was asked for
};

// Starts the video system for the window to come (kept for the process: the window's start finds
// it up). A local X server that runs but turns the start away is asked again for a short while. The
// connection lost meanwhile runs `displayLost` and ends the process with status 1.
VideoStart StartVideoForWindow(EngineCallback displayLost);

} // namespace platform

namespace platform::gl {

bool IsGlEngineInstalled();

struct GlDrawStats {
    std::uint64_t drawCalls = 0;     // GL draw calls since the engine was made
    std::uint64_t quads = 0;         // quads those calls drew
    std::uint64_t presents = 0;      // frames shown
    int texturePages = 0;            // pages holding the small pictures loaded from files
    int textures = 0;                // live engine textures (pictures, blanks, targets' textures)
    std::uint64_t cardBytes = 0;     // bytes of the GL textures they and the pages hold
    std::uint64_t cpuBytes = 0;      // bytes of their CPU copies
    std::uint64_t nearestQuads = 0;  // quads drawn texel for pixel, sampled nearest
    std::uint64_t stackedQuads = 0;  // quads drawn over a depth test, what later opaque ones hide left out
    std::uint64_t submissions = 0;   // times a frame was handed to the driver before it was shown
    int texturePageRows = 0;         // rows of all the pages' textures (each kPageWidth wide)
    std::int64_t pageAreaUsed = 0;   // pixels of those the pictures in them take, frames included
    std::uint64_t samplesPassed = 0; // while counting (SetCountSamples): samples the shown frames passed
    std::uint64_t framesSampled = 0; // and the frames shown
    std::uint64_t readBacks = 0;     // textures' pixels read back from the card since the start
};
GlDrawStats DrawStats();

// The back buffer as it stands now (drawn but not yet presented), top row first, 0xAARRGGBB;
// its size is the window's drawable size. False without an initiated window engine.
bool ReadBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height);
// When on, every present keeps a copy of what it shows, for LastPresented.
void SetCapturePresents(bool on);
bool LastPresented(std::vector<std::uint32_t>& pixels, int& width, int& height);
// The texture page a picture lies in (0 first); -1 for a texture of its own.
int TexturePageOf(HTEXTURE tex);
// Off: every quad is drawn, blended, and every frame shown, even one that repeats the last (on by
// default: quads under a later opaque one are left out, and a repeated frame is not drawn).
void SetCoverPlanning(bool on);
// Off: every picture is filtered, also one drawn texel for pixel (for comparisons).
void SetNearestSampling(bool on);
// On: the driver counts the samples (pixels) each shown frame's drawing passes, an occlusion query
// over the whole frame (each shown frame then waits for its count). False where it cannot.
bool SetCountSamples(bool on);
// Called after every frame the window engine shows (start-up benchmarks time the first one).
void SetPresentObserver(void (*observer)());

} // namespace platform::gl
