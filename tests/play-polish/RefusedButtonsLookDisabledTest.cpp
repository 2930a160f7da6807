// A button of the puzzle bar that takes no click looks apart from a live one: the exit the matches
// refuse shows a light plate where a live button is dark, and so does the part of a skip's plate
// still to charge (its recharge bar, at the plate's right end).
#include "PuzzleSight.h"

#include <gtest/gtest.h>

#include <string>

using namespace Minigames;

namespace {

// The bar's buttons on the screen, by their centres' x (the pressed plate lies 3 pixels left of it).
constexpr int kSkipX = 326, kResetX = 512, kExitX = 698, kButtonY = 42;

struct RefusedCase {
    const char* startText;
    const char* refused;
    int refusedX;
};

class RefusedButtonsLookDisabledTest : public playpolish::PuzzleSightTest,
                                       public testing::WithParamInterface<RefusedCase> {
protected:
    // The mean light over a button's plate, its caption included; over a skip still charging, the
    // right end of its plate, where the charge still to run lies longest.
    static float PlateLight(const playpolish::Frame& frame, int centreX)
    {
        if (centreX == kSkipX) return frame.MeanLight(centreX + 22, kButtonY - 15, 20, 30);
        return frame.MeanLight(centreX - 3 - 45, kButtonY - 15, 90, 30);
    }
};

TEST_P(RefusedButtonsLookDisabledTest, TheRefusedButtonIsFarLighterThanTheLiveReset)
{
    const RefusedCase& c = GetParam();
    const auto core = OpenSettled<CMiniGameCoreBase>(c.startText, std::string("refused-") + c.refused);
    ASSERT_TRUE(core);
    ASSERT_TRUE(core->ResetButton()->IsEnabled());
    const Core::THolder<Core::UI::CControlBase>& refused =
        std::string(c.refused) == "exit" ? core->ExitButton() : core->SkipButton();
    ASSERT_FALSE(refused->IsEnabled()) << c.refused;

    const playpolish::Frame frame = Shown();
    ASSERT_FALSE(frame.pixels.empty());
    const float live = PlateLight(frame, kResetX), dead = PlateLight(frame, c.refusedX);
    EXPECT_LT(live, 100.0f) << "a live button stays dark";
    EXPECT_GT(dead - live, 40.0f) << c.refused << " looks as live as the reset button (" << dead << " against " << live
                                  << ")";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, RefusedButtonsLookDisabledTest,
                         testing::Values(RefusedCase{"matchstickpuzzle-devdone-0", "exit", kExitX},
                                         RefusedCase{"coinpuzzle-devdone-0", "skip", kSkipX}),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.startText).substr(0, 4) + "_" + info.param.refused;
                         });

} // namespace
