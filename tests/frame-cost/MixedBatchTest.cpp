// Opaque and see-through pictures of one texture page drawn in turn share the draw calls: an opaque
// quad joins a blending batch (it draws the same blended), rather than each change of kind costing
// a call of its own.
#include "support/GlFixture.h"

#include <vector>

namespace {

class MixedBatchTest : public enginegl::GlEngineTest {};

TEST_F(MixedBatchTest, OpaqueAndSeeThroughPicturesTakingTurnsShareADrawCall)
{
    if (IsSkipped()) return;
    platform::gl::SetCapturePresents(true);
    const HTEXTURE opaque = SolidTexture(16, 16, 0xFF3060C0);
    const HTEXTURE seeThrough = SolidTexture(16, 16, 0x8040C060);
    std::vector<std::uint32_t> drawn[2];
    std::uint64_t calls[2] = {};
    for (const bool planning : {false, true}) {
        platform::gl::SetCoverPlanning(planning);
        const std::uint64_t before = platform::gl::DrawStats().drawCalls;
        engine->Gfx_BeginScene();
        engine->Gfx_Clear(0xFF000000);
        engine->Gfx_SetAddressMode(AddressClamp, AddressClamp);
        for (int i = 0; i < 200; ++i) {
            const EngineQuad q = Quad(static_cast<float>(i % 40) * 20.5f, static_cast<float>(i / 40) * 30.25f, 24, 24,
                                      i % 2 ? seeThrough : opaque);
            engine->Gfx_RenderQuad(&q);
        }
        engine->Gfx_EndScene();
        calls[planning] = platform::gl::DrawStats().drawCalls - before;
        int w = 0, h = 0;
        ASSERT_TRUE(platform::gl::LastPresented(drawn[planning], w, h));
    }
    platform::gl::SetCoverPlanning(true);
    platform::gl::SetCapturePresents(false);
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_EQ(calls[0], 1u);
    EXPECT_LE(calls[1], 2u) << "the change of kind split the batch";
}

} // namespace
