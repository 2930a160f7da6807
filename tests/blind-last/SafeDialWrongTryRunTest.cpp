// The professor's safe after a wrong try: a number let go short or overshot is said in a line, and the
// dial takes the next drag on its ring at once; turned the wrong way it stops, says so, and never
// jumps after a pointer that ran on round it.
#include "support/RemarkRunTest.h"
#include "support/scene/DialDrag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

struct WrongTry {
    const char* name;
    std::vector<float> turns; // each one drag, pressed on the ring and let go
    float next;               // the drag after
};

class SafeDialWrongTryRunTest : public blindplay::RemarkRunTest, public testing::WithParamInterface<WrongTry> {
protected:
    static float DialAngle(SafeDial& safe)
    {
        ISpy::CSafeLock::PartHolder lock;
        return safe.special->GetLock(lock) ? lock->GetAngle() : 0.0f;
    }
};

// Where the dial stands, in its figures (0 to 59 round a turn, clockwise from the top).
float Figure(float angle)
{
    const float figure = std::fmod(angle * 60.0f / 6.2831855f, 60.0f);
    return figure < 0 ? figure + 60.0f : figure;
}

// Let go off its number, the dial says so, keeps its count and takes the next drag.
TEST_P(SafeDialWrongTryRunTest, ALetGoOffTheNumberIsSaidAndTheDialTurnsOn)
{
    SafeDial safe;
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(safe));
    for (float turn : GetParam().turns)
        DragRing(safe, turn);
    RunFrames(5);
    EXPECT_EQ(Said(*safe.room, Seen::Inside), Core::GetTextByKey(L"Texts.safe_dial_wrong"))
        << "the try off the number goes unsaid";
    SavePngIfAsked(std::string("safe-wrong-try-") + GetParam().name);
    const float before = DialAngle(safe), turn = safe.special->GetTurn();
    DragRing(safe, GetParam().next);
    EXPECT_NEAR(DialAngle(safe) - before, GetParam().next, 0.1f) << "the dial does not answer the next drag";
    EXPECT_NEAR(safe.special->GetTurn() - turn, GetParam().next, 0.1f);
}

const WrongTry kTries[] = {
    {"FirstShort", {-0.55f}, -0.6f},
    {"FirstOvershot", {-1.6f}, 0.5f},
    {"SecondShort", {-0.8f, 4.19f}, -0.6f},
    {"SecondShortThenBack", {-0.8f, 5.1f, -4.8f}, 0.6f},
};

INSTANTIATE_TEST_SUITE_P(Tries, SafeDialWrongTryRunTest, testing::ValuesIn(kTries),
                         [](const testing::TestParamInfo<WrongTry>& info) { return std::string(info.param.name); });

// The first number let go at 50, past its own (just past 50), then the dial turned the other way, as
// for the second: it goes no further than 0, says why, keeps its count, and a turn back moves it at
// once. The pointer running on round the dial never makes it jump after it.
TEST_F(SafeDialWrongTryRunTest, TheWrongWayStopsAtZeroAndSaysSo)
{
    SafeDial safe;
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(safe));
    DragRing(safe, -1.05f);
    ASSERT_EQ(safe.special->GetStep(), 0);
    for (int i = 0; i < 2; ++i) {           // the second time held still and retried after 5 s
        DragRing(safe, 5.2f, 4.71f, 40, 2); // 0.13 a frame: the dial stops within one step of 0
        EXPECT_LE(safe.special->GetTurn(), 0.011f);
        EXPECT_GE(safe.special->GetTurn(), -0.14f) << "the count ran on the wrong way";
        const float figure = Figure(DialAngle(safe));
        EXPECT_TRUE(figure < 1.4f || figure > 58.6f) << "the dial left 0 for " << figure;
        EXPECT_EQ(Said(*safe.room, Seen::Inside), Core::GetTextByKey(L"Texts.safe_dial_way"))
            << "the stop at 0 goes unsaid";
        RunFrames(100);
    }
    SavePngIfAsked("safe-wrong-way");
    // A turn back, anticlockwise, moves the dial at once, by as much as the pointer went.
    const float before = DialAngle(safe);
    DragRing(safe, -0.5f, 4.71f, 12, 0);
    EXPECT_NEAR(DialAngle(safe) - before, -0.5f, 0.05f);
    // And the number then taken opens the way on.
    DragRing(safe, -0.3f, 4.71f, 12, 40);
    EXPECT_EQ(safe.special->GetStep(), 1);
}

} // namespace
