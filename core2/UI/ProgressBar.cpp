/*
 * Stores an accepted value, raises the change event and then moves the fill part to match. The
 * fill is fetched in Init; without one, UpdateFill does nothing.
 */
#include "core2/UI/ProgressBar.h"

namespace Core::UI {

CProgressBar::CProgressBar() { SetRange(0.0f, 100.0f); }

void CProgressBar::Init() { m_fill = GetFill(); }

void CProgressBar::SetValue(float value)
{
    if (value == m_value || value < m_min || value > m_max) return;
    m_value = value;
    OnValueChanged();
    UpdateFill();
}

float CProgressBar::GetValue() { return m_value; }

void CProgressBar::SetRange(float min, float max)
{
    // The negated test also turns away NaN, and it keeps m_range above zero for the division in
    // UpdateFill.
    if (!(max > min)) return;
    m_min = min;
    m_max = max;
    m_range = max - min;
}

float CProgressBar::GetRange() { return m_max - m_min; }

THolder<CAnimation> CProgressBar::GetFill() { return nullptr; }

void CProgressBar::UpdateFill()
{
    // In a range of 50 to 150, the value 75 gives 25 / 100 = 0.25.
    if (m_fill) m_fill->SetPosition((m_value - m_min) / m_range);
}

void CProgressBar::OnValueChanged() { m_valueChanged.Invoke(Self()); }

} // namespace Core::UI
