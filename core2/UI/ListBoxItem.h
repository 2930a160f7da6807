#pragma once
// One row of a list box: shows a text in one or two labels and has a selected and a normal look.
#include "core2/UI/ControlBase.h"
#include <string>

namespace Core::UI {

class CListBoxItem : public CControlBase {
public:
    CListBoxItem();

    // Hover looks only while not selected; no enter or leave event and no tool tip.
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    virtual void LookSelected() {}
    virtual void LookNormal() {}
    virtual void SetText(const std::wstring& text);
    virtual std::wstring GetText();
    virtual void SetSelected(bool selected);
    virtual bool IsSelected();
    virtual THolder<CComponent> GetLabel() = 0;
    virtual THolder<CComponent> GetSecondLabel();

private:
    bool m_selected = false;
};

} // namespace Core::UI
