// A large JPEG reaches its texture strip by strip (DecodeJpegStrips into GlTexture::WriteRows): the
// texture holds what the general decoder gives for the same bytes, whole or damaged, and a
// picture it cannot take leaves no texture behind.
#include "platform/ImageCodec.h"
#include "support/GlFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Wider than a texture page takes, so that it keeps a texture of its own, filled by rows.
constexpr int kLargeWidth = 600, kLargeHeight = 90;

std::string LargeJpeg()
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kLargeHeight; ++y)
        for (int x = 0; x < kLargeWidth; ++x)
            pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x & 0xFF) << 16 |
                             static_cast<std::uint32_t>(y * 2) << 8 | static_cast<std::uint32_t>((x + y) & 0xFF));
    testsupport::TempDir dir;
    const std::string path = (dir.Path() / "large.jpg").string();
    EXPECT_TRUE(platform::WriteJpeg(path, kLargeWidth, kLargeHeight, pixels.data(), 85));
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LargeJpegTextureTest : public enginegl::GlEngineTest {
protected:
    // The texture's pixels, or nothing when no texture was made.
    std::vector<std::uint32_t> Loaded(const std::string& bytes)
    {
        const HTEXTURE tex = engine->Texture_LoadFromMemory(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        if (!tex) return {};
        const int w = engine->Texture_GetWidth(tex), h = engine->Texture_GetHeight(tex);
        const std::uint32_t* p = engine->Texture_Lock(tex, true);
        std::vector<std::uint32_t> pixels(p, p + static_cast<std::size_t>(w) * h);
        engine->Texture_Unlock(tex);
        engine->Texture_Free(tex);
        return pixels;
    }

    static std::vector<std::uint32_t> Decoded(const std::string& bytes)
    {
        platform::ArgbImage image;
        if (!platform::DecodeImage(bytes.data(), bytes.size(), image)) return {};
        return std::vector<std::uint32_t>(image.pixels.begin(), image.pixels.end());
    }
};

TEST_F(LargeJpegTextureTest, TheTextureHoldsWhatTheDecoderGivesWholeOrDamaged)
{
    const std::string jpeg = LargeJpeg();
    ASSERT_GT(jpeg.size(), 1000u);
    const std::vector<std::uint32_t> whole = Decoded(jpeg);
    ASSERT_EQ(whole.size(), static_cast<std::size_t>(kLargeWidth) * kLargeHeight);
    EXPECT_EQ(Loaded(jpeg), whole);
    std::vector<std::string> damaged;
    for (std::size_t length = 0; length < jpeg.size(); length += jpeg.size() / 12)
        damaged.push_back(jpeg.substr(0, length));
    for (std::size_t at = 2; at < jpeg.size(); at += jpeg.size() / 10) {
        std::string bad = jpeg;
        bad[at] = static_cast<char>(bad[at] ^ 0x5A);
        damaged.push_back(bad);
    }
    for (const std::string& bytes : damaged)
        EXPECT_EQ(Loaded(bytes), Decoded(bytes)) << bytes.size() << " bytes";
}

} // namespace
