/*
 * Checks how a slider turns its value into a thumb position and a dragged pointer back into a
 * value, and how a progress bar moves its fill. The slider measures its track at setup from the
 * look's timeline; SetValue, dragging and the step buttons then work within that track and the
 * range. Both controls start at -1, outside their first range of 0 to 100, which marks that no
 * value has been set.
 */
#include "support/WidgetsFixture.h"
#include "core2/UI/ProgressBar.h"
#include "support/SliderLook.h"
#include <cmath>

namespace widgets_test {
namespace {

using Core::UI::CProgressBar;

TEST_F(SliderTest, TrackIsMeasuredFromTheLooksTimeline)
{
    struct Case {
        Vector2 from, to;
        bool vertical;
        float start, end;
    };
    // Start and end are read on one axis: y in the case whose x stays at 5, x in the others. The
    // third case keeps its start of 210 above its end of 10, so code that uses the track must not
    // take the start for the smaller number.
    const Case cases[] = {
        {{10, 5}, {210, 5}, false, 10, 210},
        {{5, 10}, {5, 110}, true, 10, 110},
        {{210, 5}, {10, 5}, false, 210, 10},
        {{10, 5}, {210, 80}, false, 10, 210}, // slanted: x decides
    };
    for (const auto& c : cases) {
        auto slider = MakeSlider(c.from, c.to);
        EXPECT_EQ(slider->IsVertical(), c.vertical);
        EXPECT_EQ(slider->GetTrackStart(), c.start);
        EXPECT_EQ(slider->GetTrackEnd(), c.end);
        EXPECT_EQ(slider->GetAnimPosition(), 0.0f); // the timeline is left at its start
        EXPECT_EQ(slider->GetValue(), -1.0f);
    }
}

TEST_F(SliderTest, SetValueClampsPlacesTheThumbAndRaisesItsEvent)
{
    auto slider = MakeSlider({10, 5}, {210, 5});
    // The track runs from 10 to 210 and the range from 0 to 100, so 25 gives 10 + 0.25 * 200 = 60.
    slider->SetValue(25);
    EXPECT_EQ(slider->thumb->GetPosition().x, 60.0f);
    EXPECT_EQ(slider->thumb->GetPosition().y, 5.0f);
    EXPECT_EQ(slider->changes, 1);
    // Equal to the stored value, so no event is raised.
    slider->SetValue(25);
    EXPECT_EQ(slider->changes, 1);

    slider->SetValue(150);
    EXPECT_EQ(slider->GetValue(), 100.0f);
    EXPECT_EQ(slider->thumb->GetPosition().x, 210.0f);
    slider->SetValue(150); // differs from the stored 100: raised again, as the game expects
    EXPECT_EQ(slider->changes, 3);
    EXPECT_EQ(slider->GetValue(), 100.0f);

    // Clamped at the lower end too, which puts the thumb on the start of the track.
    slider->SetValue(-20);
    EXPECT_EQ(slider->GetValue(), 0.0f);
    EXPECT_EQ(slider->thumb->GetPosition().x, 10.0f);
}

TEST_F(SliderTest, DraggingFollowsThePointerAlongTheTrack)
{
    struct Case {
        const char* name;
        Vector2 from, to;
        std::vector<float> pointer; // along the track, screen pixels; the slider sits at (100, 0)
        std::vector<float> values;
    };
    const Case cases[] = {
        {"horizontal", {10, 5}, {210, 5}, {400, 100, 210}, {100, 0, 50}},
        {"vertical", {5, 10}, {5, 110}, {300, -50, 60}, {100, 0, 50}},
        {"end before start", {210, 5}, {10, 5}, {400, 100, 210}, {0, 100, 50}},
    };
    for (const auto& c : cases) {
        // The cases share one log, so it is emptied before each.
        log.clear();
        auto slider = MakeSlider(c.from, c.to);
        // This shifts the track on the screen: the horizontal one now runs from 110 to 310, so
        // pointer 210 gives (210 - 110) / 200, or 50, while 400 and 100 lie past its ends and give
        // 100 and 0. In the reversed case 400 lies past the start and gives 0.
        slider->SetPositionXY(100, 0);
        const bool vertical = slider->IsVertical();
        // Turns a place along the track into a pointer position; across the track it stays fixed,
        // at x 150 or y 20.
        auto step = [&](float along, bool press, bool release) {
            const float x = vertical ? 150 : along, y = vertical ? along : 20;
            return Step{x, y, press, release};
        };
        for (std::size_t i = 0; i < c.pointer.size(); ++i) {
            // The first step presses, the middle one just moves and the last releases. The press
            // frame already sets a value, and the release frame still follows the pointer.
            const bool first = i == 0, last = i + 1 == c.pointer.size();
            Frame(*slider, step(c.pointer[i], first, last));
            EXPECT_FLOAT_EQ(slider->GetValue(), c.values[i]) << c.name << " step " << i;
        }
        // One entry for the start of the drag and one for its end, whatever number of frames lies
        // between.
        EXPECT_EQ(slider->drags, (std::vector<bool>{true, false})) << c.name;
        EXPECT_FALSE(slider->IsDragging());
        EXPECT_EQ(log, Strings{"thumb:hoverOut"}) << c.name;
        Frame(*slider, step(c.pointer[0], false, false)); // no longer dragging: the value stays
        EXPECT_FLOAT_EQ(slider->GetValue(), c.values.back()) << c.name;
    }
}

TEST_F(SliderTest, SliderWithoutThumbKeepsItsValueWithoutPlacingAnything)
{
    // Both ends of this track are (0, 0), so working out a share of it would divide by 0. SetValue
    // does not need the track: it stores 25 and raises its event all the same.
    auto slider = MakeSlider({}, {}, false);
    slider->SetValue(25);
    EXPECT_EQ(slider->GetValue(), 25.0f);
    EXPECT_EQ(slider->changes, 1);
    Frame(*slider, {300, 20, true}); // a track without length gives no value
    Frame(*slider, {50, 20, false, true});
    EXPECT_EQ(slider->GetValue(), 25.0f);
    EXPECT_FALSE(std::isnan(slider->GetValue()));
}

TEST_F(SliderTest, InitLeavesTheTimelineAtItsStartEvenWithoutAThumb)
{
    for (bool withThumb : {true, false}) {
        // Built by hand so that the timeline can be moved to 0.7 before Init runs; Init has to
        // bring it back to 0 whether or not there is a thumb to measure.
        auto slider = Root(THolder<SliderLook>(new SliderLook(&log, {10, 50}, {210, 50}, withThumb)));
        slider->SetPosition(0.7f);
        slider->Activate();
        slider->Init();
        EXPECT_EQ(slider->GetAnimPosition(), 0.0f) << "thumb " << withThumb;
    }
}

TEST_F(SliderTest, StepButtonsAddAndTakeAShareOfTheRange)
{
    auto slider = Root(THolder<SliderLook>(new SliderLook(&log, {10, 5}, {210, 5})));
    // The buttons and the fill are in place before Init, so the slider has them when it is set up.
    slider->increase = THolder<CControlBase>(new CControlBase);
    slider->decrease = THolder<CControlBase>(new CControlBase);
    slider->fill = Core::CAnimation::Create();
    slider->Init();
    // The value starts at -1; set to 0 first, the steps land on round tens.
    slider->SetValue(0);
    const Vector2 origin{0, 0};
    std::vector<float> values;
    for (int i = 0; i < 11; ++i) {
        // OnClick is called directly, so no pointer, frame or click delay takes part. The step
        // adds 10 until a change of step below, and the eleventh click stays at 100.
        slider->increase->OnClick(origin, Core::Input::KeyLButton);
        values.push_back(slider->GetValue());
    }
    EXPECT_EQ(values, (std::vector<float>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}));
    EXPECT_EQ(slider->fill->GetAnimPosition(), 1.0f);
    // From 100 the step of 25 leads down to 75, and the fill's timeline follows to 75 / 100.
    slider->SetStep(25);
    slider->decrease->OnClick(origin, Core::Input::KeyLButton);
    EXPECT_EQ(slider->GetValue(), 75.0f);
    EXPECT_EQ(slider->fill->GetAnimPosition(), 0.75f);

