// The headless engine decodes a loaded picture only when its pixels are first read, drawn or
// written: loading alone reads the size from the file's header.
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "platform/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A 3 x 2 PNG of known pixels, as encoded bytes.
std::vector<char> SmallPng()
{
    // The process id in the name keeps test processes that run at the same time from overwriting
    // or removing each other's file.
    const std::string path = ::testing::TempDir() + "lazy_decode_" + std::to_string(::getpid()) + ".png";
    // Stored row by row, three to a row, so (x, y) is entry y * 3 + x: (2, 1) is entry 5,
    // 0xFF0000FF, which a later test reads back.
    const std::uint32_t pixels[6] = {0xFF102030, 0xFF405060, 0x80708090, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    EXPECT_TRUE(platform::WritePng(path, 3, 2, pixels));
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The stream is still open here; POSIX allows an open file to be unlinked, and its bytes are
    // already in memory.
    std::remove(path.c_str());
    return bytes;
}

EngineQuad QuadOf(HTEXTURE tex)
{
    EngineQuad q;
    // The corners go round from (0, 0) by (3, 0) and (3, 2) to (0, 2). Divided by the picture's
    // size they give texture coordinates of 0 or 1, so the quad shows the whole picture at its own
    // size.
    const float xs[4] = {0, 3, 3, 0}, ys[4] = {0, 0, 2, 2};
    for (int i = 0; i < 4; ++i)
        q.v[i] = {xs[i], ys[i], 0.5f, 0xFFFFFFFF, xs[i] / 3, ys[i] / 2};
    q.tex = tex;
    return q;
}

platform::HeadlessEngine& Engine()
{
    platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
    engine.System_SetStateInt(ScreenWidth, 8);
    engine.System_SetStateInt(ScreenHeight, 8);
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function that
    // returns a reference cannot do.
    EXPECT_TRUE(engine.System_Initiate());
    return engine;
}

// What uses a loaded picture, and whether that needs its pixels.
struct UseCase {
    const char* name;
    // A plain function pointer takes the two named functions below as well as lambdas, as long as
    // these capture nothing.
    void (*use)(platform::HeadlessEngine&, HTEXTURE);
    bool decodes;
};

// Engine() never turns screen pixels on, so this quad is expected to leave the picture undecoded.
void DrawToScreen(platform::HeadlessEngine& engine, HTEXTURE tex)
{
    engine.Gfx_BeginScene(0);
    const EngineQuad quad = QuadOf(tex);
    engine.Gfx_RenderQuad(&quad);
    engine.Gfx_EndScene();
}

// The same quad as in DrawToScreen, but a render target gets its pixels whatever the screen
// setting is, so the picture has to be decoded.
void DrawToTarget(platform::HeadlessEngine& engine, HTEXTURE tex)
{
    const HTARGET target = engine.Target_Create(8, 8, false);
    engine.Gfx_BeginScene(target);
    const EngineQuad quad = QuadOf(tex);
    engine.Gfx_RenderQuad(&quad);
    engine.Gfx_EndScene();
}

TEST(LazyDecodeTest, OnlyAUseThatNeedsPixelsDecodesAPicture)
{
    const std::vector<UseCase> cases = {
        {"size asked", [](platform::HeadlessEngine& e, HTEXTURE t) { e.Texture_GetWidth(t); }, false},
        {"drawn to the screen without screen pixels", DrawToScreen, false},
        {"drawn into a render target", DrawToTarget, true},
        {"locked", [](platform::HeadlessEngine& e, HTEXTURE t) { e.Texture_Lock(t); }, true},
        {"pixel read", [](platform::HeadlessEngine& e, HTEXTURE t) { e.Pixel(t, 0, 0); }, true},
        {"copied from",
         [](platform::HeadlessEngine& e, HTEXTURE t) {
             // The loaded picture is the source. The 4 x 4 destination is made, not loaded, so it
             // does not add to the undecoded count, which must be 0 afterwards.
             e.Texture_CopyBlock(t, 0, 0, 2, 2, e.Texture_Create(4, 4), 0, 0);
         },
         true},
    };
    const std::vector<char> png = SmallPng();
    for (const UseCase& c : cases) {
        // A new engine for each case keeps the count to this one picture: 1 after loading, then 0
        // or still 1 after the use.
        platform::HeadlessEngine& engine = Engine();
        const HTEXTURE tex = engine.Texture_LoadFromMemory(png.data(), static_cast<std::uint32_t>(png.size()));
        ASSERT_NE(tex, 0u) << c.name;
        EXPECT_EQ(engine.UndecodedCount(), 1) << c.name;
        EXPECT_EQ(engine.Texture_GetWidth(tex), 3) << c.name;
        EXPECT_EQ(engine.Texture_GetHeight(tex), 2) << c.name;
        c.use(engine, tex);
        EXPECT_EQ(engine.UndecodedCount(), c.decodes ? 0 : 1) << c.name;
        platform::UninstallEngine();
    }
}

TEST(LazyDecodeTest, PixelsReadLaterAreTheFilesAndAFreedPictureLeavesNothing)
{
    platform::HeadlessEngine& engine = Engine();
    const std::vector<char> png = SmallPng();
    const HTEXTURE tex = engine.Texture_LoadFromMemory(png.data(), static_cast<std::uint32_t>(png.size()));
    EXPECT_EQ(engine.Pixel(tex, 0, 0), 0xFF102030u);
    EXPECT_EQ(engine.Pixel(tex, 2, 1), 0xFF0000FFu);
    // The first picture was decoded by the reads above, so the count of 1 is this one alone.
    // Freeing it must bring the count to 0 though its pixels were never read.
    const HTEXTURE unread = engine.Texture_LoadFromMemory(png.data(), static_cast<std::uint32_t>(png.size()));
    EXPECT_EQ(engine.UndecodedCount(), 1);
    engine.Texture_Free(unread);
    EXPECT_EQ(engine.UndecodedCount(), 0);
    EXPECT_EQ(engine.Texture_GetWidth(unread), 0);
    platform::UninstallEngine();
}

TEST(LazyDecodeTest, ABadHeaderFailsAtLoadAndABadBodyReadsTransparent)
{
    platform::HeadlessEngine& engine = Engine();
    const std::vector<char> png = SmallPng();
    // Half the bytes still hold the signature and the size at the front, but the chunks after them
    // are cut off, and the load itself must refuse that.
    const std::vector<char> truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    EXPECT_EQ(engine.Texture_LoadFromMemory(truncated.data(), static_cast<std::uint32_t>(truncated.size())), 0u);
    const std::vector<char> notAnImage = {'n', 'o', 'p', 'e'};
    EXPECT_EQ(engine.Texture_LoadFromMemory(notAnImage.data(), 4), 0u);

    // The header and chunk lengths hold, the compressed pixels do not: found out when first read.
    std::vector<char> damaged = png;
    const std::string idat = "IDAT";
    const auto at = std::search(damaged.begin(), damaged.end(), idat.begin(), idat.end());
    ASSERT_NE(at, damaged.end());
    // The four letters of the chunk type come right before its data, so at + 4 is the first
    // compressed byte. Eight bytes are overwritten, among them the two-byte zlib header; the chunk
    // length, which stands before the type, stays as it was.
    for (auto it = at + 4; it < at + 12 && it < damaged.end(); ++it)
        *it = static_cast<char>(0xFF);
    const HTEXTURE tex = engine.Texture_LoadFromMemory(damaged.data(), static_cast<std::uint32_t>(damaged.size()));
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(engine.Texture_GetWidth(tex), 3);
    // This first read is where the decoding fails: the handle and the size stay valid, and the
    // pixel comes back as 0.
    EXPECT_EQ(engine.Pixel(tex, 1, 1), 0u);
    ASSERT_NE(engine.Texture_Lock(tex), nullptr);
    platform::UninstallEngine();
}

} // namespace
