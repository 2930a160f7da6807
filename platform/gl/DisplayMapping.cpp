/*
 * Works out in the constructor where the game picture sits in the drawable and how far it is
 * scaled; the other methods only read the result. Mouse positions go from window points to
 * drawable pixels to game pixels, and rectangles go from game to drawable pixels. Sizes are raised
 * to at least 1, so no division meets zero.
 */
#include "platform/gl/DisplayMapping.h"

#include <algorithm>
#include <cmath>

namespace platform::gl {

DisplayMapping::DisplayMapping(int gameWidth, int gameHeight, int drawableWidth, int drawableHeight, int windowWidth,
                               int windowHeight, bool keepRatio)
    : m_gameW(std::max(gameWidth, 1)),
      m_gameH(std::max(gameHeight, 1)),
      m_drawW(std::max(drawableWidth, 1)),
      m_drawH(std::max(drawableHeight, 1))
{
    m_pointToPixelX = static_cast<float>(m_drawW) / static_cast<float>(std::max(windowWidth, 1));
    m_pointToPixelY = static_cast<float>(m_drawH) / static_cast<float>(std::max(windowHeight, 1));
    m_picture = {0, 0, m_drawW, m_drawH};
    if (keepRatio) {
        // The smaller ratio makes the whole picture fit. A 1024 x 768 game on a 1920 x 1080
        // drawable: min(1.875, 1.40625) gives 1440 x 1080 at x 240, y 0.
        const double scale = std::min(static_cast<double>(m_drawW) / m_gameW, static_cast<double>(m_drawH) / m_gameH);
        m_picture.w = std::clamp(static_cast<int>(std::lround(m_gameW * scale)), 1, m_drawW);
        m_picture.h = std::clamp(static_cast<int>(std::lround(m_gameH * scale)), 1, m_drawH);
        m_picture.x = (m_drawW - m_picture.w) / 2;
        m_picture.y = (m_drawH - m_picture.h) / 2;
    }
    m_scaleX = static_cast<float>(m_picture.w) / static_cast<float>(m_gameW);
    m_scaleY = static_cast<float>(m_picture.h) / static_cast<float>(m_gameH);
}

float DisplayMapping::ViewLeft() const { return -m_picture.x / m_scaleX; }

float DisplayMapping::ViewTop() const { return -m_picture.y / m_scaleY; }

float DisplayMapping::ViewRight() const { return (m_drawW - m_picture.x) / m_scaleX; }

float DisplayMapping::ViewBottom() const { return (m_drawH - m_picture.y) / m_scaleY; }

void DisplayMapping::WindowToGame(float windowX, float windowY, float& gameX, float& gameY) const
{
    const float px = windowX * m_pointToPixelX - static_cast<float>(m_picture.x);
    const float py = windowY * m_pointToPixelY - static_cast<float>(m_picture.y);
    gameX = std::clamp(std::floor(px / m_scaleX), 0.0f, static_cast<float>(m_gameW - 1));
    gameY = std::clamp(std::floor(py / m_scaleY), 0.0f, static_cast<float>(m_gameH - 1));
}

PixelBox DisplayMapping::GameToDrawable(float x, float y, float w, float h) const
{
    const int left = std::clamp(static_cast<int>(std::lround(m_picture.x + x * m_scaleX)), 0, m_drawW);
    const int top = std::clamp(static_cast<int>(std::lround(m_picture.y + y * m_scaleY)), 0, m_drawH);
    // Each edge is rounded by itself and the size is their difference, so rectangles sharing an
    // edge in game pixels get no gap or overlap. The lower bound left keeps the width from going
    // negative.
    const int right = std::clamp(static_cast<int>(std::lround(m_picture.x + (x + w) * m_scaleX)), left, m_drawW);
    const int bottom = std::clamp(static_cast<int>(std::lround(m_picture.y + (y + h) * m_scaleY)), top, m_drawH);
    return {left, top, right - left, bottom - top};
}

EngineArea DisplayMapping::FreeArea(int index) const
{
    auto round = [](float v) { return static_cast<std::int32_t>(std::lround(v)); };
    // The values are edges, not a position and size. With 1024 x 768 on 1920 x 1080, index 0 gives
    // -171, 0, 0, 768 and index 1 gives 1024, 0, 1195, 768.
    if (m_picture.w < m_drawW) {
        if (index == 0) return {round(ViewLeft()), 0, 0, m_gameH};
        return {m_gameW, 0, round(ViewRight()), m_gameH};
    }
    if (m_picture.h < m_drawH) {
        if (index == 0) return {0, round(ViewTop()), m_gameW, 0};
        return {0, m_gameH, m_gameW, round(ViewBottom())};
    }
    return {};
}

} // namespace platform::gl
