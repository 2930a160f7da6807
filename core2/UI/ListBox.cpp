/*
 * Maps a list of texts onto a fixed set of row controls through one offset: row i shows item
 * m_firstVisible + i. Adding, removing or clearing items leads through OnItemsChanged to Refresh,
 * which adjusts the scroll, refills the rows and repaints the selection. A moved scroll recomputes
 * the offset and ends in the same Refresh. The selection is an item index, not a row, so it
 * survives scrolling.
 */
#include "core2/UI/ListBox.h"
#include <algorithm>

namespace Core::UI {

CListBox::CListBox() = default;

CListBox::~CListBox()
{
    // Rows and the scroll may outlive the list box; their events must not call into it.
    for (auto& row : m_rows)
        row->GetMouseDownEvent().Remove(MakeDelegate(this, &CListBox::OnRowMouseDown));
    if (m_scroll) m_scroll->GetValueChangedEvent().Remove(MakeDelegate(this, &CListBox::OnScrollChanged));
}

void CListBox::Init()
{
    CControlBase::Init();
    // Rows come first, because the scroll value set next depends on how many there are.
    CollectRows();
    SetScroll(GetScrollPart());
    ShowItemsFrom(m_firstVisible);
}

void CListBox::CollectRows()
{
    m_rows = GetRowParts();
    // Rows take items in order of ascending y, whatever order the look lists them in.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const auto& a, const auto& b) { return a->GetPosition().y < b->GetPosition().y; });
    for (auto& row : m_rows)
        row->GetMouseDownEvent().Add(MakeDelegate(this, &CListBox::OnRowMouseDown));
}

void CListBox::SetScroll(THolder<CSlider> scroll)
{
    m_scroll = scroll;
    if (!m_scroll) return;
    // Set before subscribing, so this first value does not come back through OnScrollChanged.
    m_scroll->SetValue(ComputeScrollValue());
    m_scroll->GetValueChangedEvent().Add(MakeDelegate(this, &CListBox::OnScrollChanged));
}

void CListBox::OnRowMouseDown(THolder<CControlBase> sender, const Vector2&, Input::Key)
{
    std::int32_t i = 0;
    while (i < RowCount() && m_rows[static_cast<std::size_t>(i)].Get() != sender.Get())
        ++i;
    // With m_firstVisible 5, the third row (i = 2) selects item 7. A row without an item gives an
    // index past the end, which SetSelectedIndex rejects.
    SetSelectedIndex(i + m_firstVisible);
}

std::int32_t CListBox::ComputeFirstVisible() const
{
    if (!m_scroll || !m_scroll->IsVisible() || m_items.empty()) return 0;
    // Scales the slider value to the number of items that do not fit, then rounds to the nearest.
    // With 12 items, 5 rows, range 100 and value 50 this is 50 * 7 / 100 = 3.5, and adding 0.5
    // gives 4. Fewer items than rows makes it negative, hence the floor at 0.
    float f = m_scroll->GetValue() * static_cast<float>(GetItemCount() - RowCount()) / m_scroll->GetRange();
    if (f < 0.0f) f = 0.0f;
    return static_cast<std::int32_t>(f + 0.5f);
}

// The inverse of ComputeFirstVisible: offset 3 with 7 items that do not fit and range 70 gives 30.
// The early return keeps the divisor above zero when everything fits. The caller must have a
// scroll.
float CListBox::ComputeScrollValue() const
{
    const std::int32_t d = GetItemCount() - RowCount();
    if (d <= 0) return 0.0f;
    return m_scroll->GetRange() * static_cast<float>(m_firstVisible) / static_cast<float>(d);
}

void CListBox::OnScrollChanged(THolder<CControlBase>)
{
    const std::int32_t f = ComputeFirstVisible();
    // Slider moves that round to the same first item neither refill the rows nor raise the scroll
    // event.
    if (f == m_firstVisible) return;
    m_firstVisible = f;
    Refresh();
    m_scrollEvent.Invoke(Self());
}

void CListBox::OnItemsChanged()
{
    // Suspension holds back only the redraw; the items event is still raised for each change.
    if (!m_suspended) Refresh();
    m_itemsEvent.Invoke(Self());
}

void CListBox::Refresh()
{
    if (m_scroll) {
        // The slider shows only when there are more items than rows. ComputeFirstVisible reads
        // this visibility and answers 0 while it is hidden.
        m_scroll->SetEnabled(RowCount() < GetItemCount());
        m_scroll->SetVisible(m_scroll->IsEnabled());
    }
    ShowItemsFrom(m_firstVisible);
    UpdateRowSelection();
}

void CListBox::ShowItemsFrom(std::int32_t first)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        FillRow(i, first + static_cast<std::int32_t>(i));
}

