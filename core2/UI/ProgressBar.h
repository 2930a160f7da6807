#pragma once
// A value in a range shown through a fill part whose timeline position is the fraction.
// Values outside the range are ignored, not clamped.
#include "core2/UI/ControlBase.h"

namespace Core::UI {

class CProgressBar : public CControlBase {
public:
    CProgressBar();

    void Init() override;

    virtual void SetValue(float value);
    virtual float GetValue();
    virtual void SetRange(float min, float max);
    virtual float GetRange();
    virtual THolder<CAnimation> GetFill();
    virtual void UpdateFill();
    virtual void OnValueChanged();

    ControlEvent& GetValueChangedEvent() { return m_valueChanged; }
    float GetMin() const { return m_min; }
    float GetMax() const { return m_max; }

private:
    ControlEvent m_valueChanged;
    THolder<CAnimation> m_fill;
    float m_value = -1.0f; // below the range, so the first value in range always differs
    float m_min = 0.0f;
    float m_max = 100.0f;
    float m_range = 100.0f;
};

} // namespace Core::UI
