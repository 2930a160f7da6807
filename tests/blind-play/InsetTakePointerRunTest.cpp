// Over a part of a close-up that can be taken (the fountain's valve handle) the pointer is the
// pale yellow hand it is over a thing that can be taken in a room, not the plain white arrow.
#include "game/scene/CollectItemStrategy.h"
#include "game/scene/InsetStrategy.h"
#include "blind-play/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class InsetTakePointerRunTest : public gamescreentest::ScreenRunTest {};

TEST_F(InsetTakePointerRunTest, TheFountainsValveHandleShowsTheTakingHand)
{
    const auto room = PlayRoom("Steambaths", 5);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_fountain");
    RunFrames(40);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the fountain did not open";
    const auto handle = inset->GetInset()->FindChild(L"i_valve_handle");
    ASSERT_TRUE(handle);
    const auto pointer = Strategy<ISpy::CCollectItemStrategy>(*room);
    ASSERT_TRUE(pointer);
    const Core::Rect b = handle->GetBounds();
    Pointer((b.left + b.right) / 2, (b.top + b.bottom) / 2, 6);
    EXPECT_EQ(pointer->GetCursorShape(), "hand");
    SavePngIfAsked("fountain-valve-pointer");
}

} // namespace
