// The window engine's frame pacing on a clock the test moves: the display's rate while the player looks,
// a few frames a second while the window rests, and full rate the moment the player returns.
#include "platform/gl/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::gl::FramePacer;

// A clock that moves only when the pacer sleeps; a window event may be due at a set time.
struct FakeWindow {
    double now = 100.0;
    std::optional<double> focusReturnsAt;
    FramePacer pacer{[this] { return now; }, [this](double seconds) { Sleep(seconds); }};

    void Sleep(double seconds)
    {
        if (focusReturnsAt && *focusReturnsAt <= now + seconds) {
            now = std::max(now, *focusReturnsAt); // the event wakes the sleeper
            focusReturnsAt.reset();
            pacer.SetFocused(true);
            return;
        }
        now += seconds;
    }

    // Frames started within the next seconds; each takes a millisecond of work.
    int FramesWithin(double seconds)
    {
        const double end = now + seconds;
        int frames = 0;
        for (;;) {
            pacer.AwaitFrame();
            if (now >= end) return frames;
            ++frames;
            now += 0.001;
        }
    }
};

struct RateCase {
    std::string name;
    bool focused, visible, vsync;
    int lowest, highest; // frames within 10 s after the grace
};

TEST(FramePacerTest, TheRateFollowsWhetherThePlayerLooks)
{
    const std::vector<RateCase> cases = {
        {"shown and focused: the display's rate", true, true, false, 599, 601},
        {"unfocused: the pause screen", false, true, false, 39, 41},
        {"hidden", true, false, false, 39, 41},
        {"minimised and unfocused", false, false, false, 39, 41},
        {"unfocused with vertical sync", false, true, true, 39, 41},
    };
    for (const RateCase& c : cases) {
        FakeWindow window;
        window.pacer.SetVsync(c.vsync);
        window.pacer.Reset();
        window.pacer.SetFocused(c.focused);
        window.pacer.SetVisible(c.visible);
        window.FramesWithin(FramePacer::kGrace);
        const int frames = window.FramesWithin(10.0);
        EXPECT_GE(frames, c.lowest) << c.name;
        EXPECT_LE(frames, c.highest) << c.name;
    }
}

TEST(FramePacerTest, WithVerticalSyncThePacerNeverWaitsWhileThePlayerLooks)
{
    FakeWindow window;
    window.pacer.SetVsync(true);
    window.pacer.Reset();
    const double before = window.now;
    for (int i = 0; i < 50; ++i)
        window.pacer.AwaitFrame();
    EXPECT_EQ(window.now, before); // the swap waits for the display instead
}

TEST(FramePacerTest, TheEntranceOfThePauseScreenPlaysAtFullRateBeforeTheRest)
{
    FakeWindow window;
    window.pacer.Reset();
    window.pacer.SetFocused(false);
    EXPECT_FALSE(window.pacer.Resting());
    const int grace = window.FramesWithin(FramePacer::kGrace);
    EXPECT_GE(grace, 29);
    EXPECT_TRUE(window.pacer.Resting());
    // Hiding the window rests at once: nobody sees an entrance.
    FakeWindow hidden;
    hidden.pacer.Reset();
    hidden.pacer.SetVisible(false);
    EXPECT_TRUE(hidden.pacer.Resting());
}

TEST(FramePacerTest, TheFocusComingBackStartsAFrameAtOnceAndTheFullRateAgain)
{
    const std::vector<double> returns = {0.02, 0.1, 0.2, 0.249};
    for (double after : returns) {
        FakeWindow window;
        window.pacer.Reset();
        window.pacer.SetFocused(false);
        window.FramesWithin(5.0);
        ASSERT_TRUE(window.pacer.Resting());
        window.pacer.AwaitFrame(); // a resting frame
        const double lastRestingFrame = window.now;
        window.focusReturnsAt = lastRestingFrame + after;
        window.pacer.AwaitFrame();
        EXPECT_DOUBLE_EQ(window.now, lastRestingFrame + after) << "focus back after " << after << " s";
        EXPECT_FALSE(window.pacer.Resting());
        EXPECT_GE(window.FramesWithin(1.0), 59) << "focus back after " << after << " s";
    }
}

TEST(FramePacerTest, AQuitWhileRestingStartsTheLastFrameAtOnce)
{
    // The waiter learns that the loop ends (the system asks the process to quit) and interrupts.
    double now = 0;
    int waits = 0;
    FramePacer* self = nullptr;
    FramePacer pacer{[&now] { return now; },
                     [&](double) {
                         ++waits;
                         now += 0.01;
                         self->Interrupt();
                     }};
    self = &pacer;
    pacer.Reset();
    pacer.SetVisible(false);
    pacer.AwaitFrame();
    const double before = now;
    pacer.AwaitFrame();
    EXPECT_EQ(waits, 1);
    EXPECT_NEAR(now - before, 0.01, 1e-9);
}

} // namespace
