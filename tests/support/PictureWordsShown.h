#pragma once
// How much of a placeholder picture's words (its written name or the plates marked on it) the next
// frame shows as the picture's file holds them: the words are the pixels, well inside its rim, that
// differ from the picture's own fill.
#include "support/ContentPicture.h"
#include "support/ScreenPixels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace lastmends {

inline int ColourDistance(std::uint32_t a, std::uint32_t b)
{
    int most = 0;
    for (const int shift : {0, 8, 16})
        most =
            std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)));
    return most;
}

// The share of the words drawn unchanged; a word pixel off the screen counts as not shown.
inline double WordsShown(platform::HeadlessEngine& engine, const std::function<void()>& draw, Core::CComponent& sprite,
                         const std::string& file)
{
    const platform::ArgbImage image = testsupport::ContentPicture(file);
    if (image.width <= 0) return 0.0;
    const auto at = [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y) * image.width + x]; };
    const std::uint32_t fill = at(image.width / 2, image.height - 12);
    const blindplay::ScreenPixels frame(engine, draw);
    int looked = 0, same = 0;
    for (int y = 10; y < image.height - 10; y += 2)
        for (int x = 10; x < image.width - 10; x += 2) {
            if (ColourDistance(at(x, y), fill) <= 60) continue;
            const Core::Vector2 p = sprite.LocalToWorld({(x + 0.5f) / static_cast<float>(image.width) - 0.5f,
                                                         (y + 0.5f) / static_cast<float>(image.height) - 0.5f});
            ++looked;
            if (p.x < 0 || p.y < 0 || p.x >= 1024 || p.y >= 768) continue;
            const blindplay::Colour c = frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
            const std::uint32_t shown = 0xFF000000u | (static_cast<std::uint32_t>(c.r) << 16) |
                                        (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b);
            same += ColourDistance(shown, at(x, y)) < 90 ? 1 : 0;
        }
    return looked ? static_cast<double>(same) / looked : 0.0;
}

} // namespace lastmends
