// A puzzle's buttons never look pressable while a press on them would do nothing: while the bar
// comes in (a button takes a press only once it is all but fully drawn), Reset, Skip and Exit are
// greyed and light under no pointer; once in, Reset lights under the pointer and a click on it
// resets the board.
#include "app/DevAttributes.h"
#include "support/ScreenPixels.h"
#include "core2/UI/Button.h"
#include "game/minigames/PianoLockCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Minigames;

namespace {

class ResetButtonComingInRunTest : public testsupport::DevRouteTest {
protected:
    void SetUp() override
    {
        DevRouteTest::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    static Core::Vector2 Middle(Core::CComponent& part)
    {
        const Core::Rect b = part.GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
};

TEST_F(ResetButtonComingInRunTest, TheButtonsAreGreyedUntilTheyTakeAPress)
{
    DevAttributes()["DevMinigame"] = "pianolockpuzzle-devdone-0";
    const auto core = Core::DynamicCast<CPianoLockCore>(RunToPuzzle());
    ASSERT_TRUE(core && core->FrameAnim());
    // The entry line shows first; once it has been read the bar starts to come in.
    for (int i = 0; i < 600 && core->FrameAnim()->GetWorldAlpha() <= 0.0f; ++i)
        RunFrames(1);
    ASSERT_GT(core->FrameAnim()->GetWorldAlpha(), 0.0f) << "the bar never came";
    ASSERT_LT(core->FrameAnim()->GetWorldAlpha(), 0.9f) << "the bar came in at once";
    const auto reset = core->ResetButton();
    ASSERT_TRUE(reset);
    const Core::Vector2 at = Middle(*reset);
    Pointer(at.x, at.y, 1);
    ASSERT_LT(reset->GetWorldAlpha(), 0.95f);
    for (const auto* button : {&core->ResetButton(), &core->ExitButton()})
        EXPECT_FALSE((*button)->IsEnabled()) << "a button still coming in looks pressable";
    EXPECT_FALSE(reset->IsHovered()) << "Reset lights under the pointer while it takes no press";
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "reset-coming-in");
    // Once in, the same buttons take the pointer and the press.
    for (int i = 0; i < 60 && reset->GetWorldAlpha() <= 0.95f; ++i)
        Pointer(at.x, at.y, 1);
    Pointer(at.x, at.y, 2);
    EXPECT_TRUE(reset->IsEnabled());
    EXPECT_TRUE(core->ExitButton()->IsEnabled());
    EXPECT_TRUE(reset->IsHovered()) << "Reset, come in, does not light under the pointer";
    // A turn of the big ring first, so that Reset has a board to bring back.
    const auto states = [&] {
        std::vector<std::int32_t> all;
        for (std::int32_t ring : {CPianoLockCore::kLeft, CPianoLockCore::kRight, CPianoLockCore::kBig})
            for (const auto& point : core->RingPoints(ring))
                all.push_back(point->IsVisible() ? point->state : -1);
        return all;
    };
    const auto before = states();
    const Core::Vector2 pearl = Middle(*core->RingPoints(CPianoLockCore::kBig)[6]->look);
    Pointer(pearl.x, pearl.y, 4);
    Pointer(pearl.x, pearl.y, 1, true);
    Pointer(pearl.x, pearl.y, 1, false, true);
    Pointer(20, 740, 30);
    ASSERT_FALSE(core->IsBusy());
    ASSERT_NE(states(), before) << "the big ring did not turn";
    Pointer(at.x, at.y, 3);
    Click(at.x, at.y);
    RunFrames(10);
    EXPECT_EQ(states(), before) << "a click on Reset, come in, does not bring the board back";
}

} // namespace
