// Pictures whose bottom rows all hold one pixel are kept short in their texture page. Sprites that
// draw them whole reach the rows left out: from the first frame on they still share one draw call
// from the page, show the pixels a texture of their own shows, and hold no second copy on the card.
#include "support/PageFixture.h"

namespace drawmeasure {
namespace {

using enginespeed::Picture;

constexpr int kSize = 64;
constexpr int kPictures = 40;

// Rows of a pattern over a fill of one colour: the fill's rows are left out of the page.
Picture PatternOverFill(int patternRows, std::uint32_t seed)
{
    Picture picture = enginespeed::Pattern(kSize, kSize, seed);
    const std::uint32_t fill = 0xFF000000u | (seed * 0x3A5F17u & 0x00FFFFFFu);
    std::fill(picture.pixels.begin() + static_cast<std::ptrdiff_t>(patternRows) * kSize, picture.pixels.end(), fill);
    return picture;
}

struct ShortCase {
    const char* name;
    int patternRows; // 0: one colour throughout
};

class ShortPictureBatchTest : public enginespeed::PageTest, public ::testing::WithParamInterface<ShortCase> {
protected:
    // Sprites side by side over the screen, the pictures taking turns, each drawn whole.
    static std::vector<EngineQuad> Sprites(const std::vector<HTEXTURE>& pictures)
    {
        std::vector<EngineQuad> quads;
        for (int i = 0; i < 3 * kPictures; ++i) {
            const float x = static_cast<float>(i % 16 * kSize), y = static_cast<float>(i / 16 * kSize);
            quads.push_back(Quad(x, y, kSize, kSize, pictures[static_cast<std::size_t>(i) % pictures.size()]));
        }
        return quads;
    }

    // One frame on the screen: the draw calls it took and the pixels it showed.
    std::uint64_t DrawFrame(const std::vector<EngineQuad>& quads, std::uint32_t clear,
                            std::vector<std::uint32_t>& shown)
    {
        const std::uint64_t before = platform::gl::DrawStats().drawCalls;
        EXPECT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_Clear(clear);
        engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
        for (const EngineQuad& q : quads)
            engine->Gfx_RenderQuad(&q);
        shown = EndScenePixels(0);
        return platform::gl::DrawStats().drawCalls - before;
    }
};

TEST_P(ShortPictureBatchTest, SpritesReachingTheRowsLeftOutShareOneDrawCallWithTheSamePixels)
{
    platform::gl::SetCapturePresents(true);
    std::vector<HTEXTURE> pictures, own;
    for (int i = 0; i < kPictures; ++i)
        pictures.push_back(Load(PatternOverFill(GetParam().patternRows, static_cast<std::uint32_t>(i + 1))));
    for (const HTEXTURE picture : pictures)
        ASSERT_GE(PageOf(picture), 0);
    const platform::gl::GlDrawStats loaded = platform::gl::DrawStats();
    ASSERT_LT(loaded.pageAreaUsed, static_cast<std::int64_t>(kPictures) * kSize * kSize)
        << "the pictures were meant to be kept short in their page";

    const std::vector<EngineQuad> quads = Sprites(pictures);
    std::vector<std::uint32_t> first, second;
    DrawFrame(quads, 0xFF000000u, first);
    EXPECT_EQ(DrawFrame(quads, 0xFF000001u, second), 1u) << "a frame of these sprites after the first";

    const platform::gl::GlDrawStats drawn = platform::gl::DrawStats();
    EXPECT_EQ(drawn.cardBytes, static_cast<std::uint64_t>(drawn.texturePageRows) * 2048u * 4u)
        << "no picture holds a copy of its own on the card besides its place in a page";
    for (const HTEXTURE picture : pictures)
        EXPECT_GE(PageOf(picture), 0);

    // The same frame from textures of their own (render targets' textures, never paged).
    for (const HTEXTURE picture : pictures)
        own.push_back(OwnCopy(picture));
    std::vector<std::uint32_t> expected;
    DrawFrame(Sprites(own), 0xFF000000u, expected);
    EXPECT_TRUE(enginespeed::SamePixels(expected, first, 1024));
    platform::gl::SetCapturePresents(false);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ShortPictureBatchTest,
                         ::testing::Values(ShortCase{"OneColour", 0}, ShortCase{"PatternOverFill", 20}),
                         [](const ::testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace drawmeasure
