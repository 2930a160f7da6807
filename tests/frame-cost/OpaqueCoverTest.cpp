// What a later opaque quad covers is left out, and opaque quads are drawn without blending: which
// quads, and that a scene drawn so shows the same pixels as every quad blended in order, in the
// software rasteriser and in the window engine.
#include "support/GlFixture.h"
#include "platform/HeadlessEngine.h"
#include "platform/QuadCover.h"
#include "platform/gl/GlEngine.h"

#include <array>
#include <random>

namespace {

using platform::CoverQuad;
using platform::PixelRect;
using platform::QuadFate;

// Checks the cover planner on hand-written quad lists, then checks whole scenes by their pixels.
// The table test asks PlanCover for each quad's fate and leftover pieces and compares them with
// the fates B, O and H set here. The scene tests call DrawScene twice with one seed, planning off
// and then on, and need identical pixels, first from the software rasteriser and then from the
// window engine. DrawScene draws every choice from its seed, so planning is the only difference
// between the two runs. Both scene tests also count quads, so that a planner that left nothing out
// would fail.
constexpr QuadFate B = QuadFate::Blended, O = QuadFate::Opaque, H = QuadFate::Hidden;

// Corners run clockwise from the top left, with texture coordinates 0 to 1 across the quad. A dst
// of 6 blends by alpha and 1 adds.
EngineQuad Rect(float left, float top, float right, float bottom, std::uint32_t colour = 0xFFFFFFFF, int dst = 6)
{
    EngineQuad q;
    const float x[4] = {left, right, right, left}, y[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i)
        q.v[i] = {x[i], y[i], 0, colour, i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f};
    q.tex = 1;
    q.blendDst = dst;
    return q;
}

// 0.8 and 0.6 are the cosine and sine of one angle (0.64 + 0.36 = 1), so the square turns without
// changing size. Turned(150, 150, 300) has its corners at (90, -270), (570, 90), (210, 570) and
// (-270, 210). The middle two values on each axis are 90 and 210, and the table's expectations fit
// that upright rectangle: 100 to 200 lies inside it and is hidden, 60 to 240 reaches past it and
// is kept, though the turned square itself would cover both.
EngineQuad Turned(float cx, float cy, float half)
{
    EngineQuad q = Rect(cx - half, cy - half, cx + half, cy + half);
    const float c = 0.8f, s = 0.6f;
    for (EngineVertex& v : q.v) {
        const float dx = v.x - cx, dy = v.y - cy;
        v.x = cx + dx * c - dy * s;
        v.y = cy + dx * s + dy * c;
    }
    return q;
}

// The defaults stand for a fully opaque picture under a clip of the whole 1024 by 768 screen, so a
// case spells out only what departs from that.
struct Placed {
    EngineQuad quad;
    bool opaqueTexels = true;
    PixelRect clip{0, 0, 1024, 768};
};

using Piece = std::array<int, 5>; // quad, x, y, w, h

struct CoverCase {
    const char* name;
    std::vector<Placed> quads;
    // False stands for a scaled screen. The cases then expect no pieces, and a quad is hidden only
    // if it needs no cutting by a clip or shares the cover's clip.
    bool exactClips;
    std::vector<QuadFate> fates;
    // Must be listed in ascending order of quad, x, then y, as the planner's pieces are sorted
    // that way before they are compared.
    std::vector<Piece> pieces;
};

TEST(OpaqueCoverTest, QuadsUnderALaterOpaqueRectangleAreLeftOutOrCutToWhatShows)
{
    const EngineQuad screen = Rect(0, 0, 1024, 768);
    const EngineQuad small = Rect(100, 100, 200, 200);
    // Pieces are what remains after clipping and cutting. A quad from x 900 to 1100 is clipped at
    // 1024, and a cover ending at 1000 leaves 24 columns. The four pieces round a middle cover
    // hold 40,000 + 20,000 + 40,000 + 20,000 pixels, which is 160,000 less the 40,000 covered, so
    // none is drawn twice. A cover starting at 99.5 leaves pixel 99, whose centre is right on its
    // edge, to the quad below. An overlap of 100 by 100 is left uncut, while one of 100 by 300 is
    // cut.
    const std::vector<CoverCase> cases = {
        {"under a later full-screen picture", {{small}, {screen}}, true, {H, O}, {}},
        {"over the picture", {{screen}, {small}}, true, {O, O}, {}},
        {"a picture with texels not all opaque", {{small}, {screen, false}}, true, {O, B}, {}},
        {"a cover not at full alpha", {{small}, {Rect(0, 0, 1024, 768, 0xFEFFFFFF)}}, true, {O, B}, {}},
        {"an additive cover", {{small}, {Rect(0, 0, 1024, 768, 0xFFFFFFFF, 1)}}, true, {O, B}, {}},
        {"within the upright rectangle inside a turned cover", {{small}, {Turned(150, 150, 300)}}, true, {H, O}, {}},
        {"reaching past the rectangle inside a turned cover",
         {{Rect(60, 60, 240, 240)}, {Turned(150, 150, 300)}},
         true,
         {O, O},
         {}},
        {"a cover too small to count", {{Rect(10, 10, 20, 20)}, {Rect(0, 0, 50, 50)}}, true, {O, O}, {}},
        {"at alpha 0", {{Rect(0, 0, 50, 50, 0x00FFFFFF)}, {Rect(0, 0, 50, 50, 0x00FFFFFF, 1)}}, true, {H, H}, {}},
        {"reaching off the screen, clipped to it", {{Rect(-50, 100, 60, 200)}, {screen}}, true, {H, O}, {}},
        {"reaching off a scaled screen", {{Rect(-50, 100, 60, 200)}, {screen}}, false, {O, O}, {}},
        {"in the cover's clip", {{small}, {screen, true, {0, 0, 512, 768}}}, true, {H, O}, {}},
        {"in a wider clip than the cover's, scaled", {{small}, {screen, true, {0, 0, 512, 768}}}, false, {O, O}, {}},
        {"in the same clip, scaled",
         {{small, true, {0, 0, 512, 768}}, {screen, true, {0, 0, 512, 768}}},
         false,
         {H, O},
         {}},
        {"an empty clip", {{small, true, {0, 0, 0, 0}}}, true, {H}, {}},
        {"under a cover under another", {{Rect(0, 0, 300, 300, 0x80FFFFFF)}, {screen}, {small}}, true, {H, O, O}, {}},
        {"partly under the cover: drawn beside it",
         {{Rect(900, 100, 1100, 400)}, {Rect(0, 0, 1000, 768)}},
         true,
         {O, O},
         {{0, 1000, 100, 24, 300}}},
        {"around a cover in its middle: four pieces",
         {{Rect(0, 0, 400, 400, 0x80FFFFFF)}, {Rect(100, 100, 300, 300)}},
         true,
         {B, O},
         {{0, 0, 0, 400, 100}, {0, 0, 100, 100, 200}, {0, 0, 300, 400, 100}, {0, 300, 100, 100, 200}}},
        {"a cover at half pixels: only the pixels whose centres it holds",
         {{Rect(0, 0, 400, 400, 0x80FFFFFF)}, {Rect(99.5f, 0, 400, 400)}},
         true,
         {B, O},
         {{0, 0, 0, 100, 400}}},
        {"a small part under the cover", {{Rect(0, 100, 200, 200)}, {Rect(100, 0, 600, 600)}}, true, {O, O}, {}},
        {"partly under the cover, scaled", {{Rect(900, 100, 1100, 400)}, {Rect(0, 0, 1000, 768)}}, false, {O, O}, {}},
    };
    for (const CoverCase& c : cases) {
        std::vector<CoverQuad> quads;
        // Taken by reference because the planner's input points at the quad inside the case; a
        // copy made here would be gone before PlanCover reads it.
        for (const Placed& p : c.quads)
            quads.push_back({&p.quad, p.clip, p.opaqueTexels});
        platform::CoverPlan plan;
        platform::PlanCover(quads, c.exactClips, plan);
        EXPECT_EQ(plan.fates, c.fates) << c.name;
        std::vector<Piece> pieces;
        for (const platform::ClipPiece& p : plan.pieces)
            pieces.push_back({static_cast<int>(p.quad), p.clip.x, p.clip.y, p.clip.w, p.clip.h});
        std::sort(pieces.begin(), pieces.end()); // a quad's pieces may come in any order
        EXPECT_EQ(pieces, c.pieces) << c.name;
    }
}

TEST(OpaqueCoverTest, OnlyTheBorderModeReadsTexelsBeyondAnOpaquePicture)
{
    EXPECT_TRUE(platform::ReadsOpaqueTexels(true, AddressClamp, AddressWrap));
    EXPECT_TRUE(platform::ReadsOpaqueTexels(true, AddressMirror, AddressClamp));
    EXPECT_FALSE(platform::ReadsOpaqueTexels(true, AddressBorder, AddressClamp));
    EXPECT_FALSE(platform::ReadsOpaqueTexels(true, AddressClamp, AddressBorder));
    EXPECT_FALSE(platform::ReadsOpaqueTexels(false, AddressClamp, AddressClamp));
    const std::vector<std::uint32_t> opaque(3000, 0xFF123456u);
    std::vector<std::uint32_t> oneLess = opaque;
    // A single texel at alpha 0xFE, well away from both ends, must be enough to fail the whole
    // picture.
    oneLess[2500] = 0xFE123456u;
    EXPECT_TRUE(platform::AllOpaque(opaque.data(), opaque.size()));
    EXPECT_FALSE(platform::AllOpaque(oneLess.data(), oneLess.size()));
}

// A scene of pictures over pictures: full-screen and smaller opaque ones, translucent and additive
// ones, turned and stretched, under clips that change, with a clear between; textures of many
// colours, so that a texel read wrong would show.
constexpr int kWidth = 160, kHeight = 120;

std::vector<std::uint32_t> TexturePixels(int size, bool opaque, std::mt19937& random)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    for (std::uint32_t& p : pixels) {
        p = static_cast<std::uint32_t>(random()) | 0xFF000000u;
        // The second draw replaces the alpha with any value from 0 to 255, so clear, partial and
        // full texels are mixed.
        if (!opaque) p = (p & 0x00FFFFFFu) | (static_cast<std::uint32_t>(random() % 256) << 24);
    }
    return pixels;
}

