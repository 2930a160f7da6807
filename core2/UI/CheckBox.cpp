/*
 * Toggles a flag at each click and passes it on to the check mark and the changed event. The
 * toggle comes straight from the release; the button's delayed click calls CControlBase::OnClick
 * directly, so it does not toggle again.
 */
#include "core2/UI/CheckBox.h"
#include "core2/SoundByName.h"

namespace Core::UI {

CCheckBox::CCheckBox() = default;

void CCheckBox::Init()
{
    CButton::Init();
    SetEnabled(IsEnabled()); // shows the look that matches
}

void CCheckBox::OnMouseDown(const Vector2& point, Input::Key key)
{
    PlaySoundByName(m_checkSound, false, 0.0f);
    CButton::OnMouseDown(point, key);
}

void CCheckBox::OnClick(const Vector2& point, Input::Key key)
{
    m_checked = !m_checked;
    UpdateCheckMark();
    CButton::OnClick(point, key);
}

void CCheckBox::SetEnabled(bool enabled)
{
    // Goes past CButton::SetEnabled, which stops when the state is unchanged: Init relies on the
    // look being applied again.
    CControlBase::SetEnabled(enabled);
    if (enabled)
        LookHoverOut();
    else if (m_checked)
        LookDisabledChecked();
    else
        LookDisabledUnchecked();
}

void CCheckBox::UpdateCheckMark()
{
    // The base supplies no mark, in which case only the event goes out.
    if (THolder<CComponent> mark = GetCheckMark()) mark->SetVisible(m_checked);
    m_checkedChanged.Invoke(Self());
}

THolder<CComponent> CCheckBox::GetCheckMark() { return nullptr; }

void CCheckBox::SetChecked(bool checked)
{
    if (checked == m_checked) return;
    m_checked = checked;
    UpdateCheckMark();
}

} // namespace Core::UI
