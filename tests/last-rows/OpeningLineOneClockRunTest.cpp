// A puzzle's opening line keeps one clock, however long the machine's frames: it lasts from the
// first frame that drew it (a long frame as it comes, the puzzle's pictures loading, does not eat
// its time), the frame and its buttons come only once it has gone from sight, and Escape while it
// shows cuts it short, never leaving the puzzle, whatever its age.
#include "core2/TextTable.h"
#include "platform/EngineKeys.h"
#include "support/BoilerRoomRun.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FrameState = Minigames::CMiniGameCoreBase::FrameState;

struct LongFrame {
    const char* name;
    int at;        // frames after the puzzle opened (the line first shows on the 12th)
    float seconds; // how long that frame takes
};

const LongFrame kLongFrames[] = {
    {"AsTheLineIsDue", 10, 6.0f},     {"AsTheLineComes", 11, 6.0f},  {"AsTheLineIsFirstDrawn", 12, 6.0f},
    {"WhileTheLineIsRead", 40, 3.0f}, {"AsTheLineFades", 105, 1.0f}, {"SteadyFrames", -1, 0.0f},
};

class OpeningLineOneClockRunTest : public testsupport::BoilerRoomRun, public testing::WithParamInterface<LongFrame> {
protected:
    void SetUp() override
    {
        BoilerRoomRun::SetUp();
        if (HasFatalFailure()) return;
        core = StartPuzzle(*room, "pipespuzzle-test-0");
        ASSERT_TRUE(core);
    }
    float LineShown() const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()),
                                            Core::GetTextByKey(L"Texts.pipespuzzle_hint_0"));
    }
    // One frame of the run, the long one at its place.
    void Frame(int frame)
    {
        if (frame == GetParam().at) engine->QueueDeltas({GetParam().seconds});
        RunFrames(1);
    }

    void EscapeAfter(int wait)
    {
        int frame = 0;
        for (; frame < 200 && (frame <= GetParam().at || LineShown() <= 0.0f); ++frame)
            Frame(frame);
        // A line already fading out (a long frame late in it) is pressed on as it fades.
        for (int i = 0; i < wait && LineShown() >= 0.5f; ++i)
            Frame(frame++);
        ASSERT_GT(LineShown(), 0.0f) << "the line was not in sight";
        PressKey(KeyEscape);
        RunFrames(2);
        EXPECT_EQ(host->GetCore(), core) << "Escape while the line showed left the puzzle";
        EXPECT_TRUE(RunUntil([&] { return LineShown() <= 0.0f && core->GetFrameState() == FrameState::In; }, 60))
            << "the line was not cut short and the frame brought";
    }

    Core::THolder<Minigames::CMiniGameCoreBase> core;
};

// The line reads whole for seconds of frames, and no frame of the run shows it over the frame.
TEST_P(OpeningLineOneClockRunTest, TheLineLastsFromItsFirstFrameAndTheFrameComesAfterIt)
{
    float wholeFor = 0.0f;
    int framesOver = 0;
    for (int frame = 0; frame < 260 && core->GetFrameState() != FrameState::In; ++frame) {
        Frame(frame);
        const float shown = LineShown();
        if (shown >= 0.99f) wholeFor += kFrame;
        if (shown > 0.0f && core->GetFrameState() != FrameState::Out) ++framesOver;
    }
    EXPECT_GE(wholeFor, 3.0f) << "the line read whole for " << wholeFor << " s of frames";
    EXPECT_EQ(framesOver, 0) << "the frame came in while the line still showed";
    EXPECT_EQ(core->GetFrameState(), FrameState::In) << "the frame never came";
}

// Escape `wait` frames after the line first showed (past the long frame): it cuts the line short and
// brings the frame, and the puzzle stays.
TEST_P(OpeningLineOneClockRunTest, EscapeAsTheLineShowsCutsItAndStays) { EscapeAfter(0); }

TEST_P(OpeningLineOneClockRunTest, EscapeWhileTheLineIsReadCutsItAndStays) { EscapeAfter(50); }

INSTANTIATE_TEST_SUITE_P(Frames, OpeningLineOneClockRunTest, testing::ValuesIn(kLongFrames),
                         [](const testing::TestParamInfo<LongFrame>& info) { return std::string(info.param.name); });

} // namespace
