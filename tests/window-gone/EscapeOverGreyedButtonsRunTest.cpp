// Escape over a puzzle whose buttons still fade in, greyed, as its frame comes in after the opening
// line: Escape does what the Exit does, and a greyed Exit takes no press, so the puzzle stays. Once
// the buttons stand whole, Escape leaves.
#include "app/DevAttributes.h"
#include "platform/EngineKeys.h"
#include "support/DevRouteTest.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr float kGreyedBelow = 0.7f; // under this a button shows greyed and takes no press

bool Greyed(const Minigames::CMiniGameCoreBase& core)
{
    const auto& exit = core.ExitButton();
    return exit && exit->GetWorldAlpha() > 0.0f && exit->GetWorldAlpha() < kGreyedBelow;
}

// From the first frame the Exit shows greyed, `into` frames more, then Escape: the puzzle stays;
// with its buttons whole, Escape leaves.
template <class Run>
void ExpectEscapeWaits(Run& run, const Core::THolder<Minigames::CMiniGameCoreBase>& core, int into,
                       const std::function<bool()>& left)
{
    ASSERT_TRUE(run.RunUntilFor([&] { return Greyed(*core); }, 400)) << "the buttons never faded in";
    run.RunFramesFor(into);
    ASSERT_TRUE(Greyed(*core)) << into << " frames into the fade";
    run.PressKeyFor(KeyEscape);
    run.RunFramesFor(30);
    EXPECT_FALSE(left()) << "Escape over the greyed Exit left the puzzle, " << into << " frames into the fade";
    ASSERT_TRUE(
        run.RunUntilFor([&] { return core->ShownWayOut() && core->ExitButton()->GetWorldAlpha() >= 1.0f; }, 200));
    run.PressKeyFor(KeyEscape);
    EXPECT_TRUE(run.RunUntilFor(left, 200)) << "Escape with the buttons whole does not leave";
}

class EscapeOverGreyedButtonsRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<int> {
public:
    bool RunUntilFor(const std::function<bool()>& done, int frames) { return RunUntil(done, frames); }
    void RunFramesFor(int frames) { RunFrames(frames); }
    void PressKeyFor(int key) { PressKey(key); }
};

TEST_P(EscapeOverGreyedButtonsRunTest, OnTheDeveloperRoute)
{
    DevAttributes()["DevMinigame"] = "tubepuzzle-devdone-0";
    const auto core = RunToPuzzle();
    ASSERT_TRUE(core);
    ExpectEscapeWaits(*this, core, GetParam(), [&] { return core->IsClosed(); });
}

INSTANTIATE_TEST_SUITE_P(FramesIntoTheFade, EscapeOverGreyedButtonsRunTest, testing::Values(0, 2));

class EscapeOverGreyedButtonsInRoomRunTest : public gamescreentest::ScreenRunTest {
public:
    bool RunUntilFor(const std::function<bool()>& done, int frames) { return RunUntil(done, frames); }
    void RunFramesFor(int frames) { RunFrames(frames); }
    void PressKeyFor(int key) { PressKey(key); }
};

TEST_F(EscapeOverGreyedButtonsInRoomRunTest, InTheBoilerRoom)
{
    const auto room = PlayRoom("BoilerRoom", 1);
    ASSERT_TRUE(room);
    RunFrames(120);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(host);
    const auto core = StartPuzzle(*room, "pipespuzzle-test-0");
    ASSERT_TRUE(core);
    ExpectEscapeWaits(*this, core, 1, [&] { return !host->GetCore(); });
}

} // namespace