    slider->SetEnabled(false); // the parts follow, the fill is not a control
    EXPECT_FALSE(slider->thumb->IsEnabled());
    EXPECT_FALSE(slider->increase->IsEnabled());
    EXPECT_FALSE(slider->decrease->IsEnabled());
    slider->increase->Remove(false);
    slider->decrease->Remove(false);
}

TEST_F(SliderTest, RangeNeedsMaxAboveMin)
{
    auto slider = MakeSlider({10, 5}, {210, 5});
    // Equal ends would leave a range of 0 to divide by; the call is ignored and the 100 stays.
    slider->SetRange(5, 5);
    EXPECT_EQ(slider->GetRange(), 100.0f);
    slider->SetRange(-50, 150);
    EXPECT_EQ(slider->GetRange(), 200.0f);
    // Counted from the lower end: (50 + 50) / 200 = 0.5, so the thumb stands at 10 + 0.5 * 200 =
    // 110.
    slider->SetValue(50);
    EXPECT_EQ(slider->thumb->GetPosition().x, 110.0f);
}

// The bar does not clamp as the slider does: 150 and -0.5 leave the value at -1 and raise nothing.
// Setting 100 twice raises one event.
TEST_F(WidgetsTest, ProgressBarIgnoresValuesOutsideItsRange)
{
    class Bar : public CProgressBar {
    public:
        Bar() { GetValueChangedEvent() += Core::MakeDelegate(this, &Bar::Changed); }
        THolder<Core::CAnimation> GetFill() override { return fill; }
        THolder<Core::CAnimation> fill = Core::CAnimation::Create();
        int changes = 0;

    private:
        void Changed(THolder<CControlBase>) { ++changes; }
    };
    auto bar = Root(THolder<Bar>(new Bar));
    bar->Init();
    EXPECT_EQ(bar->GetValue(), -1.0f);
    bar->SetValue(150);
    bar->SetValue(-0.5f);
    EXPECT_EQ(bar->GetValue(), -1.0f);
    EXPECT_EQ(bar->changes, 0);
    bar->SetValue(100);
    bar->SetValue(100);
    EXPECT_EQ(bar->changes, 1);
    EXPECT_EQ(bar->fill->GetAnimPosition(), 1.0f);

    // An empty range is refused here as well. With 0 to 200 in force, 150 is accepted and the fill
    // goes to 150 / 200 = 0.75.
    bar->SetRange(50, 50);
    EXPECT_EQ(bar->GetRange(), 100.0f);
    bar->SetRange(0, 200);
    bar->SetValue(150);
    EXPECT_EQ(bar->fill->GetAnimPosition(), 0.75f);
}

} // namespace
} // namespace widgets_test
