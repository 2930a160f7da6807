// Once the window counts as gone, the window engine draws, presents and uploads nothing more, its
// loop ends before the game's next frame, and its shutdown lets the window go without a word to the
// server. Here on SDL's offscreen driver: the flag is set as a destroy notice or an X error sets it.
#include "platform/gl/WindowSystemErrors.h"
#include "support/GlFixture.h"
#include "platform/QuitSignals.h"

#include <gtest/gtest.h>

namespace {

int g_frames = 0;

bool CountFrame()
{
    ++g_frames;
    return false;
}

class GoneWindowDrawsNothing : public enginegl::GlEngineTest {};

TEST_F(GoneWindowDrawsNothing, NoSceneNoPresentNoUploadAndTheLoopEnds)
{
    const HTEXTURE before = engine->Texture_Create(64, 64);
    ASSERT_NE(before, 0u);
    platform::gl::MarkWindowGone("the test");
    const std::uint64_t presents = platform::gl::DrawStats().presents;
    EXPECT_FALSE(engine->Gfx_BeginScene(0));
    engine->Gfx_EndScene();
    EXPECT_EQ(platform::gl::DrawStats().presents, presents);
    EXPECT_EQ(engine->Texture_Create(64, 64), 0u);
    EXPECT_EQ(engine->Texture_Lock(before, false), nullptr);
    engine->Texture_Unlock(before);
    engine->System_SetStateFunc(FrameFunc, &CountFrame);
    EXPECT_TRUE(engine->System_Start());
    EXPECT_EQ(g_frames, 0) << "a frame ran after the window was gone";
    EXPECT_EQ(platform::gl::DrawStats().presents, presents);
    // The mark and the quit it asked for are the process's: the tests after this one run on.
    platform::gl::ClearWindowGone();
    platform::ClearQuitRequest();
}

} // namespace
