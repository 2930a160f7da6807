// A frame that repeats the picture on the screen (the same quads over the same textures) is neither
// drawn nor shown; a change, a texture written or the window losing its picture shows the next one.
// While the window rests without focus nothing is drawn at all, and the frames (time) go on.
#include "support/FrameRunner.h"
#include "support/GlFixture.h"
#include "platform/gl/GlEngine.h"
#include "platform/gl/GlTestEvents.h"

#include <chrono>
#include <functional>

namespace {

using enginegl::FrameRunner;
using platform::gl::PostWindowEvent;
using platform::gl::WindowEventKind;

struct Shown {
    static inline EngineInterface* engine = nullptr;
    static inline HTEXTURE texture = 0;
    static inline float x = 100;
    static inline int renders = 0;

    // The game's render callback: a clear, then one picture.
    static bool Render()
    {
        ++renders;
        engine->Gfx_Clear(0);
        engine->Gfx_BeginScene(0);
        EngineQuad q;
        const float xs[4] = {x, x + 64, x + 64, x}, ys[4] = {100, 100, 164, 164};
        for (int i = 0; i < 4; ++i)
            q.v[i] = {xs[i], ys[i], 0, 0xFFFFFFFF, i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f};
        q.tex = texture;
        engine->Gfx_RenderQuad(&q);
        engine->Gfx_EndScene();
        return false;
    }
};

class IdleFrameTest : public enginegl::GlEngineTest {
protected:
    void SetUp() override
    {
        GlEngineTest::SetUp();
        if (IsSkipped()) return;
        Shown::engine = engine;
        Shown::texture = SolidTexture(64, 64, 0xFF3366CC);
        Shown::x = 100;
        Shown::renders = 0;
        engine->System_SetStateFunc(RenderFunc, &Shown::Render);
    }
};

TEST_F(IdleFrameTest, AFrameThatRepeatsThePictureIsNeitherDrawnNorShown)
{
    struct Step {
        const char* name;
        std::function<void()> change;
        bool shown;
    };
    const std::vector<Step> steps = {
        {"the first frame", [] {}, true},
        {"the same frame", [] {}, false},
        {"the same again", [] {}, false},
        {"the picture moved", [] { Shown::x += 10; }, true},
        {"still there", [] {}, false},
        {"its texture written",
         [this] {
             std::uint32_t* p = engine->Texture_Lock(Shown::texture, false);
             p[0] = 0xFFFF0000;
             engine->Texture_Unlock(Shown::texture);
         },
         true},
        {"its texture read",
         [this] {
             engine->Texture_Lock(Shown::texture);
             engine->Texture_Unlock(Shown::texture);
         },
         false},
        {"the window exposed", [] { PostWindowEvent(WindowEventKind::Exposed); }, true},
        {"nothing since", [] {}, false},
        {"another picture loaded", [this] { SolidTexture(8, 8, 0xFF00FF00); }, true},
    };
    for (const Step& step : steps) {
        step.change();
        const platform::gl::GlDrawStats before = platform::gl::DrawStats();
        const int renders = Shown::renders;
        FrameRunner::Run(engine, 2, [](int) {});
        const platform::gl::GlDrawStats after = platform::gl::DrawStats();
        EXPECT_EQ(Shown::renders - renders, 1) << step.name << ": the game renders every frame";
        EXPECT_EQ(after.presents - before.presents, step.shown ? 1u : 0u) << step.name;
        EXPECT_EQ(after.quads - before.quads, step.shown ? 1u : 0u) << step.name;
    }
}

TEST_F(IdleFrameTest, ThePictureShownIsTheLastFrameDrawn)
{
    platform::gl::SetCapturePresents(true);
    FrameRunner::Run(engine, 2, [](int) {});
    Shown::x = 300;
    FrameRunner::Run(engine, 2, [](int) {});
    FrameRunner::Run(engine, 2, [](int) {});
    PostWindowEvent(WindowEventKind::Exposed);
    FrameRunner::Run(engine, 2, [](int) {});
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::gl::LastPresented(pixels, w, h));
    ASSERT_EQ(w, 1024);
    EXPECT_EQ(pixels[130 * 1024 + 330], 0xFF3366CCu);
    EXPECT_EQ(pixels[130 * 1024 + 130] & 0xFFFFFFu, 0u) << "the picture where it stood before";
    platform::gl::SetCapturePresents(false);
}

TEST_F(IdleFrameTest, WhileTheWindowRestsWithoutFocusNothingIsDrawnAndTheFramesGoOn)
{
    if (!Offscreen()) GTEST_SKIP() << "a real display moves the focus by itself";
    using Clock = std::chrono::steady_clock;
    struct Sample {
        double t;
        int renders;
        std::uint64_t presents;
    };
    static std::vector<Sample> samples;
    static Clock::time_point lost;
    static double exposedAt, gainedAt;
    static int rendersAtExpose;
    samples.clear();
    exposedAt = gainedAt = -1;
    PostWindowEvent(WindowEventKind::FocusLost);
    lost = Clock::now();
    // Every frame moves the picture: only the rest keeps it from being drawn. The focus comes back
    // once the exposed window has been drawn (or after a long wait), so that a slow machine's late
    // resting frame is not read as a missing redraw.
    FrameRunner::Run(engine, 1000000, [](int) {
        Shown::x = Shown::x > 500 ? 100 : Shown::x + 1;
        const double t = std::chrono::duration<double>(Clock::now() - lost).count();
        samples.push_back({t, Shown::renders, platform::gl::DrawStats().presents});
        if (t >= 1.7 && exposedAt < 0) {
            PostWindowEvent(WindowEventKind::Exposed);
            exposedAt = t, rendersAtExpose = Shown::renders;
        }
        const bool redrawn = exposedAt >= 0 && Shown::renders > rendersAtExpose;
        if (gainedAt < 0 && ((t >= 2.2 && redrawn) || t >= 4.0)) {
            PostWindowEvent(WindowEventKind::FocusGained);
            gainedAt = t;
        }
        if (gainedAt >= 0 && t >= gainedAt + 1.3) FrameRunner::limit = 0; // the loop ends
    });
    struct Phase {
        int frames = 0, renders = 0;
        std::uint64_t presents = 0;
    };
    // The frames that began in [from, to), and what they drew.
    const auto between = [](double from, double to) {
        const auto at = [](double t) {
            return std::find_if(samples.begin(), samples.end(), [t](const Sample& s) { return s.t >= t; });
        };
        const auto first = at(from), end = at(to);
        if (first == samples.end() || end == samples.end()) return Phase{};
        return Phase{static_cast<int>(end - first), end->renders - first->renders, end->presents - first->presents};
    };
    const Phase resting = between(0.7, 1.7), exposed = between(exposedAt, gainedAt),
                back = between(gainedAt + 0.2, gainedAt + 1.2);
    EXPECT_GE(resting.frames, 3) << "the frames go on, four a second";
    EXPECT_EQ(resting.renders, 0);
    EXPECT_EQ(resting.presents, 0u);
    EXPECT_EQ(exposed.renders, 1) << "the window lost its picture: drawn once";
    EXPECT_EQ(exposed.presents, 1u);
    // A whole second, so that a sanitizer build on a busy machine still shows more than the resting pace.
    EXPECT_GE(back.frames, 6) << "with the focus back, the frames no longer go four a second";
    EXPECT_EQ(back.renders, back.frames) << "with the focus back, every frame is drawn";
}

} // namespace
