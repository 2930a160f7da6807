// The window loop's pace when nothing moves or the display's sync holds nothing, on a clock the
// test moves: a frame that repeated the picture waits for time or the player's input, and a swap
// that does not wait for the display falls back to the display's rate.
#include "platform/gl/FramePacer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::gl::FramePacer;

// The clock moves only when the pacer sleeps, and by a millisecond of work per frame; input may
// arrive at a set time and wakes the sleeper.
struct PacedLoop {
    double now = 50.0;
    double inputAt = -1;
    FramePacer pacer{[this] { return now; }, [this](double seconds) { Sleep(seconds); }};

    void Sleep(double seconds)
    {
        if (inputAt >= now && inputAt <= now + seconds) {
            now = inputAt;
            inputAt = -1;
            pacer.NoteInput();
            return;
        }
        now += seconds;
    }

    int FramesWithin(double seconds, bool shown)
    {
        const double end = now + seconds;
        int frames = 0;
        for (;;) {
            pacer.AwaitFrame();
            if (now >= end) return frames;
            ++frames;
            now += 0.001;
            pacer.SetShown(shown);
        }
    }
};

struct PaceCase {
    std::string name;
    bool vsync;
    bool shown;
    int refreshRate;
    int lowest, highest; // frames in 10 s
};

TEST(RepeatPacingTest, FramesComeAtTheDisplaysRateOrSlowerWhenThePictureRepeats)
{
    const std::vector<PaceCase> cases = {
        {"no sync, 60 Hz", false, true, 60, 599, 601},
        {"no sync, 75 Hz", false, true, 75, 749, 751},
        {"no sync, rate unknown", false, true, 0, 599, 601},
        {"repeated pictures", false, false, 60, 299, 301},
        {"repeated pictures under a sync", true, false, 60, 299, 301},
        // The swap returned at once, so the sync held nothing: after its first second, the display's rate.
        {"a sync that holds nothing", true, true, 60, 599, 1601},
    };
    for (const PaceCase& c : cases) {
        PacedLoop loop;
        loop.pacer.SetVsync(c.vsync);
        loop.pacer.SetRefreshRate(c.refreshRate);
        loop.pacer.Reset();
        const int frames = loop.FramesWithin(10.0, c.shown);
        EXPECT_GE(frames, c.lowest) << c.name;
        EXPECT_LE(frames, c.highest) << c.name;
    }
}

TEST(RepeatPacingTest, ASyncThatHoldsNothingIsFoundWithinTwoSeconds)
{
    PacedLoop loop;
    loop.pacer.SetVsync(true);
    loop.pacer.Reset();
    EXPECT_TRUE(loop.pacer.VsyncHolds());
    loop.FramesWithin(2.0, true);
    EXPECT_FALSE(loop.pacer.VsyncHolds());
    EXPECT_LE(loop.FramesWithin(1.0, true), 61);
}

TEST(RepeatPacingTest, InputAfterARepeatedPictureBringsTheNextFrameAtTheDisplaysRate)
{
    const std::vector<std::pair<double, double>> inputAndFrame = {{0.004, 1.0 / 60}, {0.02, 0.02}};
    for (const auto& [input, frame] : inputAndFrame) {
        PacedLoop loop;
        loop.pacer.Reset();
        loop.FramesWithin(1.0, false);
        const double last = loop.now;
        loop.inputAt = last + input;
        loop.pacer.AwaitFrame();
        EXPECT_NEAR(loop.now - last, frame, 1e-9) << "input after " << input << " s";
        // Without input the next waits a repeated frame's while.
        const double start = loop.now;
        loop.pacer.AwaitFrame();
        EXPECT_NEAR(loop.now - start, FramePacer::kRepeatedFrame, 1e-9) << "input after " << input << " s";
    }
}

} // namespace
