#pragma once
// The colours a player sees in one drawn frame of the headless engine: the back buffer read once,
// averaged over points given in a part's own coordinates (so that a turned part is read where it
// lies), and saved as a PNG into $QUENLITH_SCREEN_PNGS for a look by eye.
#include "core2/Component.h"
#include "platform/HeadlessEngine.h"
#include "support/PixelCheck.h"
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace blindplay {

struct Colour {
    float r = 0, g = 0, b = 0;
    // How far green stands above the other two channels.
    float Greenness() const { return g - std::max(r, b); }
    float Brightness() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

class ScreenPixels {
public:
    // The frame that `draw` draws, with its pixels.
    ScreenPixels(platform::HeadlessEngine& engine, const std::function<void()>& draw)
    {
        testsupport::DrawFrameWithPixels(engine, draw);
        const HTEXTURE back = engine.BackBuffer();
        m_width = engine.Texture_GetWidth(back);
        m_height = engine.Texture_GetHeight(back);
        const std::uint32_t* pixels = engine.Texture_Lock(back, true);
        m_pixels.assign(pixels, pixels + static_cast<std::size_t>(m_width) * m_height);
        engine.Texture_Unlock(back);
    }

    Colour At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
        const std::uint32_t p = m_pixels[static_cast<std::size_t>(y) * m_width + x];
        return {static_cast<float>((p >> 16) & 0xFF), static_cast<float>((p >> 8) & 0xFF),
                static_cast<float>(p & 0xFF)};
    }

    // The mean colour at these points of the part's own space.
    Colour Mean(Core::CComponent& part, const std::vector<Core::Vector2>& local) const
    {
        Colour sum;
        for (const Core::Vector2& point : local) {
            const Core::Vector2 p = part.LocalToWorld(point);
            const Colour c = At(static_cast<int>(p.x), static_cast<int>(p.y));
            sum.r += c.r, sum.g += c.g, sum.b += c.b;
        }
        const float n = local.empty() ? 1.0f : static_cast<float>(local.size());
        return {sum.r / n, sum.g / n, sum.b / n};
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width = 0, m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

// The game's own screen size: the headless engine's default back buffer is smaller.
inline void GameScreenSize(platform::HeadlessEngine& engine)
{
    engine.System_SetStateInt(ScreenWidth, 1024);
    engine.System_SetStateInt(ScreenHeight, 768);
}

// The frame saved for a look by eye when $QUENLITH_SCREEN_PNGS names a folder.
inline void SaveForLook(platform::HeadlessEngine& engine, const std::function<void()>& draw, const std::string& name)
{
    testsupport::SaveFramePngIfAsked(engine, draw, name);
}

} // namespace blindplay
