// Opens the headless engine, draws a few textured quads with each blend pair into a render target,
// and writes the target as a PNG for a person to look at.
//   engine_smoke [output.png]
// With --window the same drawing runs in the window engine (SDL2 + OpenGL): the target is shown
// on screen, enlarged, for a number of frames (or until the window is closed), then written too.
//   engine_smoke --window [--fullscreen] [--frames N] [--screenshot shown.png] [output.png]
// --fullscreen shows the 1024 x 768 picture on the whole display with its proportions kept.
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "platform/ImageCodec.h"
#include "platform/gl/GlEngine.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Divides the texture into squares of 8 texels and picks the colour by whether the square's column
// and row add up to odd or even. Square (1, 0) takes a, squares (0, 0) and (1, 1) take b. Keep
// size a multiple of 16, or the pattern breaks where copies meet in the wrapped background.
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

// Alpha falls from nearly 255 in the middle to 0 at the rim, by the square of the distance, over
// plain white. The blend pairs and the tint therefore act on a soft edge rather than a hard one.
HTEXTURE Disc(EngineInterface& engine, int size)
{
    HTEXTURE tex = engine.Texture_Create(size, size);
    std::uint32_t* p = engine.Texture_Lock(tex, false);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half texel moves the sample to the texel's centre; without it the disc would sit
            // off centre by half a texel.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float d = 1.0f - (dx * dx + dy * dy) / (r * r);
            // In the corners d is below 0: at (0, 0) of 64 it is about -0.94. Casting that to
            // unsigned is undefined, hence the test before the cast.
            const auto alpha = static_cast<std::uint32_t>(d > 0 ? d * 255 : 0);
            p[y * size + x] = (alpha << 24) | 0xFFFFFF;
        }
    }
    engine.Texture_Unlock(tex);
    return tex;
}

// Corners run clockwise from the top left, and the texture coordinates stretch the texture once
// over the quad. Callers that want repeats or a different corner colour change single vertices
// afterwards, so they depend on this order.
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

// The picture: a repeating checker, four discs with the four blend pairs, and a clipped, tinted square.
void DrawPicture(EngineInterface& engine, HTARGET target, HTEXTURE checker, HTEXTURE disc)
{
    engine.Gfx_BeginScene(target);
    engine.Gfx_Clear(0xFF101018);
    // The background's coordinates run up to 4, and only wrapping turns the part beyond 1 into
    // further copies.
    engine.Gfx_SetAddressMode(AddressWrap, AddressWrap);
    EngineQuad background = Quad(0, 0, 256, 256, checker, 0xFFFFFFFF, 1, 6);
    // Right-hand corners get the larger tx and bottom corners the larger ty. Four copies of 64
    // texels fill the 256 pixels one to one.
    background.v[1].tx = background.v[2].tx = 4; // the checker repeats four times
    background.v[2].ty = background.v[3].ty = 4;
    engine.Gfx_RenderQuad(&background);
    const struct {
        int src, dst;
        std::uint32_t colour;
    } pairs[] = {{5, 6, 0xFF603000}, {5, 1, 0xC0006030}, {1, 6, 0xFFFFC040}, {1, 1, 0xFF40C0FF}};
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row: disc 3 starts at 136, 136 and ends at 240,
        // leaving the same 16-pixel margin as disc 0 has at the top left.
        const EngineQuad q = Quad(16.0f + (i % 2) * 120, 16.0f + (i / 2) * 120, 104, 104, disc, pairs[i].colour,
                                  pairs[i].src, pairs[i].dst);
        engine.Gfx_RenderQuad(&q);
    }
    // A window of 56 pixels in the middle of the 128-pixel square, whose outer 36 pixels on each
    // side are cut away.
    engine.Gfx_SetClipping(100, 100, 56, 56);
    EngineQuad tinted = Quad(64, 64, 128, 128, checker, 0xFFFF8080, 1, 6);
    // Only the top left corner differs, with alpha 0x40 and no tint, so colour and alpha both
    // change gradually across the square.
    tinted.v[0].col = 0x40FFFFFF;
    engine.Gfx_RenderQuad(&tinted);
    // Lifts the clipping, which would otherwise still be set for whatever is drawn next.
    engine.Gfx_SetClipping();
    engine.Gfx_EndScene();
}

// Goes through the engine interface alone, so the headless and the window run share it. A failed
// lock returns before the unlock, as there is then nothing to release; after a good lock the
// texture is unlocked whether or not the PNG was written.
bool SaveTexture(EngineInterface& engine, HTEXTURE tex, const std::string& path)
{
    const std::uint32_t* pixels = engine.Texture_Lock(tex);
    if (!pixels) return false;
    const bool saved = platform::WritePng(path, engine.Texture_GetWidth(tex), engine.Texture_GetHeight(tex), pixels);
    engine.Texture_Unlock(tex);
    return saved;
}

struct Options {
    std::string output = "engine_smoke.png";
    bool window = false;
    bool fullScreen = false;
    int frames = 300;
    std::string screenshot;
};

// An argument that is not taken as an option becomes the output path, the last one winning.
Options ReadOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window")
            options.window = true;
        else if (arg == "--fullscreen")
            options.window = options.fullScreen = true;
        else if (arg == "--frames" && i + 1 < argc)
            options.frames = std::atoi(argv[++i]);
        else if (arg == "--screenshot" && i + 1 < argc)
            options.screenshot = argv[++i];
        else
            options.output = arg;
    }
    return options;
}

