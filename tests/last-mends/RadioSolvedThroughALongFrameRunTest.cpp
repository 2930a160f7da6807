// The radio solved in the wireless room, the machine busy as the signal comes (its sound and the
// words loading, other work): one long frame after the third lamp turns green. "Solved!" still shows
// over the wave screen for its full time, as every puzzle's: read whole a second after, and still
// 2.4 s after (it fades from 2.5 s on), however long that frame took; the wheel still held or let go.
#include "core2/TextTable.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "support/RadioWheelCircle.h"
#include "support/RoomPuzzleRun.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Minigames::CCryptographicSequencerCore;

namespace {

struct LongFrameCase {
    const char* name;
    float longFrame;  // seconds the frame after the win takes
    bool releaseLate; // the last wheel still held a second and a half after the win
};

const LongFrameCase kCases[] = {
    {"OneSecond", 1.0f, false},
    {"TwoSeconds", 2.0f, false},
    {"FourSecondsWheelHeld", 4.0f, true},
    {"SteadyFramesWheelHeld", 0.05f, true},
};

class RadioSolvedThroughALongFrameRunTest : public blindplay::RoomPuzzleRun,
                                            public testing::WithParamInterface<LongFrameCase> {
protected:
    float SolvedShown() const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()), Core::GetText(L"WinAnim", L"UI"));
    }
    // Wheel w dragged clockwise from its top until its value is right; let go there unless `hold`.
    Core::Vector2 TurnRight(std::size_t w, bool hold)
    {
        const Core::Vector2 centre = blindplay::WheelPivot(*core, w);
        float degrees = -90;
        Core::Vector2 at = blindplay::OnWheelCircle(centre, degrees);
        Pointer(at.x, at.y, 1, true);
        while (degrees < 450 && core->PlayerValues()[w] != core->TargetValues()[w]) {
            degrees += 6;
            at = blindplay::OnWheelCircle(centre, degrees);
            Pointer(at.x, at.y, 1);
        }
        if (!hold) Pointer(at.x, at.y, 1, false, true);
        return at;
    }
    Core::THolder<CCryptographicSequencerCore> core;
};

TEST_P(RadioSolvedThroughALongFrameRunTest, SolvedShowsItsFullTime)
{
    const auto room = PlayRoom("WirelessRoom", 6);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_radio");
    core = Core::DynamicCast<CCryptographicSequencerCore>(ShownPuzzle(*room));
    ASSERT_TRUE(core) << "the radio did not open from the wireless room";
    TurnRight(0, false);
    TurnRight(1, false);
    const Core::Vector2 held = TurnRight(2, GetParam().releaseLate);
    ASSERT_TRUE(core->IsSolved()) << "the third wheel right did not bring the signal";
    engine->QueueDeltas({GetParam().longFrame});
    RunFrames(1);
    // Frames of 0.05 s from here: a second, then 2.4 s.
    const auto frames = [](float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); };
    if (GetParam().releaseLate) {
        Pointer(held.x, held.y, frames(1.0f));
    } else {
        RunFrames(frames(1.0f));
    }
    EXPECT_GE(SolvedShown(), 0.95f) << "no \"Solved!\" a second after the signal came";
    if (GetParam().releaseLate) {
        Pointer(held.x, held.y, frames(0.35f));
        Pointer(held.x, held.y, 1, false, true);
        RunFrames(frames(1.0f) - 1);
    } else {
        RunFrames(frames(1.3f)); // the wheel was let go a frame before the long one
    }
    EXPECT_GE(SolvedShown(), 0.95f) << "no \"Solved!\" 2.4 s after the signal came";
    ASSERT_TRUE(core->WinExitButton());
    EXPECT_GE(core->WinExitButton()->GetWorldAlpha(), 1.0f) << "no Continue";
}

INSTANTIATE_TEST_SUITE_P(Frames, RadioSolvedThroughALongFrameRunTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LongFrameCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
