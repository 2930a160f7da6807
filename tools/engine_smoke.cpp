// Opens the headless engine, draws a few textured quads with each blend pair into a render target,
// and writes the target as a PNG for a person to look at.
//   engine_smoke [output.png]
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"

#include <cstdio>
#include <string>

namespace {

// Builds cells of 8 x 8 texels: where x / 8 + y / 8 is odd the texel takes a, otherwise b, so (0,
// 0) gets b and (8, 0) gets a. A size of 64 gives eight cells a side, an even number, so repeated
// copies carry the pattern on across their seams.
HTEXTURE Checker(EngineInterface& engine, int size, std::uint32_t a, std::uint32_t b)
{
    HTEXTURE tex = engine.Texture_Create(size, size);
    std::uint32_t* p = engine.Texture_Lock(tex, false);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            p[y * size + x] = ((x / 8 + y / 8) % 2) ? a : b;
    }
    engine.Texture_Unlock(tex);
    return tex;
}

// A white texture whose shape is held in its alpha alone; the colour comes from the quad that
// draws it.
HTEXTURE Disc(EngineInterface& engine, int size)
{
    HTEXTURE tex = engine.Texture_Create(size, size);
    std::uint32_t* p = engine.Texture_Lock(tex, false);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from the middle of the texel, so the disc is symmetric: with size 64, x =
            // 31 and x = 32 lie at -0.5 and 0.5.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float d = 1.0f - (dx * dx + dy * dy) / (r * r);
            // d is negative outside the circle, and a negative float must not be cast to unsigned,
            // so the corners are set to 0 first. At (48, 32) of 64, d is about 0.734 and alpha
            // 187.
            const auto alpha = static_cast<std::uint32_t>(d > 0 ? d * 255 : 0);
            p[y * size + x] = (alpha << 24) | 0xFFFFFF;
        }
    }
    engine.Texture_Unlock(tex);
    return tex;
}

EngineQuad Quad(float x, float y, float w, float h, HTEXTURE tex, std::uint32_t col, int src, int dst)
{
    EngineQuad q;
    q.v[0] = {x, y, 0.5f, col, 0, 0};
    q.v[1] = {x + w, y, 0.5f, col, 1, 0};
    q.v[2] = {x + w, y + h, 0.5f, col, 1, 1};
    q.v[3] = {x, y + h, 0.5f, col, 0, 1};
    q.tex = tex;
    q.blendSrc = src;
    q.blendDst = dst;
    return q;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "engine_smoke.png";
    platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
    engine.System_SetStateString(Title, "Quenlith engine smoke");
    if (!engine.System_Initiate()) {
        std::fprintf(stderr, "engine: %s\n", engine.System_GetErrorMessage());
        return 1;
    }
    const HTARGET target = engine.Target_Create(256, 256, false);
    const HTEXTURE checker = Checker(engine, 64, 0xFF2A4D69, 0xFF4B86B4);
    const HTEXTURE disc = Disc(engine, 64);

    engine.Gfx_BeginScene(target);
    engine.Gfx_Clear(0xFF101018);
    EngineQuad background = Quad(0, 0, 256, 256, checker, 0xFFFFFFFF, 1, 6);
    // 256 pixels over a 64-texel texture make four repeats, so one texel covers one pixel.
    background.v[1].tx = background.v[2].tx = 4; // the checker repeats four times
    background.v[2].ty = background.v[3].ty = 4;
    engine.Gfx_RenderQuad(&background);
    const struct {
        int src, dst;
        std::uint32_t colour;
    } pairs[] = {{5, 6, 0xFF603000}, {5, 1, 0xC0006030}, {1, 6, 0xFFFFC040}, {1, 1, 0xFF40C0FF}};
    for (int i = 0; i < 4; ++i) {
        const EngineQuad q = Quad(16.0f + (i % 2) * 120, 16.0f + (i / 2) * 120, 104, 104, disc, pairs[i].colour,
                                  pairs[i].src, pairs[i].dst);
        engine.Gfx_RenderQuad(&q);
    }
    // The square below spans 64 to 192 on both axes; only 100 to 156 of it can show.
    engine.Gfx_SetClipping(100, 100, 56, 56);
    EngineQuad tinted = Quad(64, 64, 128, 128, checker, 0xFFFF8080, 1, 6);
    tinted.v[0].col = 0x40FFFFFF;
    engine.Gfx_RenderQuad(&tinted);
    engine.Gfx_SetClipping();
    engine.Gfx_EndScene();

    const bool saved = engine.SaveTexturePng(engine.Target_GetTexture(target), output);
    std::printf("%s %zu quads into a 256 x 256 target: %s\n", saved ? "Drew" : "Could not write", engine.Quads().size(),
                output.c_str());
    // The picture is saved and the quads are counted before this, while the engine still holds
    // them.
    engine.System_Shutdown();
    platform::UninstallEngine();
    return saved ? 0 : 1;
}
