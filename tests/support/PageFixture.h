#pragma once
// A window engine (as the engine-gl tests run it) with a content folder for pictures loaded from
// files, which go into texture pages like small textures made blank and filled, and textures of
// their own (a render target's) to compare them with.
#include "support/GlFixture.h"
#include "support/TempDir.h"
#include "platform/ContentResolver.h"
#include "platform/ImageCodec.h"

#include <string>
#include <vector>

namespace enginespeed {

using enginegl::SameColour;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// Every pixel different and opaque enough to show, so that a shift, a flip or a bleed shows.
inline Picture Pattern(int width, int height, std::uint32_t seed)
{
    Picture p{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        const std::uint32_t n = seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u;
        p.pixels.push_back((0xC0u + (n >> 26)) << 24 | (n & 0x00FFFFFFu));
    }
    return p;
}

inline Picture Solid(int width, int height, std::uint32_t colour)
{
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, colour)};
}

class PageTest : public enginegl::GlEngineTest {
protected:
    void SetUp() override
    {
        enginegl::GlEngineTest::SetUp();
        m_previousRoot = platform::ContentRoot();
        platform::SetContentRoot(m_dir.Str());
    }
    void TearDown() override
    {
        platform::SetContentRoot(m_previousRoot);
        enginegl::GlEngineTest::TearDown();
    }

    // Through a file, as the game loads its pictures.
    HTEXTURE Load(const Picture& picture)
    {
        const std::string name = "pic" + std::to_string(m_files++) + ".png";
        EXPECT_TRUE(
            platform::WritePng((m_dir.Path() / name).string(), picture.width, picture.height, picture.pixels.data()));
        return engine->Texture_Load(name.c_str());
    }

    // A texture of its own holding the same pixels as tex (as the engine gives them back): a render
    // target's, since a small made texture joins a page too.
    HTEXTURE OwnCopy(HTEXTURE tex)
    {
        const int w = engine->Texture_GetWidth(tex), h = engine->Texture_GetHeight(tex);
        const std::vector<std::uint32_t> pixels = Pixels(tex);
        const HTEXTURE own = engine->Target_GetTexture(engine->Target_Create(w, h, false));
        std::uint32_t* p = engine->Texture_Lock(own, false);
        if (p) std::copy(pixels.begin(), pixels.end(), p);
        engine->Texture_Unlock(own);
        return own;
    }

    std::vector<std::uint32_t> Pixels(HTEXTURE tex)
    {
        const int w = engine->Texture_GetWidth(tex), h = engine->Texture_GetHeight(tex);
        const std::uint32_t* p = engine->Texture_Lock(tex, true);
        std::vector<std::uint32_t> pixels;
        if (p) pixels.assign(p, p + static_cast<std::ptrdiff_t>(w) * h);
        engine->Texture_Unlock(tex);
        return pixels;
    }

    static int Pages() { return platform::gl::DrawStats().texturePages; }
    static int PageOf(HTEXTURE tex) { return platform::gl::TexturePageOf(tex); }

    // The quads drawn on a fresh w x h target over a grey background; the target's pixels.
    std::vector<std::uint32_t> DrawOn(int w, int h, const std::vector<EngineQuad>& quads, int addressU = AddressClamp,
                                      int addressV = AddressClamp)
    {
        const HTARGET target = engine->Target_Create(w, h, false);
        EXPECT_TRUE(engine->Gfx_BeginScene(target));
        engine->Gfx_Clear(0xFF808080);
        engine->Gfx_SetAddressMode(addressU, addressV);
        for (const EngineQuad& q : quads)
            engine->Gfx_RenderQuad(&q);
        engine->Gfx_EndScene();
        std::vector<std::uint32_t> pixels = TargetPixels(target);
        engine->Target_Free(target);
        return pixels;
    }

    static EngineQuad WithTexture(EngineQuad quad, HTEXTURE tex)
    {
        quad.tex = tex;
        return quad;
    }

    // Quad with texture coordinates from (u0, v0) to (u1, v1).
    static EngineQuad Span(float x, float y, float w, float h, HTEXTURE tex, float u0, float v0, float u1, float v1,
                           std::uint32_t colour = 0xFFFFFFFF, int src = 1, int dst = 6)
    {
        EngineQuad q = Quad(x, y, w, h, tex, colour, src, dst);
        const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
        for (int i = 0; i < 4; ++i) {
            q.v[i].tx = us[i];
            q.v[i].ty = vs[i];
        }
        return q;
    }

    testsupport::TempDir m_dir;

private:
    std::string m_previousRoot;
    int m_files = 0;
};

// Same pixels within a rounding step, the first difference named.
inline ::testing::AssertionResult SamePixels(const std::vector<std::uint32_t>& expected,
                                             const std::vector<std::uint32_t>& actual, int width)
{
    if (expected.size() != actual.size()) return ::testing::AssertionFailure() << "sizes differ";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!SameColour(expected[i], actual[i]))
            return ::testing::AssertionFailure()
                   << "at " << i % width << "," << i / width << ": " << SameColour(expected[i], actual[i]).message();
    }
    return ::testing::AssertionSuccess();
}

} // namespace enginespeed
