// Quads reach the card through a vertex buffer written as a ring and one index buffer: a frame of
// more quads than one draw call takes, in runs of changing states, over several frames (so that
// the ring fills and starts over mid-frame), still puts every quad's own colour on its own pixel.
#include "support/GlFixture.h"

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

struct FrameCase {
    int quads; // in each frame, of one picture
    int frames;
    std::uint64_t leastSubmissions; // made before the frames are shown
    std::uint64_t mostSubmissions;
};

// A software driver sets up every triangle of a frame before it draws any: a frame of many quads
// goes to it in pieces of about 2,000, so that its storage is reused and its threads start
// drawing; frames of fewer quads are handed over by presenting alone, however many there are.
// (The test above checks that quads drawn across pieces keep their pixels.)
TEST_F(GlEngineTest, LargeFramesReachTheDriverInPiecesAndSmallOnesWhole)
{
    if (IsSkipped()) return;
    const HTEXTURE white = SolidTexture(4, 4, 0xFFFFFFFF);
    for (const FrameCase& c : {FrameCase{1500, 8, 0, 0}, FrameCase{20000, 2, 16, 20}}) {
        SCOPED_TRACE(c.quads);
        const std::uint64_t before = platform::gl::DrawStats().submissions;
        for (int frame = 0; frame < c.frames; ++frame) {
            engine->Gfx_BeginScene();
            engine->Gfx_Clear(0xFF000000u | static_cast<std::uint32_t>(frame & 1));
            engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
            for (int i = 0; i < c.quads; ++i) {
                const std::uint32_t colour = 0xFF000000u | ((static_cast<std::uint32_t>(i) * 2654435761u) >> 8);
                const EngineQuad q =
                    Quad(static_cast<float>(i % 1024), static_cast<float>(i / 1024), 1, 1, white, colour);
                engine->Gfx_RenderQuad(&q);
            }
            engine->Gfx_EndScene();
        }
        const std::uint64_t made = platform::gl::DrawStats().submissions - before;
        EXPECT_GE(made, c.leastSubmissions);
        EXPECT_LE(made, c.mostSubmissions);
    }
}

} // namespace
