// The list box, the text box and the sliders: parts, rows, the caret and the knob's travel.
#include "anims/controls/ListControls.h"
#include "support/HeadlessEngineScope.h"
#include <gtest/gtest.h>

namespace {

// Builds the list box, text box and slider looks and checks that their typed getters agree with
// the children found by name. The engine scope is a fixture member, so it exists before a test
// body creates a look and outlives the holders declared in that body. Looks are created, built or
// initialised in the body, inspected, and then detached with Remove(false).
class ListControlLooksTest : public ::testing::Test {
protected:
    testsupport::HeadlessEngineScope engine;
};

TEST_F(ListControlLooksTest, SliderInitReadsTheKnobEnds)
{
    struct Case {
        const char* name;
        Core::THolder<Core::UI::CSlider> slider;
        bool vertical;
        float start, end;
    };
    Case cases[] = {
        {"horizontal", Core::THolder<Core::UI::CSlider>(Anims::CSliderHorizontal::Create()), false, -150, 150},
        {"vertical", Core::THolder<Core::UI::CSlider>(Anims::CSliderVertical::Create()), true, -74, 74},
    };
    for (Case& c : cases) {
        // The getters below are read after Init; the test pins nothing about their values before
        // it.
        c.slider->Init();
        EXPECT_EQ(c.slider->IsVertical(), c.vertical) << c.name;
        EXPECT_FLOAT_EQ(c.slider->GetTrackStart(), c.start) << c.name;
        EXPECT_FLOAT_EQ(c.slider->GetTrackEnd(), c.end) << c.name;
        ASSERT_TRUE(c.slider->GetThumb()) << c.name;
        EXPECT_EQ(c.slider->GetThumb(), c.slider->FindChild(L"Cursor")) << c.name;
        EXPECT_TRUE(Core::DynamicCast<Anims::CCursorSlider>(c.slider->GetThumb())) << c.name;
        EXPECT_FALSE(c.slider->GetFill()) << c.name;
        EXPECT_FALSE(c.slider->GetIncreaseButton()) << c.name;
        EXPECT_FALSE(c.slider->GetDecreaseButton()) << c.name;
        c.slider->Remove(false);
    }
}

TEST_F(ListControlLooksTest, ListBoxRowsAreItsMembersTopFirst)
{
    auto list = Anims::CListBoxControl::Create();
    // This stays a reference to the list's own parts, so rows[0] can be read again after AddItem.
    auto& rows = list->GetRowParts();
    ASSERT_EQ(rows.size(), 4u);
    const wchar_t* names[] = {L"Item1", L"Item2", L"Item3", L"Item4"};
    // Lies below any expected row position, so the first comparison passes; after that y must grow
    // strictly, which makes Item1 the topmost row.
    float lastY = -1000.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        // Kept slots run one ahead of the rows: rows[0] is slot 1 and rows[3] is slot 4.
        EXPECT_EQ(Core::THolder<Core::CComponent>(rows[i]), list->GetKept(i + 1)) << i;
        EXPECT_EQ(rows[i]->GetName(), names[i]);
        EXPECT_TRUE(Core::DynamicCast<Anims::CListBoxItemControl>(rows[i])) << i;
        EXPECT_GT(rows[i]->GetPosition().y, lastY) << i;
        lastY = rows[i]->GetPosition().y;
    }
    EXPECT_EQ(Core::THolder<Core::CComponent>(list->GetScrollPart()), list->FindChild(L"Scroll"));
    EXPECT_TRUE(Core::DynamicCast<Anims::CSliderVertical>(list->GetScrollPart()));
    EXPECT_EQ(list->GetLoops(), 10);
    EXPECT_FALSE(list->IsPlaying());
    list->Init();
    EXPECT_EQ(list->AddItem(L"Ada"), 0);
    // The text reaches the first row as part of AddItem, with no update in between.
    EXPECT_EQ(rows[0]->GetText(), L"Ada");
    list->Remove(false);
}

TEST_F(ListControlLooksTest, TextBoxShowsItsLiteralAndHasNoCaretBeforeItsSecondStep)
{
    // Constructed directly so that the build can be halted: step 0 yields the edit label alone,
    // and step 1 adds the caret.
    Core::THolder<Anims::CTextBoxControl> box(new Anims::CTextBoxControl);
    box->SetCurrentBuildStep(0);
    box->Build(true);
    ASSERT_TRUE(box->GetEdit());
    EXPECT_EQ(box->GetEdit()->GetText(), L"Text Label");
    EXPECT_FALSE(box->GetCursor());
    box->SetCurrentBuildStep(1);
    box->Build(true);
    ASSERT_TRUE(box->GetCursor());
    EXPECT_TRUE(Core::DynamicCast<Anims::CCursorTextBox>(box->GetCursor()));
    box->Remove(false);
}

} // namespace
