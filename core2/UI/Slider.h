#pragma once
// A thumb dragged along a straight track, optional step buttons and an optional fill. The track
// is measured from the look's own timeline: the thumb's place at position 0 and at position 1,
// so any straight track, horizontal or vertical, works without settings.
#include "core2/UI/ControlBase.h"

namespace Core::UI {

using ControlDragEvent = CEvent<IDelegate2<void, THolder<CControlBase>, bool>>;

class CSlider : public CControlBase {
public:
    CSlider();

    void Init() override;
    void OnUpdate(const float& dt) override;
    void OnMouseDown(const Vector2& point, Input::Key key) override;
    void SetEnabled(bool enabled) override;

    virtual void SetValue(float value);
    virtual float GetValue();
    virtual void SetRange(float min, float max);
    virtual float GetRange();
    virtual void SetStep(float percent);
    virtual float GetStep();
    virtual bool IsDragging();
    virtual THolder<CControlBase> GetThumb();
    virtual THolder<CAnimation> GetFill();
    virtual THolder<CControlBase> GetIncreaseButton();
    virtual THolder<CControlBase> GetDecreaseButton();
    virtual void PlaceThumb();
    virtual void OnIncrease(THolder<CControlBase> sender, const Vector2& point, Input::Key key);
    virtual void OnDecrease(THolder<CControlBase> sender, const Vector2& point, Input::Key key);
    virtual void OnValueChanged();
    virtual void OnDragChanged(bool dragging);

    ControlEvent& GetValueChangedEvent() { return m_valueChanged; }
    ControlDragEvent& GetDragEvent() { return m_dragEvent; }
    bool IsVertical() const { return m_vertical; }
    float GetTrackStart() const { return m_trackStart; }
    float GetTrackEnd() const { return m_trackEnd; }
    float GetMin() const { return m_min; }
    float GetMax() const { return m_max; }

private:
    // The value for a place along the track, clamped to the track whichever way it runs.
    float ValueAt(float coordinate) const;
    void Follow(const Vector2& pointer);

    ControlEvent m_valueChanged;
    ControlDragEvent m_dragEvent;
    THolder<CAnimation> m_fill;
    THolder<CControlBase> m_thumb;
    THolder<CControlBase> m_increase;
    THolder<CControlBase> m_decrease;
    bool m_dragging = false;
    bool m_vertical = false;
    float m_trackStart = 0.0f;
    float m_trackEnd = 0.0f;
    float m_thumbCoordinate = 0.0f;
    float m_value = -1.0f; // below the range, so the first value in range always differs
    float m_min = 0.0f;
    float m_max = 100.0f;
    float m_range = 100.0f;
    float m_step = 10.0f;
};

} // namespace Core::UI
