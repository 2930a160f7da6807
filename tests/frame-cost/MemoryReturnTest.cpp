// Screens come and go: each loads a large picture, shows it for a few frames and frees it. The
// memory the GL driver took for them comes back once they are freed, on every video driver (the
// offscreen one's swap does not flush, so unfinished frames would hold their pictures).
#include "support/GlFixture.h"

#include <malloc.h>

#include <cstdint>
#include <vector>

namespace {

using enginegl::GlEngineTest;

double HeapMb()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

TEST_F(GlEngineTest, PicturesOfScreensThatLeftGiveTheirMemoryBack)
{
    const auto showScreen = [this](int screen) {
        const std::vector<std::uint32_t> pixels(1024u * 768u, 0xFF000000u | static_cast<std::uint32_t>(screen * 40503));
        const HTEXTURE picture = PictureTexture(1024, 768, pixels);
        ASSERT_NE(picture, 0u);
        for (int frame = 0; frame < 4; ++frame) {
            ASSERT_TRUE(engine->Gfx_BeginScene(0));
            const EngineQuad q = Quad(0, 0, 1024, 768, picture);
            engine->Gfx_RenderQuad(&q);
            engine->Gfx_EndScene();
        }
        engine->Texture_Free(picture);
    };
    showScreen(0);
    const double before = HeapMb();
    for (int screen = 1; screen <= 12; ++screen)
        showScreen(screen);
    // Each picture is 3 MB; twelve held would be 36.
    EXPECT_LT(HeapMb() - before, 8.0) << "before " << before << " MB";
}

} // namespace
