// Reading waves by eye: a sine drawn as a thick coloured line into a frame is found again column
// by column, and the sine laid through it tells its height, wavelength and where it stands, also
// when less than a whole wave shows and where another line covers it.
#include "support/DrawnWaves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using testsupport::FramePixels;

constexpr std::uint32_t kGround = 0xFF404664, kYellow = 0xFF9A9A10, kBlue = 0xFF0010F0;
constexpr float kTwoPi = 6.2831853f;

struct Wave {
    float middle, height, wavelength, phase; // phase: radians at column `left`
};

// A frame of dark ground; the waves drawn in order over columns [left, right), 4 px thick.
FramePixels Draw(const std::vector<std::pair<Wave, std::uint32_t>>& waves, int left, int right)
{
    FramePixels frame{std::vector<std::uint32_t>(640 * 480, kGround), 640, 480};
    for (const auto& [wave, colour] : waves)
        for (int x = left; x < right; ++x) {
            const float y = wave.middle + wave.height * std::sin(wave.phase + kTwoPi * (x - left) / wave.wavelength);
            for (int dy = -2; dy < 2; ++dy)
                frame.pixels[static_cast<std::size_t>(std::lround(y) + dy) * 640 + static_cast<std::size_t>(x)] =
                    colour;
        }
    return frame;
}

struct FitCase {
    const char* name;
    Wave wave;
};

const FitCase kFitCases[] = {
    {"a low long wave, under half of it showing", {240, 46, 667, -2.2f}},
    {"a high wave, most of one showing", {240, 92, 333, 1.1f}},
    {"several short waves", {200, 30, 90, 0.4f}},
    {"a wave started at its trough", {260, 70, 250, -1.5708f}},
};

TEST(DrawnWavesTest, TheSineLaidThroughADrawnLineIsTheOneDrawn)
{
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.name);
        const FramePixels frame = Draw({{c.wave, kYellow}}, 100, 380);
        const testsupport::DrawnLine line = testsupport::ReadLine(frame, testsupport::LooksYellow, 0, 480);
        ASSERT_EQ(line.x.size(), 280u);
        const testsupport::SineFit fit = testsupport::FitSine(line, 100);
        EXPECT_NEAR(fit.middle, c.wave.middle, 1.0f);
        EXPECT_NEAR(fit.height, c.wave.height, 1.0f);
        EXPECT_NEAR(fit.wavelength, c.wave.wavelength, c.wave.wavelength * 0.01f);
        EXPECT_NEAR(std::remainder(fit.phase - c.wave.phase, kTwoPi), 0.0f, 0.03f);
    }
}

TEST(DrawnWavesTest, AWaveHalfCoveredByAnotherIsReadWhereItShows)
{
    const Wave blue{240, 92, 333, 1.1f}, yellow{240, 46, 667, -2.2f};
    const FramePixels frame = Draw({{blue, kBlue}, {yellow, kYellow}}, 100, 380);
    const testsupport::DrawnLine seen = testsupport::ReadLine(frame, testsupport::LooksBlue, 0, 480);
    EXPECT_LT(seen.x.size(), 280u) << "the yellow line crosses it";
    EXPECT_GT(seen.x.size(), 250u);
    const testsupport::SineFit fit = testsupport::FitSine(seen, 100);
    EXPECT_NEAR(fit.height, blue.height, 1.0f);
    EXPECT_NEAR(fit.wavelength, blue.wavelength, 3.0f);
    // The yellow one, read on the blue one's middle line.
    const testsupport::SineFit over =
        testsupport::FitSine(testsupport::ReadLine(frame, testsupport::LooksYellow, 0, 480), 100, fit.middle);
    EXPECT_NEAR(over.height, yellow.height, 1.0f);
    EXPECT_NEAR(over.wavelength, yellow.wavelength, 7.0f);
}

TEST(DrawnWavesTest, SpecksAndBroadPatchesOfTheColourAreNotTheLine)
{
    FramePixels frame = Draw({{{240, 60, 300, 0}, kBlue}}, 100, 380);
    for (int y = 20; y < 80; ++y) // a broad blue patch: wider than a line in every column it spans
        for (int x = 450; x < 500; ++x)
            frame.pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] = kBlue;
    frame.pixels[10 * 640 + 20] = kBlue; // a speck far off
    const testsupport::DrawnLine all = testsupport::ReadLine(frame, testsupport::LooksBlue, 0, 480);
    EXPECT_EQ(all.x.size(), 281u) << "the patch left out, the speck kept";
    const testsupport::DrawnLine line = testsupport::LongestStretch(all);
    ASSERT_EQ(line.x.size(), 280u);
    EXPECT_EQ(line.x.front(), 100.0f);
    EXPECT_EQ(line.x.back(), 379.0f);
    EXPECT_EQ(testsupport::Between(line, 150, 199).x.size(), 50u);
}

TEST(DrawnWavesTest, TooLittleOfALineFitsNothing)
{
    testsupport::DrawnLine few;
    for (int i = 0; i < 5; ++i)
        few.x.push_back(static_cast<float>(i)), few.y.push_back(100);
    EXPECT_GT(testsupport::FitSine(few, 0).miss, 1e20f);
    EXPECT_TRUE(testsupport::LongestStretch({}).x.empty());
    EXPECT_EQ(FramePixels{}.At(3, 3), 0u) << "off an empty frame";
}

} // namespace
