// The attache case's catch dragged home in the real program: once the close-up has closed, the
// remark left on the screen reads as a success, the case open, and tells how to look inside.
#include "game/scene/AttacheSlider.h"
#include "game/scene/InsetStrategy.h"
#include "blind-play/RemarkRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class AttacheOpenedRunTest : public blindplay::RemarkRunTest {};

TEST_F(AttacheOpenedRunTest, TheCatchDraggedHomeSaysTheCaseIsOpen)
{
    const auto room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_attache");
    RunFrames(150); // open, and the opening words read out
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    const auto slider = Core::DynamicCast<ISpy::CAttacheSlider>(inset->GetHelperSpecial());
    ASSERT_TRUE(slider);
    ISpy::CAttacheSlider::ControlHolder handle;
    ISpy::CAttacheSlider::PartHolder bar;
    ASSERT_TRUE(slider->GetCursor(handle) && slider->GetBottom(bar));
    const Core::Rect h = handle->GetBounds(), b = bar->GetBounds();
    const float y = (h.top + h.bottom) / 2, from = (h.left + h.right) / 2;
    Pointer(from, y, 2);
    Pointer(from, y, 1, true);
    for (int i = 1; i <= 20; ++i)
        Pointer(from + (b.left - 20 - from) * static_cast<float>(i) / 20, y, 1);
    Pointer(b.left - 20, y, 1, false, true);
    ASSERT_TRUE(slider->IsSolvedNow()) << "the catch did not give";
    ASSERT_TRUE(RunUntil([&] { return !inset->GetInset(); }, 200));
    RunFrames(30);
    const std::wstring said = Said(*room, Seen::InsideAndUncovered);
    SavePngIfAsked("attache-opened");
    EXPECT_NE(said.find(L"open"), std::wstring::npos) << "the remark does not say the case opened";
    EXPECT_EQ(said.find(L"back"), std::wstring::npos) << "the remark reads like the catch springing back";
    EXPECT_NE(said.find(L"inside"), std::wstring::npos) << "the remark does not say how to look in";
}

} // namespace
