#pragma once
// Where the game's picture (game pixels, e.g. 1024 x 768) lies on the window's drawable surface,
// and the conversions both ways. Full screen either keeps the picture's proportions, leaving two free
// areas at the sides (or top and bottom), or stretches it over the whole display.
#include "platform/EngineInterface.h"

namespace platform::gl {

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0; // top-left origin

    bool operator==(const PixelBox&) const = default;
    // The two share a pixel.
    bool Overlaps(const PixelBox& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

class DisplayMapping {
public:
    DisplayMapping() = default;
    // window size: the size mouse events are reported in; drawable: the surface's pixels.
    DisplayMapping(int gameWidth, int gameHeight, int drawableWidth, int drawableHeight, int windowWidth,
                   int windowHeight, bool keepRatio);

    bool operator==(const DisplayMapping&) const = default;

    int GameWidth() const { return m_gameW; }
    int GameHeight() const { return m_gameH; }
    int DrawableWidth() const { return m_drawW; }
    int DrawableHeight() const { return m_drawH; }
    // The drawable pixels that show the game picture.
    const PixelBox& Picture() const { return m_picture; }

    // The game coordinates at the drawable's edges (beyond 0..game size when areas are free).
    float ViewLeft() const;
    float ViewTop() const;
    float ViewRight() const;
    float ViewBottom() const;

    // A point in window coordinates as the game pixel under it, kept inside the game picture.
    void WindowToGame(float windowX, float windowY, float& gameX, float& gameY) const;
    // A rectangle in game pixels as drawable pixels (top-left origin), limited to the drawable.
    PixelBox GameToDrawable(float x, float y, float w, float h) const;
    // The free areas around the picture in game pixels (all zero when there are none): index 0 is
    // the left (or top) one, 1 the right (or bottom) one.
    EngineArea FreeArea(int index) const;

private:
    int m_gameW = 1, m_gameH = 1;
    int m_drawW = 1, m_drawH = 1;
    float m_pointToPixelX = 1, m_pointToPixelY = 1;
    PixelBox m_picture{0, 0, 1, 1};
    float m_scaleX = 1, m_scaleY = 1;
};

} // namespace platform::gl
