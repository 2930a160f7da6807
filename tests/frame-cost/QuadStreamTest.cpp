// Quads reach the card through a vertex buffer written as a ring and one index buffer: a frame of
// more quads than one draw call takes, in runs of changing states, over several frames (so that
// the ring fills and starts over mid-frame), still puts every quad's own colour on its own pixel.
#include "engine-gl/GlFixture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using enginegl::GlEngineTest;

constexpr int kSide = 256;
constexpr int kQuads = 34600; // more than one draw call holds

struct QuadLook {
    int texture;  // 0 white, 1 black
    int blendSrc; // 1 texture x colour, 5 texture + colour
    std::uint32_t colour;
};

// The first 34,000 quads share a look (more than one draw call takes), then runs of two or three
// do, so that the batch is flushed every few quads. White x colour and black + colour both draw
// the vertex colour, whose bytes differ from one quad to the next.
QuadLook LookOf(int i)
{
    const bool adds = i >= 34000 && (i * 37 / 101) % 2 == 0;
    const std::uint32_t colour = 0xFF000000u | ((static_cast<std::uint32_t>(i) * 2654435761u) >> 8);
    return {adds ? 1 : 0, adds ? 5 : 1, colour};
}

TEST_F(GlEngineTest, QuadsInManyRunsAndOverSeveralFramesLandOnTheirOwnPixels)
{
    const HTEXTURE textures[2] = {SolidTexture(4, 4, 0xFFFFFFFF), SolidTexture(4, 4, 0xFF000000)};
    const HTARGET target = engine->Target_Create(kSide, kSide, false);
    ASSERT_NE(target, 0u);
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_TRUE(engine->Gfx_BeginScene(target));
        engine->Gfx_Clear(0xFF808080);
        engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
        for (int i = 0; i < kQuads; ++i) {
            const QuadLook look = LookOf(i);
            const EngineQuad q = Quad(static_cast<float>(i % kSide), static_cast<float>((i / kSide + frame) % kSide), 1,
                                      1, textures[look.texture], look.colour, look.blendSrc, 6);
            engine->Gfx_RenderQuad(&q);
        }
        engine->Gfx_EndScene();
    }
    const std::vector<std::uint32_t> pixels = TargetPixels(target);
    int wrong = 0;
    for (int i = 0; i < kQuads; ++i) {
        const int x = i % kSide, y = (i / kSide + 1) % kSide;
        const std::uint32_t got = pixels[static_cast<std::size_t>(y) * kSide + x];
        if (!enginegl::SameColour(LookOf(i).colour, got, 1) && ++wrong <= 5)
            ADD_FAILURE() << "quad " << i << " at " << x << "," << y << std::hex << ": " << got;
    }
    EXPECT_EQ(wrong, 0);
    // The row no quad of the last frame reached keeps the clear colour.
    EXPECT_EQ(pixels[0], 0xFF808080u);
}

} // namespace
