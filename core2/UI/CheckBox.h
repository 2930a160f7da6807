#pragma once
// A button that keeps a checked flag (checked when made), toggled at each release, shown through
// a check-mark part and announced by the checked-changed event.
#include "core2/UI/Button.h"

namespace Core::UI {

class CCheckBox : public CButton {
public:
    CCheckBox();

    void Init() override;
    void OnMouseDown(const Vector2& point, Input::Key key) override;
    void OnClick(const Vector2& point, Input::Key key) override;
    void SetEnabled(bool enabled) override;

    // The look shows itself through GetCheckMark and the disabled looks instead.
    void LookHoverIn() override {}
    void LookHoverOut() override {}
    void LookPress() override {}
    void LookRelease() override {}
    void LookDisabled() override {}

    virtual void UpdateCheckMark();
    virtual THolder<CComponent> GetCheckMark();
    virtual void LookDisabledChecked() {}
    virtual void LookDisabledUnchecked() {}

    void SetChecked(bool checked);
    bool IsChecked() const { return m_checked; }
    ControlEvent& GetCheckedChangedEvent() { return m_checkedChanged; }
    const std::string& GetCheckSound() const { return m_checkSound; }

private:
    bool m_checked = true;
    ControlEvent m_checkedChanged;
    std::string m_checkSound = "checkbox";
};

} // namespace Core::UI
