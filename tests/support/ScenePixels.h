#pragma once
// What the player sees of a drawn frame: its pixels read once, the light of a pixel or of a screen
// area, and where the frames of these tests are written to be looked at.
#include "platform/HeadlessEngine.h"
#include "support/PixelCheck.h"
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace playpolish {

// The screen the program asks for, as its entry point sets it (the headless engine starts smaller).
inline void GameScreenSize(platform::HeadlessEngine& engine)
{
    engine.System_SetStateInt(ScreenWidth, 1024);
    engine.System_SetStateInt(ScreenHeight, 768);
}

// The folder of the build, where each test leaves the frame it judged.
inline std::string FramePath(const std::string& name)
{
    return std::string(QUENLITH_BINARY_DIR) + "/play-polish-" + name + ".png";
}

// The lightness of a pixel as the eye weighs its channels, in 0..255.
inline int Luma(std::uint32_t argb)
{
    return static_cast<int>((((argb >> 16) & 0xFF) * 3 + ((argb >> 8) & 0xFF) * 6 + (argb & 0xFF)) / 10);
}

// A drawn frame's pixels, kept to be read at many places.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    int LumaAt(int x, int y) const { return Luma(pixels[static_cast<size_t>(y) * width + x]); }

    // The mean of (r + g + b) / 3 over the area, in 0..255; -1 where the area is off the frame.
    float MeanLight(int left, int top, int areaWidth, int areaHeight) const
    {
        float sum = 0;
        int count = 0;
        for (int y = std::max(0, top); y < std::min(height, top + areaHeight); ++y)
            for (int x = std::max(0, left); x < std::min(width, left + areaWidth); ++x) {
                const std::uint32_t p = pixels[static_cast<size_t>(y) * width + x];
                sum += static_cast<float>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3.0f;
                ++count;
            }
        return count ? sum / static_cast<float>(count) : -1;
    }
};

inline Frame ReadFrame(platform::HeadlessEngine& engine, const std::function<void()>& draw)
{
    Frame frame;
    testsupport::DrawFrameWithPixels(engine, draw);
    const HTEXTURE back = engine.BackBuffer();
    frame.width = engine.Texture_GetWidth(back);
    frame.height = engine.Texture_GetHeight(back);
    if (const std::uint32_t* pixels = engine.Texture_Lock(back, true)) {
        frame.pixels.assign(pixels, pixels + static_cast<size_t>(frame.width) * frame.height);
        engine.Texture_Unlock(back);
    }
    return frame;
}

// The mean light of an area of the frame `draw` draws (see Frame::MeanLight); -1 without pixels.
inline float MeanLight(platform::HeadlessEngine& engine, const std::function<void()>& draw, int left, int top,
                       int width, int height)
{
    const Frame frame = ReadFrame(engine, draw);
    return frame.pixels.empty() ? -1 : frame.MeanLight(left, top, width, height);
}

} // namespace playpolish
