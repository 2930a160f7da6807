// Small pictures the program wrote or hit-tested keep a CPU copy of their pixels; a screen that
// leaves lets go of those copies with its large pictures, and the pixels read back unchanged.
#include "support/FrameRunner.h"
#include "support/GlFixture.h"
#include "platform/gl/GlEngine.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using enginegl::FrameRunner;
using enginegl::GlEngineTest;

struct Written {
    HTEXTURE texture;
    std::vector<std::uint32_t> pixels;
};

std::vector<std::uint32_t> Pattern(int w, int h, std::uint32_t seed)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>((i * 2654435761u + seed) & 0xFFFFFFu);
    return pixels;
}

TEST_F(GlEngineTest, CopiesOfSmallPicturesGoWithTheScreenThatLeft)
{
    // Cut pieces (paged), one larger than a page takes, and one only read for hit tests.
    std::vector<Written> written;
    for (const auto& [w, h] : {std::pair{373, 274}, std::pair{227, 228}, std::pair{640, 300}}) {
        std::vector<std::uint32_t> pixels = Pattern(w, h, static_cast<std::uint32_t>(written.size()));
        written.push_back({PictureTexture(w, h, pixels), std::move(pixels)});
        ASSERT_NE(written.back().texture, 0u);
    }
    const HTEXTURE tested = SolidTexture(64, 64, 0x80FFFFFFu);
    engine->Texture_Lock(tested);
    engine->Texture_Unlock(tested);
    ASSERT_GT(platform::gl::DrawStats().cpuBytes, 0u) << "the copies this test means to see go";

    const HTEXTURE screen = PictureTexture(1024, 768, Pattern(1024, 768, 7));
    FrameRunner::Run(engine, 2, [&](int frame) {
        if (frame == 0) engine->Texture_Free(screen);
    });
    EXPECT_EQ(platform::gl::DrawStats().cpuBytes, 0u);

    for (const Written& picture : written) {
        const std::uint32_t* p = engine->Texture_Lock(picture.texture);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(std::equal(picture.pixels.begin(), picture.pixels.end(), p));
        engine->Texture_Unlock(picture.texture);
    }
    const std::uint32_t* p = engine->Texture_Lock(tested);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[64 * 64 - 1], 0x80FFFFFFu);
    engine->Texture_Unlock(tested);
}

} // namespace
