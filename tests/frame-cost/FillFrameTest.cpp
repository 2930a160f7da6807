// The title and the demo room drawn as they stand, once with every quad blended in order and once
// as the engine draws them, leaving out what a later opaque quad covers: the same pixels, and the
// title's fill (the pixels its quads change: a blended pixel of alpha 0 changes none) at most 2.5
// screens, as it opens and once its icebergs have drifted in (10 s on).
#include "support/GameRunKit.h"

#include "platform/ImageCodec.h"

#include <cstdlib>

using namespace Screens;

namespace {

using gamescreentest::GameRunTest;

struct Drawn {
    std::vector<std::uint32_t> pixels;
    double screensWritten = 0; // pixels written by quads, in screens
    double screensBlended = 0;
    int quads = 0;
    int hidden = 0;
};

class FillFrameTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
    }

    // The frame as it stands, drawn again without a step of time.
    Drawn DrawAsItStands(bool planning)
    {
        engine->SetCoverPlanning(planning);
        engine->SetDrawPixels(true);
        engine->SetScreenPixels(true);
        const std::int64_t written = engine->ScreenPixelsWritten(), blended = engine->ScreenPixelsBlended();
        engine->ClearRecord();
        Application::Instance().Render();
        Drawn drawn;
        constexpr double kScreen = 1024.0 * 768.0;
        drawn.screensWritten = static_cast<double>(engine->ScreenPixelsWritten() - written) / kScreen;
        drawn.screensBlended = static_cast<double>(engine->ScreenPixelsBlended() - blended) / kScreen;
        for (const platform::RecordedQuad& q : engine->Quads()) {
            if (q.target != 0) continue;
            ++drawn.quads;
            drawn.hidden += q.fate == platform::QuadFate::Hidden;
        }
        const platform::CpuTexture* screen = engine->FindTexture(engine->BackBuffer());
        if (screen) drawn.pixels.assign(screen->pixels.begin(), screen->pixels.end());
        engine->SetScreenPixels(false);
        engine->SetDrawPixels(false);
        engine->SetCoverPlanning(true);
        return drawn;
    }

    // Drawn both ways: the same pixels, pixel for pixel; the engine's way is returned.
    Drawn CheckSamePixels(const std::string& name)
    {
        const Drawn everything = DrawAsItStands(false);
        const Drawn planned = DrawAsItStands(true);
        const Drawn again = DrawAsItStands(false);
        EXPECT_EQ(everything.pixels, again.pixels) << name << ": the frame is not drawn alike twice";
        EXPECT_EQ(planned.pixels.size(), everything.pixels.size()) << name;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < std::min(planned.pixels.size(), everything.pixels.size()); ++i)
            differing += planned.pixels[i] != everything.pixels[i];
        EXPECT_EQ(differing, 0u) << name << ": pixels that differ from drawing every quad";
        EXPECT_GT(planned.hidden, 0) << name << ": no quad was left out";
        if (const char* dir = std::getenv("QUENLITH_SCREEN_PNGS")) {
            platform::WritePng(std::string(dir) + "/" + name + "-all.png", 1024, 768, everything.pixels.data());
            platform::WritePng(std::string(dir) + "/" + name + "-planned.png", 1024, 768, planned.pixels.data());
        }
        std::printf("%s: %d quads, %d left out; %.2f screens written (%.2f blended), every quad blended %.2f\n",
                    name.c_str(), planned.quads, planned.hidden, planned.screensWritten, planned.screensBlended,
                    everything.screensWritten);
        return planned;
    }
};

TEST_F(FillFrameTest, TheTitleAndTheRoomShowTheSamePixelsAndTheTitleFillsAtMostTwoAndAHalfScreens)
{
    StartProgram();
    const Drawn title = CheckSamePixels("title");
    EXPECT_LE(title.screensWritten, 2.5);
    RunFrames(200);
    const Drawn settled = CheckSamePixels("title-settled");
    EXPECT_LE(settled.screensWritten, 2.5);
    const Core::THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    PressThroughRoomDialogs(*room);
    Settle();
    ASSERT_TRUE(PressThroughHelp());
    CheckSamePixels("room");
}

} // namespace