// The window run: callbacks are plain functions, so what they draw lives here.
struct WindowRun {
    // RunWindow fills these before it starts the loop, and the callbacks rely on that: Render uses
    // the engine pointer without a test.
    static inline EngineInterface* engine = nullptr;
    static inline HTARGET target = 0;
    static inline HTEXTURE disc = 0;
    static inline int framesLeft = 0;

    // Returning true ends the loop. With 2 frames the calls leave 1, 0 and -1, so the third one
    // stops it; with 0 the first does.
    static bool Frame() { return --framesLeft < 0; }
    static bool Exit() { return true; } // closing the smoke window ends it
    // Shows the finished target twice, at double size and at its own 256 pixels, so scaling faults
    // can be told from drawing faults. It never redraws the picture itself.
    static bool Render()
    {
        engine->Gfx_BeginScene();
        engine->Gfx_Clear(0xFF000000);
        const EngineQuad big = Quad(32, 128, 512, 512, engine->Target_GetTexture(target), 0xFFFFFFFF, 1, 6);
        engine->Gfx_RenderQuad(&big);
        const EngineQuad same = Quad(608, 128, 256, 256, engine->Target_GetTexture(target), 0xFFFFFFFF, 1, 6);
        engine->Gfx_RenderQuad(&same);
        for (int i = 0; i < 6; ++i) {
            // The shift gives three colours, 0x2A5FD0, 0x54BFA0 and 0xA97F40, each used twice over
            // six discs. Even the largest stays within 24 bits, so the alpha byte remains 0xFF.
            const EngineQuad q = Quad(608.0f + i * 64, 448, 64, 64, disc, 0xFF000000u | (0x2A5FD0u << (i % 3)), 1, 1);
            engine->Gfx_RenderQuad(&q);
        }
        engine->Gfx_EndScene();
        return false;
    }
};

int RunWindow(const Options& options)
{
    // Installed before hgeCreate is called, so that the engine handed out is the window one.
    platform::InstallGlEngine();
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    engine->System_SetStateString(Title, "Quenlith engine smoke");
    engine->System_SetStateBool(Windowed, !options.fullScreen);
    engine->System_SetStateBool(WideScreen, true);
    engine->System_SetStateInt(ScreenWidth, 1024);
    engine->System_SetStateInt(ScreenHeight, 768);
    engine->System_SetStateBool(HideMouse, false);
    if (!engine->System_Initiate()) {
        std::fprintf(stderr, "engine: %s\n", engine->System_GetErrorMessage());
        return 1;
    }
    // Textures and the target can be made only once the engine has started, and the statics must
    // be set before System_Start begins calling the functions that read them.
    WindowRun::engine = engine;
    WindowRun::target = engine->Target_Create(256, 256, false);
    WindowRun::disc = Disc(*engine, 64);
    WindowRun::framesLeft = options.frames;
    // Drawn a single time, ahead of the loop; each frame afterwards just shows the target's
    // texture.
    DrawPicture(*engine, WindowRun::target, Checker(*engine, 64, 0xFF2A4D69, 0xFF4B86B4), WindowRun::disc);
    engine->System_SetStateFunc(FrameFunc, &WindowRun::Frame);
    engine->System_SetStateFunc(RenderFunc, &WindowRun::Render);
    engine->System_SetStateFunc(ExitFunc, &WindowRun::Exit);
    // Switched on only when a screenshot is wanted, and before the loop, since the frames to be
    // captured are presented inside it.
    platform::gl::SetCapturePresents(!options.screenshot.empty());
    engine->System_Start();

    // The loop is over but the engine is not yet shut down, so the target can still be read.
    bool saved = SaveTexture(*engine, engine->Target_GetTexture(WindowRun::target), options.output);
    std::vector<std::uint32_t> shown;
    int w = 0, h = 0;
    if (!options.screenshot.empty())
        saved = platform::gl::LastPresented(shown, w, h) &&
                platform::WritePng(options.screenshot, w, h, shown.data()) && saved;
    // Read before the shutdown below, while the counts still belong to this run.
    const platform::gl::GlDrawStats stats = platform::gl::DrawStats();
    std::printf("Showed %llu frames in a window (%llu draw calls); wrote %s%s%s\n",
                static_cast<unsigned long long>(stats.presents), static_cast<unsigned long long>(stats.drawCalls),
                options.output.c_str(), options.screenshot.empty() ? "" : " and ", options.screenshot.c_str());
    engine->System_Shutdown();
    engine->Release();
    platform::UninstallEngine();
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = ReadOptions(argc, argv);
    // The window run installs and removes its own engine, so it must branch off before the
    // headless one is installed.
    if (options.window) return RunWindow(options);
    const std::string& output = options.output;
    platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
    engine.System_SetStateString(Title, "Quenlith engine smoke");
    if (!engine.System_Initiate()) {
        std::fprintf(stderr, "engine: %s\n", engine.System_GetErrorMessage());
        return 1;
    }
    const HTARGET target = engine.Target_Create(256, 256, false);
    const HTEXTURE checker = Checker(engine, 64, 0xFF2A4D69, 0xFF4B86B4);
    const HTEXTURE disc = Disc(engine, 64);
    DrawPicture(engine, target, checker, disc);

    // Read back after DrawPicture has ended its scene, and before the shutdown that ends the
    // engine's use.
    const bool saved = SaveTexture(engine, engine.Target_GetTexture(target), output);
    std::printf("%s %zu quads into a 256 x 256 target: %s\n", saved ? "Drew" : "Could not write", engine.Quads().size(),
                output.c_str());
    engine.System_Shutdown();
    platform::UninstallEngine();
    // A picture that could not be written gives exit code 1, so a calling script notices it.
    return saved ? 0 : 1;
}