// The engine's answers never steer the choices, so a seed gives the same calls on each run. The
// quad count of 60 is also relied on by the window engine's test, which multiplies it by its
// number of scenes.
void DrawScene(EngineInterface& engine, unsigned seed)
{
    std::mt19937 random(seed);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    HTEXTURE textures[3];
    for (int i = 0; i < 3; ++i) {
        // Sizes are 8, 16 and 32; the first two textures are opaque and the last has mixed alpha.
        const int size = 8 << i;
        const std::vector<std::uint32_t> pixels = TexturePixels(size, i != 2, random);
        textures[i] = engine.Texture_Create(size, size);
        // The texels are copied as one run, which relies on the locked rows lying next to each
        // other without padding.
        std::copy(pixels.begin(), pixels.end(), engine.Texture_Lock(textures[i], false));
        engine.Texture_Unlock(textures[i]);
    }
    engine.Gfx_Clear(0xFF000000);
    engine.Gfx_BeginScene(0);
    for (int i = 0; i < 60; ++i) {
        const int kind = static_cast<int>(random() % 6);
        EngineQuad q;
        if (kind == 0) {
            q = Rect(-10, -5, kWidth + 10, kHeight + 5); // over the whole screen
        } else if (kind <= 2) {
            // Whole-pixel edges and sides of at least 65 make these big enough to act as covers;
            // the table above treats 50 by 50 as too small.
            const float x = std::floor(uniform(-20, kWidth)), y = std::floor(uniform(-20, kHeight));
            q = Rect(x, y, x + std::floor(uniform(65, 150)), y + std::floor(uniform(65, 120)));
        } else if (kind == 3) {
            q = Turned(uniform(0, kWidth), uniform(0, kHeight), uniform(5, 60));
        } else {
            // Small quads at fractional positions mostly end up as the covered ones, and their
            // edges fall between pixel centres.
            const float x = uniform(0, kWidth), y = uniform(0, kHeight);
            q = Rect(x, y, x + uniform(3, 40), y + uniform(3, 40));
        }
        const std::uint32_t colours[4] = {0xFFFFFFFF, 0xFF80C040, 0x80FFFFFF, 0xFF204060};
        const std::uint32_t colour = colours[random() % 4];
        for (EngineVertex& v : q.v)
            v.col = colour;
        if (random() % 5 == 0) q.v[2].col = 0xFF00FF00; // shaded, still at full alpha
        q.tex = textures[random() % 3];
        // A source mode of 1 multiplies texture and colour, and 5 adds them.
        q.blendSrc = random() % 3 == 0 ? 5 : 1;
        q.blendDst = random() % 6 == 0 ? 1 : 6;
        // A clip stays in force for the quads that follow until another replaces it or it is
        // lifted, so covers and covered quads often have different clips. The largest offsets, 39
        // and 29, still keep the 100 by 80 clip within the screen.
        if (random() % 8 == 0) {
            engine.Gfx_SetClipping(static_cast<int>(random() % 40), static_cast<int>(random() % 30), 100, 80);
        } else if (random() % 8 == 0) {
            engine.Gfx_SetClipping();
        }
        const int modes[4] = {AddressClamp, AddressWrap, AddressMirror, AddressBorder};
        engine.Gfx_SetAddressMode(modes[random() % 4], modes[random() % 4]);
        // Comes about twice a scene and must keep its place between the quads before and after it.
        if (random() % 30 == 0) engine.Gfx_Clear(0xFF336699);
        engine.Gfx_RenderQuad(&q);
    }
    // The window engine's test draws many scenes on one engine; a clip left set here would carry
    // into the next run and make the two pictures differ.
    engine.Gfx_SetClipping();
    engine.Gfx_EndScene();
    // Freed only once the scene has ended, since a quad's fate depends on later quads and its
    // drawing may wait for them.
    for (HTEXTURE t : textures)
        engine.Texture_Free(t);
}

