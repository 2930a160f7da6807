/*
 * Holds the texts, the row controls and an optional slider, with the offset and selection that tie
 * them together. A derived look supplies the rows through GetRowParts and, if it scrolls, the
 * slider through GetScrollPart; Init asks for both and subscribes to their events. Callers change
 * items or selection through the public methods and learn of changes through the selection, scroll
 * and items events.
 */
#pragma once
// A list of texts shown in the look's fixed rows, scrolled by the look's slider when there are
// more texts than rows. A row is selected when the left button goes down on it.
#include "core2/UI/ControlBase.h"
#include "core2/UI/ListBoxItem.h"
#include "core2/UI/Slider.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Core::UI {

class CListBox : public CControlBase {
public:
    using RowList = std::vector<THolder<CListBoxItem>>;

    CListBox();
    ~CListBox() override;

    void Init() override;

    // The base versions of these three raise the matching events, and the scroll and items
    // versions also update the rows, so an override has to call the base to keep that.
    virtual void OnSelectionChanged();
    virtual void OnScrollChanged(THolder<CControlBase> sender);
    virtual void OnItemsChanged();
    // Null, the default, means a list without a slider, which stays at its first item.
    virtual THolder<CSlider> GetScrollPart();
    // Init copies this list and sorts the copy by y, so the returned order is free and later
    // changes to it have no effect.
    virtual RowList& GetRowParts() = 0;

    // Returns the index of the new item, which is appended at the end.
    std::int32_t AddItem(const std::wstring& text);
    void RemoveItem(std::int32_t index);
    void RemoveSelectedItem();
    void Clear();

    std::int32_t GetItemCount() const { return static_cast<std::int32_t>(m_items.size()); }
    std::wstring GetItemText(std::int32_t index) const;
    std::int32_t IndexOf(const std::wstring& text) const;
    bool Contains(const std::wstring& text) const { return IndexOf(text) != -1; }

    void SetSelectedIndex(std::int32_t index);
    void SelectItem(const std::wstring& text);
    std::int32_t GetSelectedIndex() const { return m_selected; }
    std::wstring GetSelectedText() const { return GetItemText(m_selected); }

    bool RenameItem(const std::wstring& oldText, const std::wstring& newText);
    bool RenameSelectedItem(const std::wstring& newText);

    // Put around a batch of item changes so the rows are redrawn once, by EndUpdate(true), instead
    // of after each change.
    void BeginUpdate() { m_suspended = true; }
    void EndUpdate(bool refresh);

    THolder<CSlider> GetScroll() const { return m_scroll; }
    const RowList& GetRows() const { return m_rows; }
    std::int32_t GetFirstVisible() const { return m_firstVisible; }

    ControlEvent& GetSelectionEvent() { return m_selectionEvent; }
    ControlEvent& GetScrollEvent() { return m_scrollEvent; }
    ControlEvent& GetItemsEvent() { return m_itemsEvent; }

protected:
    void CollectRows();
    void SetScroll(THolder<CSlider> scroll);
    void Refresh();
    void ShowItemsFrom(std::int32_t first);
    void FillRow(std::size_t row, std::int32_t item);
    void UpdateRowSelection();
    std::int32_t ComputeFirstVisible() const;
    float ComputeScrollValue() const;
    void OnRowMouseDown(THolder<CControlBase> sender, const Vector2& point, Input::Key key);

    ControlEvent m_selectionEvent;
    ControlEvent m_scrollEvent;
    ControlEvent m_itemsEvent;

private:
    std::int32_t RowCount() const { return static_cast<std::int32_t>(m_rows.size()); }

    std::vector<std::wstring> m_items;
    RowList m_rows;
    THolder<CSlider> m_scroll;
    // Item index shown in the first row.
    std::int32_t m_firstVisible = 0;
    // Item index, or -1 while nothing is selected.
    std::int32_t m_selected = -1;
    bool m_suspended = false;
};

} // namespace Core::UI
