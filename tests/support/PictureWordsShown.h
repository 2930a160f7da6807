#pragma once
// How much of a placeholder picture's words (its written name or the plates marked on it) the next
// frame shows as the picture's file holds them: the words are the pixels, well inside its rim, that
// differ from the picture's own fill. And how tall their letters stand on the screen.
#include "core2/Component.h"
#include "support/ContentPicture.h"
#include "support/ScreenPixels.h"

#include <algorithm>
#include <cmath>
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

// A picture's words as its file holds them: the pixels, well inside its rim, far from its fill (read
// at the middle of its foot, which no word reaches).
class PictureWords {
public:
    explicit PictureWords(platform::ArgbImage picture) : image(std::move(picture))
    {
        if (image.width > 0) fill = At(image.width / 2, image.height - 12);
    }
    bool IsWord(int x, int y) const { return ColourDistance(At(x, y), fill) > 60; }
    // The words' letters alone: not the dark plate they may stand on. A plate's light ink lies near a
    // pale picture's fill, so ink counts as letters too, on a picture whose fill is not the ink.
    bool IsLetter(int x, int y) const
    {
        const std::uint32_t p = At(x, y);
        if (ColourDistance(p, kPlate) <= 60) return false;
        return IsWord(x, y) || (ColourDistance(fill, kInk) > 24 && ColourDistance(p, kInk) <= 24);
    }
    std::uint32_t At(int x, int y) const { return image.pixels[static_cast<std::size_t>(y) * image.width + x]; }
    // The share of the picture's width and height at each side where no words are looked for.
    Core::Vector2 WordlessRim() const
    {
        return {static_cast<float>(kRim) / static_cast<float>(image.width),
                static_cast<float>(kRim) / static_cast<float>(image.height)};
    }

    // The share of the words the frame shows unchanged; a word pixel off the screen counts as not
    // shown; -1 for a picture without words.
    double ShownIn(const blindplay::ScreenPixels& frame, Core::CComponent& sprite) const
    {
        int looked = 0, same = 0;
        for (int y = kRim; y < image.height - kRim; y += 2)
            for (int x = kRim; x < image.width - kRim; x += 2) {
                if (!IsWord(x, y)) continue;
                ++looked;
                const Core::Vector2 p = ScreenPoint(sprite, x, y);
                if (p.x < 0 || p.y < 0 || p.x >= 1024 || p.y >= 768) continue;
                const blindplay::Colour c = frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
                const std::uint32_t shown = 0xFF000000u | (static_cast<std::uint32_t>(c.r) << 16) |
                                            (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b);
                same += ColourDistance(shown, At(x, y)) < 90 ? 1 : 0;
            }
        return looked ? static_cast<double>(same) / looked : -1.0;
    }

    // How tall, on the screen, the lowest line of letters stands (from its tallest letter's top to
    // its lowest one's foot); 0 without words.
    float LowestLineOnScreen(Core::CComponent& sprite) const
    {
        float lowest = 0.0f;
        int top = -1;
        for (int y = 10; y <= image.height - 10; ++y) {
            bool letters = false;
            for (int x = 10; x < image.width - 10 && !letters && y < image.height - 10; ++x)
                letters = IsLetter(x, y);
            if (letters && top < 0) top = y;
            if (letters || top < 0) continue;
            const float tall = std::fabs(ScreenPoint(sprite, 0, y).y - ScreenPoint(sprite, 0, top).y);
            lowest = lowest > 0.0f ? std::min(lowest, tall) : tall;
            top = -1;
        }
        return lowest;
    }

    platform::ArgbImage image;

private:
    static constexpr std::uint32_t kPlate = 0xFF202020u;
    static constexpr std::uint32_t kInk = 0xFFE8E0C8u;
    static constexpr int kRim = 10;
    Core::Vector2 ScreenPoint(Core::CComponent& sprite, int x, int y) const
    {
        return sprite.LocalToWorld({(x + 0.5f) / static_cast<float>(image.width) - 0.5f,
                                    (y + 0.5f) / static_cast<float>(image.height) - 0.5f});
    }
    std::uint32_t fill = 0;
};

// The share of the words drawn unchanged in the frame `draw` draws; 0 for a picture without words.
inline double WordsShown(platform::HeadlessEngine& engine, const std::function<void()>& draw, Core::CComponent& sprite,
                         const std::string& file)
{
    const PictureWords words(testsupport::ContentPicture(file));
    if (words.image.width <= 0) return 0.0;
    const blindplay::ScreenPixels frame(engine, draw);
    return std::max(0.0, words.ShownIn(frame, sprite));
}

} // namespace lastmends