void CListBox::FillRow(std::size_t row, std::int32_t item)
{
    CListBoxItem& r = *m_rows[row];
    if (item >= 0 && item < GetItemCount()) {
        r.SetText(m_items[static_cast<std::size_t>(item)]);
        r.SetAlpha(1.0f);
        r.SetEnabled(true);
    } else { // an empty row is invisible and takes no mouse input
        r.SetEnabled(false);
        r.SetAlpha(0.0f);
    }
}

void CListBox::UpdateRowSelection()
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->SetSelected(m_firstVisible + static_cast<std::int32_t>(i) == m_selected);
}

void CListBox::SetSelectedIndex(std::int32_t index)
{
    // Rejects -1 as well, so a selection cannot be cleared through here; Clear resets m_selected
    // itself. SelectItem with an unknown text therefore leaves the selection as it was.
    if (index == m_selected || index < 0 || index >= GetItemCount()) return;
    m_selected = index;
    UpdateRowSelection();
    OnSelectionChanged();
}

void CListBox::SelectItem(const std::wstring& text) { SetSelectedIndex(IndexOf(text)); }

std::int32_t CListBox::AddItem(const std::wstring& text)
{
    m_items.push_back(text);
    OnItemsChanged();
    return GetItemCount() - 1;
}

void CListBox::RemoveItem(std::int32_t index)
{
    if (index < 0 || index >= GetItemCount()) return;
    m_items.erase(m_items.begin() + index);
    // Recomputed for the shorter list: with 5 rows and the slider at its end, going from 12 items
    // to 11 moves the offset from 7 to 6, so the last row stays filled.
    m_firstVisible = ComputeFirstVisible();
    // Removing item 0 while it is selected keeps index 0 selected (the next text), as the game does.
    if (index <= m_selected) SetSelectedIndex(m_selected - 1);
    // Comes last, so the rows are refilled from the corrected offset and selection.
    OnItemsChanged();
}

void CListBox::RemoveSelectedItem()
{
    if (m_selected >= 0 && m_selected < GetItemCount()) RemoveItem(m_selected);
}

void CListBox::Clear()
{
    m_items.clear();
    m_firstVisible = 0;
    m_selected = -1;
    OnItemsChanged();
}

std::wstring CListBox::GetItemText(std::int32_t index) const
{
    // An index of -1 gives an empty text, which is what GetSelectedText returns when nothing is
    // selected.
    if (index < 0 || index >= GetItemCount()) return {};
    return m_items[static_cast<std::size_t>(index)];
}

std::int32_t CListBox::IndexOf(const std::wstring& text) const
{
    // Equal texts are not told apart: the first match wins.
    auto it = std::find(m_items.begin(), m_items.end(), text);
    return it == m_items.end() ? -1 : static_cast<std::int32_t>(it - m_items.begin());
}

bool CListBox::RenameItem(const std::wstring& oldText, const std::wstring& newText)
{
    auto it = std::find(m_items.begin(), m_items.end(), oldText);
    if (it == m_items.end()) return false;
    *it = newText;
    Refresh(); // also while suspended, and without an items event
    return true;
}

bool CListBox::RenameSelectedItem(const std::wstring& newText) { return RenameItem(GetSelectedText(), newText); }

void CListBox::EndUpdate(bool refresh)
{
    // Suspension is a flag, not a counter, so the first EndUpdate ends it however many BeginUpdate
    // calls came before. Without a refresh, the rows keep their old content until the next one.
    if (!m_suspended) return;
    m_suspended = false;
    if (refresh) Refresh();
}

THolder<CSlider> CListBox::GetScrollPart() { return nullptr; }

void CListBox::OnSelectionChanged() { m_selectionEvent.Invoke(Self()); }

} // namespace Core::UI
