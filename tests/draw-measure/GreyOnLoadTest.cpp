// A sprite greyed before its picture was loaded (the bonus pages' locked wallpapers) gets the grey
// as the picture loads, on the window engine: nothing is read back from the card, and the pixels
// are those of the decoded file greyed, for a large picture written strip by strip and a small one
// in a texture page alike, and for a rectangle that covers only part of the picture.
#include "support/GlFixture.h"
#include "support/TempDir.h"

#include "core2/Sprite.h"
#include "core2/TextureResource.h"
#include "platform/ContentResolver.h"
#include "platform/ImageCodec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace drawmeasure {
namespace {

struct GreyCase {
    const char* name;
    int width, height;         // the picture's
    int rectWidth, rectHeight; // the sprite's rectangle
};

std::uint32_t Grey(std::uint32_t p)
{
    const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    const std::uint32_t grey =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(0.21 * r + 0.71 * g + 0.07 * b)) & 0xFF;
    return (p & 0xFF000000) | (grey << 16) | (grey << 8) | grey;
}

// Colour that changes across the picture, so that rows and columns cannot be mixed up unseen.
std::vector<std::uint32_t> Pattern(int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] =
                0xFF000000u |
                static_cast<std::uint32_t>((x * 255 / width) << 16 | (y * 255 / height) << 8 | ((x + y) * 7 & 0xFF));
    return pixels;
}

class GreyOnLoadTest : public enginegl::GlEngineInContentDirTest, public ::testing::WithParamInterface<GreyCase> {
protected:
    // The picture written as a JPEG, and what decoding that file gives.
    std::vector<std::uint32_t> WriteJpeg(const std::string& file, int width, int height)
    {
        const std::filesystem::path path = dir.Path() / file;
        std::filesystem::create_directories(path.parent_path());
        const std::vector<std::uint32_t> pattern = Pattern(width, height);
        EXPECT_TRUE(platform::WriteJpeg(path.string(), width, height, pattern.data(), 90));
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        platform::ArgbImage decoded;
        EXPECT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), decoded));
        return {decoded.pixels.begin(), decoded.pixels.end()};
    }
};

TEST_P(GreyOnLoadTest, APictureGreyedBeforeItLoadsIsNeverReadBackAndShowsTheFileGreyed)
{
    const GreyCase& c = GetParam();
    const std::string file = std::string("images/") + c.name + ".jpg";
    std::vector<std::uint32_t> expected = WriteJpeg(file, c.width, c.height);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(c.width) * c.height);
    const std::size_t greyed = std::min(expected.size(), static_cast<std::size_t>(c.rectWidth) * c.rectHeight);
    std::transform(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(greyed), expected.begin(), Grey);

    const Core::THolder<Core::CTextureResource> resource = Core::CTextureResource::Create(
        file, Core::Rect(0.0f, static_cast<float>(c.rectWidth), 0.0f, static_cast<float>(c.rectHeight)),
        Core::CTextureResource::HitBox, AddressClamp, AddressClamp);
    const Core::THolder<Core::CSprite> sprite = Core::CSprite::Create(resource, 1, 6, 0xFFFFFFFF);
    ASSERT_EQ(resource->GetSheet()->GetLoadedTexture(), 0u) << "the picture was meant to wait until greyed";
    const std::uint64_t readBacks = platform::gl::DrawStats().readBacks;
    sprite->MakeGrayscale();
    EXPECT_EQ(platform::gl::DrawStats().readBacks, readBacks) << "the grey picture was read back from the card";

    const HTEXTURE tex = resource->GetSheet()->GetLoadedTexture();
    ASSERT_NE(tex, 0u);
    ASSERT_EQ(engine->Texture_GetWidth(tex), c.width);
    ASSERT_EQ(engine->Texture_GetHeight(tex), c.height);
    const std::uint32_t* shown = engine->Texture_Lock(tex);
    ASSERT_NE(shown, nullptr);
    std::size_t wrong = 0, first = expected.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (shown[i] != expected[i]) {
            ++wrong;
            first = std::min(first, i);
        }
    }
    engine->Texture_Unlock(tex);
    EXPECT_EQ(wrong, 0u) << "first wrong pixel " << first;
}

INSTANTIATE_TEST_SUITE_P(Pictures, GreyOnLoadTest,
                         ::testing::Values(GreyCase{"Wallpaper", 1280, 960, 1280, 960},
                                           GreyCase{"UpperHalf", 1280, 960, 1280, 480},
                                           GreyCase{"Small", 200, 150, 200, 150},
                                           GreyCase{"OddStrip", 600, 131, 600, 131}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace drawmeasure
