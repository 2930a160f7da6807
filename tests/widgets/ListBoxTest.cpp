/*
 * Checks a list box that shows part of its items through a fixed set of rows. RowLook and ListLook
 * supply the parts and record what the control does to them: row fills, row looks and the three
 * list events. MakeList builds a list ready for use; the tests then scroll, press, select, rename
 * or remove, and RowTexts reads back what the rows show. An item's index is the row's index plus
 * the first visible item, which the scroll value decides.
 */
#include "support/WidgetsFixture.h"
#include "core2/Delegate.h"
#include "core2/Label.h"
#include "core2/UI/ListBox.h"

namespace widgets_test {
namespace {

using Core::UI::CListBox;
using Core::UI::CListBoxItem;
using Core::UI::CSlider;

// A row: a font-less label (it keeps its text, draws nothing) and a hit area around its y.
class RowLook : public CListBoxItem {
public:
    RowLook(Strings* log, const std::wstring& name, float y)
        : label(Core::CLabel::Create(nullptr, L"", 1, 6, 0xFFFFFFFF, 0, 0, 0, false, false)), m_log(log)
    {
        SetName(name);
        SetPositionXY(0, y);
        // The rectangle holds y itself, not an offset from the row's position. Rows 20 apart do
        // not overlap: y 20 covers 10 to 29, and y 40 covers 30 to 49.
        SetHitRect({0, 200, y - 10, y + 9});
        AddChild(label);
    }
    THolder<Core::CComponent> GetLabel() override { return label; }
    // Counts the fill before passing it on, so a test can tell whether the rows were refilled or
    // are still waiting.
    void SetText(const std::wstring& text) override
    {
        ++fills;
        CListBoxItem::SetText(text);
    }
    void LookSelected() override { Note("selected"); }
    void LookNormal() override { Note("normal"); }

    THolder<Core::CLabel> label;
    int fills = 0;

private:
    // The row's name goes in front because the rows write into one log; copying it character by
    // character suits the plain ASCII names used here.
    void Note(const char* what) { m_log->push_back(std::string(GetName().begin(), GetName().end()) + ":" + what); }
    Strings* m_log;
};

// Builds its rows in the order given and hands them over through GetRowParts. The control keeps an
// ordered list of its own, which GetRows returns, so the two may differ in order.
class ListLook : public CListBox {
public:
    ListLook(Strings* log, const std::vector<std::pair<std::wstring, float>>& rowPlaces, bool withScroll)
    {
        for (const auto& [name, y] : rowPlaces) {
            THolder<CListBoxItem> row(new RowLook(log, name, y));
            AddChild(row);
            rows.push_back(row);
        }
        // Without a scroll the holder stays null, and the list has to manage with no scroll part.
        if (withScroll) {
            scroll = THolder<CSlider>(new CSlider);
            scroll->SetName(L"Scroll");
            AddChild(scroll);
        }
        m_selectionEvent += Core::MakeDelegate(this, &ListLook::Selected);
        m_scrollEvent += Core::MakeDelegate(this, &ListLook::Scrolled);
        m_itemsEvent += Core::MakeDelegate(this, &ListLook::ItemsChanged);
    }
    RowList& GetRowParts() override { return rows; }
    THolder<CSlider> GetScrollPart() override { return scroll; }
    // Looks in the control's ordered rows, not in the build list. The cast holds because the
    // constructor makes nothing but RowLook rows; i is not checked here.
    RowLook& Row(std::size_t i) const { return static_cast<RowLook&>(*GetRows()[i]); }

