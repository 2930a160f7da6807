// A slider dragged as the window loses the focus: the release comes while the game is paused and no
// update of the slider sees it. Once the focus is back, the pointer moved meanwhile with no button
// held must not carry the knob: it stays where it was let go.
#include "support/SliderLook.h"

namespace widgets_test {
namespace {

TEST_F(SliderTest, AReleaseNoUpdateSawLeavesTheKnobWhereItWasLetGo)
{
    auto slider = MakeSlider({10, 5}, {210, 5});
    slider->SetPositionXY(100, 0);
    Frame(*slider, Step{400, 20, true, false});
    Frame(*slider, Step{160, 20});
    ASSERT_FLOAT_EQ(slider->GetValue(), 25);
    AdvanceWithInput(Step{160, 20, false, true}); // the focus goes: released, the slider not updated
    AdvanceWithInput(Step{300, 20});              // the pointer moves while the window is away
    Frame(*slider, Step{300, 20});                // the focus is back
    EXPECT_FLOAT_EQ(slider->GetValue(), 25) << "the knob followed a pointer with no button held";
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(slider->drags, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace widgets_test
