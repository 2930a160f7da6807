#pragma once
// A slider look for the tests: its thumb moves in a straight line along the track, and it counts its
// value changes and drag edges.
#include "core2/Delegate.h"
#include "core2/KeyAnimator.h"
#include "core2/UI/Slider.h"
#include "support/WidgetsFixture.h"

#include <vector>

namespace widgets_test {

using Core::UI::CSlider;

using LoggedControl = TLogLook<CControlBase>;

// A slider look: the thumb moves in a straight line from `from` (timeline 0) to `to` (timeline 1).
class SliderLook : public CSlider {
public:
    SliderLook(Strings* log, Vector2 from, Vector2 to, bool withThumb = true)
    {
        SetHitRect({0, 1024, 0, 300});
        if (withThumb) {
            thumb = THolder<LoggedControl>(new LoggedControl(log, "thumb"));
            AddChild(thumb);
            Core::TransformKeyList keys;
            Core::AddTransformKey(keys, 0.0f, from.x, from.y, 1, 1, 0, 1);
            Core::AddTransformKey(keys, 1.0f, to.x, to.y, 1, 1, 0, 1);
            AddAnimator(Core::MakeKeyAnimator(thumb, keys));
        }
        GetValueChangedEvent() += Core::MakeDelegate(this, &SliderLook::Changed);
        GetDragEvent() += Core::MakeDelegate(this, &SliderLook::Dragged);
    }
    THolder<CControlBase> GetThumb() override { return thumb; }
    THolder<Core::CAnimation> GetFill() override { return fill; }
    THolder<CControlBase> GetIncreaseButton() override { return increase; }
    THolder<CControlBase> GetDecreaseButton() override { return decrease; }

    THolder<LoggedControl> thumb;
    THolder<Core::CAnimation> fill;
    THolder<CControlBase> increase, decrease;
    int changes = 0;
    std::vector<bool> drags;

private:
    void Changed(THolder<CControlBase>) { ++changes; }
    void Dragged(THolder<CControlBase>, bool now) { drags.push_back(now); }
};

class SliderTest : public WidgetsTest {
protected:
    THolder<SliderLook> MakeSlider(Vector2 from, Vector2 to, bool withThumb = true)
    {
        auto slider = Root(THolder<SliderLook>(new SliderLook(&log, from, to, withThumb)));
        slider->Activate();
        slider->Init();
        return slider;
    }
};

} // namespace widgets_test
