// A screen-sized PNG (a room's light over its background) reaches its texture a strip of rows at
// a time: the load's peak is the texture and little more, not a decoded surface and a converted
// copy besides; the pixels are the general decoder's, and what the strips do not take (another
// layout, damaged data) still loads as before.
#include "support/ResidentSize.h"
#include "support/PageFixture.h"

#include "platform/ImageCodec.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using enginespeed::PageTest;
using enginespeed::Picture;
using framecost::kResidentSizeMeasurable;
using framecost::ResetPeak;
using framecost::StatusKb;

constexpr int kWidth = 1024, kHeight = 768;

// A soft glow over a transparent ground, as a room's light is drawn: it compresses well, so the
// file itself counts for little in the peak.
Picture Glow(bool withAlpha)
{
    Picture p{kWidth, kHeight, {}};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int dx = x - kWidth / 2, dy = y - kHeight / 2;
            const int d = std::min(255, (dx * dx + dy * dy) / 1024);
            const std::uint32_t alpha = withAlpha ? static_cast<std::uint32_t>(255 - d) : 0xFFu;
            p.pixels.push_back(alpha << 24 | static_cast<std::uint32_t>(d) << 16 |
                               static_cast<std::uint32_t>((x / 4) & 0xFF) << 8 | static_cast<std::uint32_t>(y & 0xFF));
        }
    return p;
}

// The picture as a PNG of this layout (PNG_FORMAT_RGBA, _RGB, _GRAY), written by libpng itself.
bool WritePngAs(const std::string& path, const Picture& picture, png_uint_32 format)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_BGRA; // 0xAARRGGBB words in memory
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    std::memcpy(bytes.data(), picture.pixels.data(), bytes.size());
    if (format != PNG_FORMAT_BGRA) {
        // Converted by libpng's own reader into the layout wanted, so the file holds that layout.
        png_image out{};
        out.version = PNG_IMAGE_VERSION;
        out.width = image.width;
        out.height = image.height;
        out.format = format;
        std::vector<png_byte> converted(PNG_IMAGE_SIZE(out));
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            const std::uint32_t p = picture.pixels[i];
            const png_byte r = static_cast<png_byte>(p >> 16), g = static_cast<png_byte>(p >> 8),
                           b = static_cast<png_byte>(p);
            if (format == PNG_FORMAT_GRAY) {
                converted[i] = g;
            } else {
                converted[3 * i] = r;
                converted[3 * i + 1] = g;
                converted[3 * i + 2] = b;
            }
        }
        return png_image_write_to_file(&out, path.c_str(), 0, converted.data(), 0, nullptr) != 0;
    }
    return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

class LargePngLoadTest : public PageTest {
protected:
    // Written as `name` in the content folder; the general decoder's pixels of the file.
    std::vector<std::uint32_t> Write(const std::string& name, const Picture& picture, png_uint_32 format)
    {
        const std::string path = (m_dir.Path() / name).string();
        EXPECT_TRUE(WritePngAs(path, picture, format));
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        platform::ArgbImage image;
        EXPECT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image));
        return std::vector<std::uint32_t>(image.pixels.begin(), image.pixels.end());
    }
};

TEST_F(LargePngLoadTest, TheLoadsPeakIsTheTextureAlone)
{
    if (!kResidentSizeMeasurable) GTEST_SKIP() << "resident sizes are the sanitizer's here";
    Write("light.png", Glow(true), PNG_FORMAT_BGRA);
    if (!ResetPeak()) GTEST_SKIP() << "the peak cannot be reset here";
    const double before = StatusKb("VmRSS:");
    const HTEXTURE tex = engine->Texture_Load("light.png");
    const double rise = StatusKb("VmHWM:") - before;
    ASSERT_NE(tex, 0u);
    const double textureKb = kWidth * kHeight * 4 / 1024.0;
    // Before, a decoded surface and its converted copy stood beside the texture: three times its size.
    EXPECT_LT(rise, textureKb + 1024) << "the texture takes " << textureKb << " KB; the load's peak rose by " << rise;
    engine->Texture_Free(tex);
}

TEST_F(LargePngLoadTest, EveryLayoutLoadsTheGeneralDecodersPixels)
{
    const struct {
        const char* name;
        png_uint_32 format;
        bool withAlpha;
    } cases[] = {
        {"rgba.png", PNG_FORMAT_BGRA, true},  // the strips' usual case
        {"rgb.png", PNG_FORMAT_RGB, false},   // the strips add the opaque alpha
        {"grey.png", PNG_FORMAT_GRAY, false}, // not the strips': the general decoder takes it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint32_t> expected = Write(c.name, Glow(c.withAlpha), c.format);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(kWidth) * kHeight);
        const HTEXTURE tex = engine->Texture_Load(c.name);
        ASSERT_NE(tex, 0u);
        EXPECT_EQ(engine->Texture_GetWidth(tex), kWidth);
        EXPECT_EQ(engine->Texture_GetHeight(tex), kHeight);
        EXPECT_TRUE(Pixels(tex) == expected);
        engine->Texture_Free(tex);
    }
}

TEST_F(LargePngLoadTest, ADamagedPictureLeavesNoTextureBehind)
{
    Write("whole.png", Glow(true), PNG_FORMAT_BGRA);
    std::ifstream in(m_dir.Path() / "whole.png", std::ios::binary);
    const std::vector<char> whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(whole.size(), 400u);
    // Bytes changed in the compressed rows, the chunks left whole: the strips begin a texture and fail.
    for (const std::size_t at : {whole.size() / 4, whole.size() / 2, whole.size() - 40}) {
        SCOPED_TRACE(at);
        std::vector<char> bytes = whole;
        for (std::size_t i = at; i < at + 16; ++i)
            bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        const std::string name = "damaged" + std::to_string(at) + ".png";
        std::ofstream(m_dir.Path() / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        const int before = platform::gl::DrawStats().textures;
        // Whatever the general decoder makes of it; the texture the strips began is never kept.
        if (const HTEXTURE tex = engine->Texture_Load(name.c_str())) engine->Texture_Free(tex);
        EXPECT_EQ(platform::gl::DrawStats().textures, before);
    }
}

} // namespace
