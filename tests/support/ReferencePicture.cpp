/*
 * Draws one frame, shrinks it by averaging blocks and holds it against a stored PNG of the same
 * shrunk size. Averaging evens out small differences, and the tolerance then allows for a share of
 * pixels that are still off. With the update variable set, the shrunk frame is written as the new
 * reference and nothing is compared. Every outcome is a string, empty for success.
 */
#include "support/ReferencePicture.h"

#include "support/PixelCheck.h"
#include "platform/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace testsupport {

namespace {

constexpr int kShrink = 4;

// Each kShrink x kShrink block of the screen as its mean colour.
std::vector<std::uint32_t> Shrunk(const platform::CpuTexture& screen, int& w, int& h)
{
    // Whole blocks only: rows or columns left over at the right and bottom edges are ignored.
    w = screen.width / kShrink;
    h = screen.height / kShrink;
    std::vector<std::uint32_t> out(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned sum[3] = {};
            for (int dy = 0; dy < kShrink; ++dy)
                for (int dx = 0; dx < kShrink; ++dx) {
                    const std::uint32_t p =
                        screen.pixels[static_cast<size_t>(y * kShrink + dy) * screen.width + x * kShrink + dx];
                    // Channel 0 is red at shift 16, then green at 8 and blue at 0; alpha is not
                    // averaged, and the result is made opaque.
                    for (int c = 0; c < 3; ++c)
                        sum[c] += (p >> (16 - 8 * c)) & 0xFF;
                }
            std::uint32_t argb = 0xFF000000u;
            for (int c = 0; c < 3; ++c)
                argb |= (sum[c] / (kShrink * kShrink)) << (16 - 8 * c);
            out[static_cast<size_t>(y) * w + x] = argb;
        }
    return out;
}

// The largest difference in a single colour channel, alpha left out: 0xFF102030 against 0xFF182028
// gives 8.
int Distance(std::uint32_t a, std::uint32_t b)
{
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8)
        worst =
            std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return worst;
}

} // namespace

std::string CompareWithReference(platform::HeadlessEngine& engine, const std::function<void()>& draw,
                                 const std::string& folder, const std::string& name, ReferenceTolerance tolerance)
{
    // The screen the program's entry point asks for (a program run leaves the engine's default).
    engine.System_SetStateInt(ScreenWidth, 1024);
    engine.System_SetStateInt(ScreenHeight, 768);
    DrawFrameWithPixels(engine, draw);
    const platform::CpuTexture* screen = engine.FindTexture(engine.BackBuffer());
    // Smaller than one block, the screen would shrink to no pixels at all.
    if (!screen || screen->width < kShrink || screen->height < kShrink) return "no screen was drawn";
    int w = 0, h = 0;
    const std::vector<std::uint32_t> got = Shrunk(*screen, w, h);
    const std::string path = folder + "/" + name + ".png";
    if (std::getenv("QUENLITH_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(folder);
        return platform::WritePng(path, w, h, got.data()) ? "" : "cannot write " + path;
    }
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    platform::ArgbImage reference;
    // A file that cannot be opened reads as no bytes, so a missing picture and an undecodable one
    // end in the same message.
    if (bytes.empty() || !platform::DecodeImage(bytes.data(), bytes.size(), reference))
        return "no reference picture " + path + "; write it with QUENLITH_UPDATE_REFERENCES=1";
    // The loop below uses one index for both pictures, so their sizes must agree first.
    if (reference.width != w || reference.height != h)
        return path + " is " + std::to_string(reference.width) + " x " + std::to_string(reference.height) +
               ", the screen " + std::to_string(w) + " x " + std::to_string(h);
    int differing = 0;
    for (size_t i = 0; i < got.size(); ++i)
        differing += Distance(got[i], reference.pixels[i]) > tolerance.channel;
    // At 256 x 192 there are 49152 pixels, and a share of 0.03 allows 1474.56: 1474 differing
    // pixels pass, 1475 fail.
    if (differing <= tolerance.differing * static_cast<double>(got.size())) return "";
    // Saved at the shrunk size, so it can be laid beside the reference directly.
    const std::string seen = ::testing::TempDir() + name + ".seen.png";
    platform::WritePng(seen, w, h, got.data());
    return name + ": " + std::to_string(differing) + " of " + std::to_string(got.size()) +
           " pixels differ from the reference picture (the frame drawn is in " + seen + ")";
}

} // namespace testsupport