    RowList rows;
    THolder<CSlider> scroll;
    int selections = 0, scrolls = 0, itemChanges = 0;

private:
    void Selected(THolder<CControlBase>) { ++selections; }
    void Scrolled(THolder<CControlBase>) { ++scrolls; }
    void ItemsChanged(THolder<CControlBase>) { ++itemChanges; }
};

class ListBoxTest : public WidgetsTest {
protected:
    // Rows are named Item1, Item2 and so on, at y 20, 40 and up; items are single letters from A,
    // so 10 items end at J. The additions stand inside one update, so the rows are filled together
    // at its end.
    THolder<ListLook> MakeList(int rows, int items, bool withScroll = true)
    {
        std::vector<std::pair<std::wstring, float>> places;
        for (int i = 0; i < rows; ++i)
            places.emplace_back(L"Item" + std::to_wstring(i + 1), 20.0f * (i + 1));
        auto list = Root(THolder<ListLook>(new ListLook(&log, places, withScroll)));
        list->Activate();
        list->Init();
        list->BeginUpdate();
        for (int i = 0; i < items; ++i)
            list->AddItem(std::wstring(1, static_cast<wchar_t>(L'A' + i)));
        list->EndUpdate(true);
        return list;
    }
    // A disabled row reads as "-" whatever text it holds, which tells an unused row from a row
    // with an empty item.
    static Strings RowTexts(const ListLook& list)
    {
        Strings out;
        for (std::size_t i = 0; i < list.GetRows().size(); ++i) {
            const auto text = list.Row(i).GetText();
            out.push_back(list.Row(i).IsEnabled() ? std::string(text.begin(), text.end()) : "-");
        }
        return out;
    }
};

TEST_F(ListBoxTest, RowsAreUsedTopToBottomWhateverTheirBuildOrder)
{
    // The heights are given as 60, 20, 40, so a list that kept the build order would fail the
    // check.
    auto list = Root(THolder<ListLook>(new ListLook(&log, {{L"Item3", 60}, {L"Item1", 20}, {L"Item2", 40}}, false)));
    list->Activate();
    list->Init();
    std::vector<std::wstring> names;
    for (const auto& row : list->GetRows())
        names.push_back(row->GetName());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Item1", L"Item2", L"Item3"}));
    EXPECT_EQ(list->rows.front()->GetName(), L"Item3"); // the look's own list is left as it is
}

TEST_F(ListBoxTest, ScrollValueChoosesTheFirstVisibleItemRoundedToTheNearest)
{
    auto list = MakeList(4, 10);
    EXPECT_TRUE(list->scroll->IsVisible());
    struct Case {
        float value;
        int first;
        int scrolls;
    };
    // With 10 items and 4 rows the first visible item runs from 0 to 6, so it is value * 6 / 100,
    // rounded: 50 gives 3, 59 gives 3.54 and so 4, 99 gives 5.94 and so 6. That is the item
    // already reached at 100, so the event count stays at 3.
    const Case cases[] = {{50, 3, 1}, {59, 4, 2}, {100, 6, 3}, {99, 6, 3}, {0, 0, 4}};
    for (const auto& c : cases) {
        list->scroll->SetValue(c.value);
        EXPECT_EQ(list->GetFirstVisible(), c.first) << c.value;
        EXPECT_EQ(list->scrolls, c.scrolls) << c.value;
    }
    list->scroll->SetValue(50);
    EXPECT_EQ(RowTexts(*list), (Strings{"D", "E", "F", "G"}));
}

TEST_F(ListBoxTest, FewerItemsThanRowsHideTheScrollAndTheEmptyRows)
{
    auto list = MakeList(4, 3);
    EXPECT_FALSE(list->scroll->IsEnabled());
    EXPECT_FALSE(list->scroll->IsVisible());
    EXPECT_EQ(RowTexts(*list), (Strings{"A", "B", "C", "-"}));
    // An unused row is hidden by its alpha and stays in GetRows, so its index remains usable.
    EXPECT_EQ(list->Row(3).GetAlpha(), 0.0f);
    EXPECT_EQ(list->Row(0).GetAlpha(), 1.0f);
    list->scroll->SetValue(100); // a hidden scroll moves nothing
    EXPECT_EQ(list->GetFirstVisible(), 0);
}

TEST_F(ListBoxTest, PressingARowSelectsItsItem)
{
    auto list = MakeList(4, 10);
    list->scroll->SetValue(50); // first visible 3
    log.clear();
    // The first visible item 3 plus row 1 makes item 4, which is E. The press makes the selection;
    // the release below adds no event.
    Frame(*list, {50, 40, true}); // the second row
    EXPECT_EQ(list->GetSelectedIndex(), 4);
    EXPECT_EQ(list->GetSelectedText(), L"E");
    EXPECT_EQ(list->selections, 1);
    EXPECT_EQ(log, Strings{"Item2:selected"});
    Frame(*list, {50, 40, false, true});
    EXPECT_EQ(list->selections, 1);

    // The rows now show items 0 to 3, so row 1 holds B and drops the selected look, though it was
    // the row pressed.
    list->scroll->SetValue(0); // scrolled away: no row shows the selection
    EXPECT_FALSE(list->Row(1).IsSelected());
    list->SelectItem(L"B");
    EXPECT_TRUE(list->Row(1).IsSelected());
    // A text that is not in the list leaves the selection as it was.
    list->SelectItem(L"nobody");
    EXPECT_EQ(list->GetSelectedIndex(), 1);
}

// Removing an item at or before the selection lowers the index by one and raises an event, but the
// index does not go below 0. With A, B, C and C selected, removing 0 gives index 1, still C;
// removing 1 then takes C itself and gives index 0, B. An index that stays at 0 raises no event,
// even when its text changes.
TEST_F(ListBoxTest, RemovingKeepsTheSelectionOnItsTextOrTheOneBefore)
{
    struct Case {
        const char* name;
        int items;
        int selected;
        std::vector<int> removals;
        int expectedSelected;
        int expectedEvents; // selection events after the first selection
        std::wstring expectedText;
    };
    // When the only item goes, the index stays 0 on an empty list and the selected text reads as
    // empty. The indices 3 and -1 lie outside a list of three and remove nothing.
    const Case cases[] = {
        {"earlier item goes", 3, 2, {0}, 1, 1, L"C"},    {"selected item goes", 3, 2, {0, 1}, 0, 2, L"B"},
        {"selected item 0 goes", 3, 0, {0}, 0, 0, L"B"}, // kept at 0: now the next text
        {"the only item goes", 1, 0, {0}, 0, 0, L""},    {"later item goes", 3, 0, {2}, 0, 0, L"A"},
        {"out of range", 3, 1, {3, -1}, 1, 0, L"B"},
    };
    for (const auto& c : cases) {
        auto list = MakeList(4, c.items, false);
        list->SetSelectedIndex(c.selected);
        // The selection just made raised an event of its own, which must not count towards the
        // removals.
        list->selections = 0;
        for (int index : c.removals)
            list->RemoveItem(index);
        EXPECT_EQ(list->GetSelectedIndex(), c.expectedSelected) << c.name;
        EXPECT_EQ(list->selections, c.expectedEvents) << c.name;
        EXPECT_EQ(list->GetSelectedText(), c.expectedText) << c.name;
    }
}

TEST_F(ListBoxTest, SelectionIgnoresIndicesOutsideTheListAndClearResetsIt)
{
    auto list = MakeList(4, 3, false);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    // With three items, 3 is the first index past the end. A refused index raises no event either,
    // so the count after the valid one is 1.
    for (int index : {5, 3, -1}) {
        list->SetSelectedIndex(index);
        EXPECT_EQ(list->GetSelectedIndex(), -1) << index;
    }
    list->SetSelectedIndex(2);
    EXPECT_EQ(list->selections, 1);
    // Clear puts the index back to -1 without a selection event, and reading item 0 of the emptied
    // list gives an empty text.
    list->Clear();
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->selections, 1);
    EXPECT_EQ(RowTexts(*list), (Strings{"-", "-", "-", "-"}));
    EXPECT_EQ(list->GetItemText(0), L"");
}

// A rename refreshes the rows but raises no items event; it returns false when the text is not
// found.
TEST_F(ListBoxTest, RenamingReplacesTheFirstEqualTextAndRefreshes)
{
    auto list = MakeList(4, 3, false);
    const int itemEvents = list->itemChanges;
    EXPECT_TRUE(list->RenameItem(L"B", L"Bea"));
    EXPECT_FALSE(list->RenameItem(L"Zed", L"Zoe"));
    EXPECT_EQ(RowTexts(*list), (Strings{"A", "Bea", "C", "-"}));
    EXPECT_EQ(list->itemChanges, itemEvents);

    list->SetSelectedIndex(2);
    EXPECT_TRUE(list->RenameSelectedItem(L"Cy"));
    EXPECT_EQ(list->GetSelectedText(), L"Cy");

    // Clear also drops the selection, which the rename below relies on: it passes over "x" and
    // takes the empty item at index 1.
    list->Clear();
    list->AddItem(L"x");
    list->AddItem(L"");
    EXPECT_TRUE(list->RenameSelectedItem(L"named")); // nothing selected: the first empty item
    EXPECT_EQ(list->GetItemText(1), L"named");
    EXPECT_TRUE(list->Contains(L"named"));
    EXPECT_EQ(list->IndexOf(L"x"), 0);
}

TEST_F(ListBoxTest, SuspendedUpdatesRefillTheRowsOnce)
{
    auto list = MakeList(4, 0, false);
    // Taken after MakeList, whose own EndUpdate may already have filled the rows, so growth is
    // measured from here.
    const int fills = list->Row(0).fills;
    const int itemEvents = list->itemChanges;
    list->BeginUpdate();
    list->AddItem(L"one");
    list->AddItem(L"two");
    EXPECT_EQ(list->itemChanges, itemEvents + 2); // the event still comes
    EXPECT_EQ(list->Row(0).fills, fills);         // the rows wait
    list->EndUpdate(true);
    EXPECT_EQ(list->Row(0).fills, fills + 1);
    EXPECT_EQ(RowTexts(*list), (Strings{"one", "two", "-", "-"}));
    list->EndUpdate(true); // not suspended: nothing
    EXPECT_EQ(list->Row(0).fills, fills + 1);

    list->BeginUpdate();
    list->AddItem(L"three");
    // Passing false ends the suspension without a refill: "three" is in the list, but the first
    // row is not filled again.
    list->EndUpdate(false);
    EXPECT_EQ(list->Row(0).fills, fills + 1);
}

} // namespace
} // namespace widgets_test
