// The captain's photo on the bridge, opened in the real program: the close-up is two placeholder
// areas (the photo a pale green block), and what the photo shows is said in words as it opens: the
// captain, named as his portrait names him.
#include "blind-play/ScreenPixels.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

class CaptainPhotoPictureRunTest : public gamescreentest::ScreenRunTest {};

TEST_F(CaptainPhotoPictureRunTest, ThePhotoIsAPlaceholderAndItsRemarkSaysWhatItShows)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_captainphoto");
    RunFrames(20);
    // The words as it opens name what the photo shows.
    const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(*room);
    ASSERT_TRUE(items && items->Tip) << "nothing is said as the photo opens";
    const auto label = Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text"));
    ASSERT_TRUE(label);
    const std::string said = Core::WideToUtf8(label->GetText());
    EXPECT_NE(said.find("photo of Captain Penrick"), std::string::npos) << said;
    RunFrames(130); // open, and the remark read out
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset());
    const auto photo = inset->GetInset()->FindChild(L"it_captainphoto");
    ASSERT_TRUE(photo);
    const Core::Rect b = photo->GetBounds();
    EXPECT_NEAR(b.right - b.left, 352.0f, 1.0f);
    EXPECT_NEAR(b.bottom - b.top, 238.0f, 1.0f);
    // The area is drawn in its tint, pale green, over its whole middle.
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    const auto middle = pixels.At(static_cast<int>((b.left + b.right) / 2), static_cast<int>((b.top + b.bottom) / 2));
    EXPECT_NEAR(middle.r, 0xC0, 12);
    EXPECT_NEAR(middle.g, 0xFF, 12);
    EXPECT_NEAR(middle.b, 0xC0, 12);
}

} // namespace