TEST(OpaqueCoverTest, TheSoftwareRasteriserDrawsTheSamePixelsWithTheCoveredLeftOut)
{
    int hidden = 0, opaque = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::vector<std::uint32_t> drawn[2];
        for (const bool planning : {false, true}) {
            // A new engine for each run, so no state or recorded quads pass from the unplanned run
            // to the planned one.
            platform::HeadlessEngine engine;
            engine.System_SetStateInt(ScreenWidth, kWidth);
            engine.System_SetStateInt(ScreenHeight, kHeight);
            engine.System_Initiate();
            engine.SetScreenPixels(true);
            engine.SetCoverPlanning(planning);
            DrawScene(engine, seed);
            const platform::CpuTexture* screen = engine.FindTexture(engine.BackBuffer());
            ASSERT_TRUE(screen);
            // Copied out because the engine and its back buffer are gone at the end of this pass.
            drawn[planning].assign(screen->pixels.begin(), screen->pixels.end());
            for (const platform::RecordedQuad& q : engine.Quads()) {
                hidden += planning && q.fate == QuadFate::Hidden;
                opaque += planning && q.fate == QuadFate::Opaque;
            }
            // Makes sure the reference really is every quad blended in order; otherwise the
            // comparison would set planning against itself.
            if (!planning) {
                for (const platform::RecordedQuad& q : engine.Quads())
                    ASSERT_EQ(q.fate, QuadFate::Blended);
            }
        }
        ASSERT_EQ(drawn[0], drawn[1]) << "scene " << seed;
    }
    // Out of 2,400 quads (40 scenes of 60), enough must be hidden and enough drawn opaque for
    // equal pixels to prove something.
    EXPECT_GT(hidden, 100);
    EXPECT_GT(opaque, 100);
}

