// The window engine's loop rests while its window has no focus and runs at full rate again when
// the focus returns; the frames go on meanwhile (time steps, fades and the pause screen).
#include "support/FrameRunner.h"
#include "support/GlFixture.h"
#include "platform/gl/GlTestEvents.h"

#include <chrono>

namespace {

using enginegl::FrameRunner;
using enginegl::GlEngineTest;
using platform::gl::PostWindowEvent;
using platform::gl::WindowEventKind;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Phases {
    int resting = 0;  // frames in the second after the grace
    int returned = 0; // frames in the first 0.3 s after the focus came back
    float restingDelta = 0;
};

TEST_F(GlEngineTest, UnfocusedTheLoopRestsAndTheFocusBringsTheFullRateBack)
{
    if (!Offscreen()) GTEST_SKIP() << "a real display moves the focus by itself";
    static Phases phases;
    phases = {};
    static Clock::time_point lost, back;
    static EngineInterface* e = nullptr;
    e = engine;
    engine->System_SetStateFunc(FrameFunc, [] {
        static int frame = 0;
        if (frame++ == 0) {
            frame = 1;
            lost = Clock::now();
            back = {};
            PostWindowEvent(WindowEventKind::FocusLost);
            return false;
        }
        if (back == Clock::time_point{}) {
            const double t = Since(lost);
            if (t >= 0.7 && t < 1.7) {
                ++phases.resting;
                phases.restingDelta = e->Timer_GetDelta();
            }
            if (t >= 1.7) {
                back = Clock::now();
                PostWindowEvent(WindowEventKind::FocusGained);
            }
            return false;
        }
        if (Since(back) < 0.3) {
            ++phases.returned;
            return false;
        }
        frame = 0;
        return true;
    });
    ASSERT_TRUE(engine->System_Start());
    EXPECT_GE(phases.resting, 3);
    EXPECT_LE(phases.resting, 5);                  // four a second
    EXPECT_NEAR(phases.restingDelta, 0.25f, 0.1f); // time goes on at the same pace, in longer steps
    EXPECT_GE(phases.returned, 6); // a resting loop would have run one or two (nothing is drawn: 30 a second)
}

} // namespace
