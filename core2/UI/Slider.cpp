#include "core2/UI/Slider.h"
#include "core2/InputManager.h"
#include <algorithm>

namespace Core::UI {

CSlider::CSlider() { SetRange(0.0f, 100.0f); }

void CSlider::Init()
{
    m_thumb = GetThumb();
    m_fill = GetFill();
    m_increase = GetIncreaseButton();
    m_decrease = GetDecreaseButton();
    if (m_increase) m_increase->GetClickEvent().Add(MakeDelegate(this, &CSlider::OnIncrease));
    if (m_decrease) m_decrease->GetClickEvent().Add(MakeDelegate(this, &CSlider::OnDecrease));
    SetPosition(1.0f);
    const Vector2 p1 = m_thumb ? m_thumb->GetPosition() : Vector2();
    SetPosition(0.0f); // the look starts at its beginning, thumb or not
    if (!m_thumb) return;
    const Vector2 p0 = m_thumb->GetPosition();
    m_vertical = p0.x == p1.x;
    m_trackStart = m_vertical ? p0.y : p0.x;
    m_trackEnd = m_vertical ? p1.y : p1.x;
}

void CSlider::SetValue(float value)
{
    if (value == m_value) return;
    float x = value > m_max ? m_max : value;
    if (m_min > x) x = m_min;
    m_value = x;
    OnValueChanged(); // also when a clamped value equals the old one
    m_thumbCoordinate = m_trackStart + (m_trackEnd - m_trackStart) * (m_value - m_min) / m_range;
    PlaceThumb();
}

void CSlider::PlaceThumb()
{
    if (m_thumb) { // a look without a thumb has nothing to place
        if (m_vertical)
            m_thumb->SetY(m_thumbCoordinate);
        else
            m_thumb->SetX(m_thumbCoordinate);
    }
    if (m_fill) m_fill->SetPosition((m_value - m_min) / m_range);
}

float CSlider::ValueAt(float coordinate) const
{
    const float low = std::min(m_trackStart, m_trackEnd);
    const float high = std::max(m_trackStart, m_trackEnd);
    const float c = std::clamp(coordinate, low, high);
    return m_min + (c - m_trackStart) / (m_trackEnd - m_trackStart) * m_range;
}

void CSlider::OnUpdate(const float&)
{
    if (!m_dragging) return;
    const Input::CInputManager& input = Input::GetInputManager();
    const bool held = input.IsKeyHeld(Input::KeyLButton);
    // A release no update of this slider saw (the window lost the focus meanwhile) ends the drag
    // where it was let go: the pointer has moved since with no button held.
    if (held || input.IsKeyUp(Input::KeyLButton)) Follow(input.GetMousePosition());
    if (held) return;
    if (m_thumb && !m_thumb->IsHovered()) m_thumb->LookHoverOut();
    m_dragging = false;
    OnDragChanged(false);
}

void CSlider::Follow(const Vector2& pointer)
{
    const Vector2 p = WorldToLocal(pointer);
    // A track without length has no value to offer; the value stays.
    if (m_trackEnd != m_trackStart) SetValue(ValueAt(m_vertical ? p.y : p.x));
}

void CSlider::OnMouseDown(const Vector2&, Input::Key)
{
    m_dragging = true;
    OnDragChanged(true);
}

void CSlider::SetEnabled(bool enabled)
{
    CControlBase::SetEnabled(enabled);
    for (auto* part : {&m_thumb, &m_increase, &m_decrease})
        if (*part) (*part)->SetEnabled(enabled);
}

float CSlider::GetValue() { return m_value; }

void CSlider::SetRange(float min, float max)
{
    if (!(max > min)) return;
    m_min = min;
    m_max = max;
    m_range = max - min;
}

float CSlider::GetRange() { return m_max - m_min; }

void CSlider::SetStep(float percent) { m_step = percent; }

float CSlider::GetStep() { return m_step; }

bool CSlider::IsDragging() { return m_dragging; }

THolder<CControlBase> CSlider::GetThumb() { return nullptr; }

THolder<CAnimation> CSlider::GetFill() { return nullptr; }

THolder<CControlBase> CSlider::GetIncreaseButton() { return nullptr; }

THolder<CControlBase> CSlider::GetDecreaseButton() { return nullptr; }

void CSlider::OnIncrease(THolder<CControlBase>, const Vector2&, Input::Key)
{
    SetValue(GetValue() + m_range * m_step / 100.0f);
}

void CSlider::OnDecrease(THolder<CControlBase>, const Vector2&, Input::Key)
{
    SetValue(GetValue() - m_range * m_step / 100.0f);
}

void CSlider::OnValueChanged() { m_valueChanged.Invoke(Self()); }

void CSlider::OnDragChanged(bool dragging) { m_dragEvent.Invoke(Self(), dragging); }

} // namespace Core::UI
