#pragma once
// A wave as the eye takes it from a drawn frame: per screen column the middle of the pixels of one
// colour, and the sine that lies best through those middles (its height, wavelength and where it
// stands at a given column).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <optional>
#include <vector>

namespace testsupport {

// The screen's pixels, a row of `width` 0xAARRGGBB pixels after another.
struct FramePixels {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;

    // Black off the screen.
    std::uint32_t At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

inline int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
inline int Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
inline int Blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

// Yellow as a line drawn yellow looks, however dark: red and green alike, well above blue.
inline bool LooksYellow(std::uint32_t p)
{
    return Red(p) > 90 && std::abs(Red(p) - Green(p)) < 50 && Blue(p) < std::min(Red(p), Green(p)) / 2;
}
inline bool LooksBlue(std::uint32_t p) { return Blue(p) > 150 && Red(p) < 90 && Green(p) < 90; }

struct DrawnLine {
    std::vector<float> x, y; // the columns the line shows in, and the middle of it in each
};

// The thin line of that colour within the rows [top, bottom): a column where the colour spreads
// further than a line's width (another picture) or does not show (covered) is left out. Read row
// by row, as the pixels lie.
template <class ColourTest>
DrawnLine ReadLine(const FramePixels& frame, ColourTest&& colour, int top, int bottom, int widest = 14)
{
    const auto width = static_cast<std::size_t>(std::max(frame.width, 0));
    std::vector<int> low(width, bottom), high(width, -1), count(width, 0);
    std::vector<float> sum(width, 0);
    for (int y = std::max(top, 0); y < std::min(bottom, frame.height); ++y)
        for (std::size_t x = 0; x < width; ++x)
            if (colour(frame.pixels[static_cast<std::size_t>(y) * width + x])) {
                low[x] = std::min(low[x], y), high[x] = std::max(high[x], y);
                sum[x] += static_cast<float>(y), ++count[x];
            }
    DrawnLine line;
    for (std::size_t x = 0; x < width; ++x)
        if (count[x] > 0 && high[x] - low[x] < widest) {
            line.x.push_back(static_cast<float>(x));
            line.y.push_back(sum[x] / static_cast<float>(count[x]));
        }
    return line;
}

// The longest run of the line's columns with no gap wider than `gap`: the line itself, without
// specks of its colour elsewhere on the screen.
inline DrawnLine LongestStretch(const DrawnLine& line, float gap = 4)
{
    std::size_t bestFrom = 0, bestTo = 0;
    for (std::size_t from = 0, i = 0; i < line.x.size(); ++i) {
        if (i > 0 && line.x[i] - line.x[i - 1] > gap) from = i;
        if (i + 1 - from > bestTo - bestFrom) bestFrom = from, bestTo = i + 1;
    }
    DrawnLine kept;
    kept.x.assign(line.x.begin() + static_cast<long>(bestFrom), line.x.begin() + static_cast<long>(bestTo));
    kept.y.assign(line.y.begin() + static_cast<long>(bestFrom), line.y.begin() + static_cast<long>(bestTo));
    return kept;
}

// The part of the line within the columns [left, right].
inline DrawnLine Between(const DrawnLine& line, float left, float right)
{
    DrawnLine kept;
    for (std::size_t i = 0; i < line.x.size(); ++i)
        if (line.x[i] >= left && line.x[i] <= right) kept.x.push_back(line.x[i]), kept.y.push_back(line.y[i]);
    return kept;
}

struct SineFit {
    float middle = 0, height = 0, wavelength = 0;
    float phase = 0; // radians at the column the fit was asked about: y = middle + height * sin(phase)
    float miss = 0;  // the mean square distance of the line from the sine
};

namespace drawnwaves {

// The least-squares sine of wave number k through the line, its middle given or found.
inline SineFit FitFor(const DrawnLine& line, float k, float at, std::optional<float> middle)
{
    // Normal equations over (sin, cos, 1), the last column left out with the middle given.
    double m[3][4] = {};
    const int n = middle ? 2 : 3;
    for (std::size_t i = 0; i < line.x.size(); ++i) {
        const double t = k * (line.x[i] - at);
        const double f[3] = {std::sin(t), std::cos(t), 1.0};
        const double y = line.y[i] - (middle ? *middle : 0.0);
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c)
                m[r][c] += f[r] * f[c];
            m[r][3] += f[r] * y;
        }
    }
    for (int p = 0; p < n; ++p) { // Gauss-Jordan; the system is small and well posed for a real line
        if (std::fabs(m[p][p]) < 1e-9) return {0, 0, 0, 0, 1e30f};
        for (int r = 0; r < n; ++r) {
            if (r == p) continue;
            const double q = m[r][p] / m[p][p];
            for (int c = p; c < 4; ++c)
                m[r][c] -= q * m[p][c];
        }
    }
    const double a = m[0][3] / m[0][0], b = m[1][3] / m[1][1];
    const double c = middle ? *middle : m[2][3] / m[2][2];
    double miss = 0;
    for (std::size_t i = 0; i < line.x.size(); ++i) {
        const double t = k * (line.x[i] - at);
        const double d = line.y[i] - (c + a * std::sin(t) + b * std::cos(t));
        miss += d * d;
    }
    SineFit fit;
    fit.middle = static_cast<float>(c);
    fit.height = static_cast<float>(std::hypot(a, b));
    fit.wavelength = static_cast<float>(6.283185307 / k);
    fit.phase = static_cast<float>(std::atan2(b, a));
    fit.miss = static_cast<float>(miss / static_cast<double>(line.x.size()));
    return fit;
}

} // namespace drawnwaves

// The sine that lies best through the line, of a wavelength between `shortest` and `longest`
// pixels; its middle found, or given (a wave known to lie on another's middle line).
inline SineFit FitSine(const DrawnLine& line, float at, std::optional<float> middle = std::nullopt, float shortest = 40,
                       float longest = 4000)
{
    if (line.x.size() < 8) return {0, 0, 0, 0, 1e30f};
    // Wave numbers tried evenly in their logarithm, then narrowed about the best, three times.
    constexpr int kTries[] = {60, 16, 16, 16};
    double low = std::log(6.283185307 / longest), high = std::log(6.283185307 / shortest);
    SineFit best{0, 0, 0, 0, 1e30f};
    double bestLog = low;
    for (const int tries : kTries) {
        for (int i = 0; i <= tries; ++i) {
            const double l = low + (high - low) * i / tries;
            const SineFit fit = drawnwaves::FitFor(line, static_cast<float>(std::exp(l)), at, middle);
            if (fit.miss < best.miss) best = fit, bestLog = l;
        }
        const double step = (high - low) / tries;
        low = bestLog - 2 * step, high = bestLog + 2 * step;
    }
    return best;
}

} // namespace testsupport
