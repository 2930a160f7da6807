/*
 * Passes a row's text on to its labels and turns pointer and selection changes into calls to the
 * Look methods, with m_selected deciding which of them apply.
 */
#include "core2/UI/ListBoxItem.h"
#include "core2/Label.h"

namespace Core::UI {

CListBoxItem::CListBoxItem() = default;

void CListBoxItem::OnMouseEnter()
{
    if (!m_selected) LookHoverIn();
}

void CListBoxItem::OnMouseLeave()
{
    if (!m_selected) LookHoverOut();
}

void CListBoxItem::SetText(const std::wstring& text)
{
    THolder<CComponent> label = GetLabel();
    if (!label) return;
    // Both labels get the same text; a part that is not a CLabel is skipped.
    for (const THolder<CComponent>& part : {label, GetSecondLabel()})
        if (THolder<CLabel> asLabel = DynamicCast<CLabel>(part)) asLabel->SetText(text);
}

std::wstring CListBoxItem::GetText()
{
    THolder<CLabel> label = DynamicCast<CLabel>(GetLabel());
    return label ? label->GetText() : std::wstring();
}

void CListBoxItem::SetSelected(bool selected)
{
    // The list box calls this for all its rows on each refresh, so the check keeps an unchanged
    // row from restarting its look.
    if (selected == m_selected) return;
    m_selected = selected;
    if (selected)
        LookSelected();
    else
        LookNormal();
}

bool CListBoxItem::IsSelected() { return m_selected; }

THolder<CComponent> CListBoxItem::GetSecondLabel() { return nullptr; }

} // namespace Core::UI