class OpaqueCoverGlTest : public enginegl::GlEngineTest {};

TEST_F(OpaqueCoverGlTest, TheWindowEngineDrawsTheSamePixelsWithTheCoveredLeftOut)
{
    for (const enginegl::GameSize size :
         {enginegl::GameSize{kWidth, kHeight, true}, enginegl::GameSize{kWidth, kHeight, false}}) {
        Start(size);
        // A skip inside Start returns only from Start, so the test has to leave by itself.
        if (IsSkipped()) return;
        platform::gl::SetCapturePresents(true);
        std::uint64_t quads[2] = {};
        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::vector<std::uint32_t> drawn[2];
            for (const bool planning : {false, true}) {
                platform::gl::SetCoverPlanning(planning);
                // The counter keeps running across scenes, so each run's share is the difference.
                const std::uint64_t before = platform::gl::DrawStats().quads;
                DrawScene(*engine, seed);
                quads[planning] += platform::gl::DrawStats().quads - before;
                int w = 0, h = 0;
                ASSERT_TRUE(platform::gl::LastPresented(drawn[planning], w, h));
            }
            ASSERT_EQ(drawn[0], drawn[1]) << "scene " << seed << (size.windowed ? " in a window" : " full screen");
        }
        // Without planning all 1,200 quads are drawn; with it, fewer than 900 may be.
        EXPECT_EQ(quads[0], 20u * 60u);
        EXPECT_LT(quads[1], quads[0] * 3 / 4) << "few quads were left out";
        // Both switches belong to the engine as a whole rather than to this test, so they are put
        // back for whatever runs next.
        platform::gl::SetCapturePresents(false);
        platform::gl::SetCoverPlanning(true);
    }
}

} // namespace
