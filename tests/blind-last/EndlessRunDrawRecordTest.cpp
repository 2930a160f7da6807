// The headless engine asked to run with no frame limit runs as the program does, until a quit is
// asked: however many frames that takes, it keeps the draw record of the last frame alone, never
// every quad of every frame.
#include "platform/EngineBackends.h"
#include "platform/EngineKeys.h"
#include "platform/HeadlessEngine.h"
#include "support/EngineQuads.h"

#include <gtest/gtest.h>

namespace {

constexpr int kQuadsPerFrame = 50;

struct EndlessRun {
    int frames = 0;
    int stopAt = 0;
    HTEXTURE texture = 0;
};

EndlessRun& Endless()
{
    static EndlessRun run;
    return run;
}

// Each frame draws its quads, the last one too, then says whether the run ends.
bool DrawAFrame()
{
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    engine->Gfx_BeginScene(0);
    for (int i = 0; i < kQuadsPerFrame; ++i) {
        const EngineQuad quad =
            testsupport::RectQuad(static_cast<float>(i), 0, 4, 4, Endless().texture, 0xFFFFFFFF, 1, 6);
        engine->Gfx_RenderQuad(&quad);
    }
    engine->Gfx_EndScene();
    engine->Release();
    return ++Endless().frames >= Endless().stopAt;
}

class EndlessRunDrawRecordTest : public testing::TestWithParam<int> {
protected:
    void TearDown() override { platform::UninstallEngine(); }
};

TEST_P(EndlessRunDrawRecordTest, KeepsTheLastFramesQuadsOnly)
{
    platform::HeadlessEngine& engine = platform::InstallHeadlessEngine();
    engine.SetDrawPixels(false);
    Endless() = EndlessRun{};
    Endless().stopAt = GetParam();
    engine.System_SetStateFunc(FrameFunc, &DrawAFrame);
    ASSERT_TRUE(engine.System_Initiate());
    Endless().texture = engine.Texture_Create(4, 4);
    engine.SetFrameLimit(0);
    ASSERT_TRUE(engine.System_Start());
    EXPECT_EQ(Endless().frames, GetParam());
    EXPECT_EQ(engine.Quads().size(), std::size_t{kQuadsPerFrame});
}

INSTANTIATE_TEST_SUITE_P(Frames, EndlessRunDrawRecordTest, testing::Values(3, 200, 2000));

} // namespace
