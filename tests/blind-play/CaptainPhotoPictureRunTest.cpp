// The captain's photo on the bridge, opened in the real program: the close-up is two placeholder
// areas (the photo a pale block), and what the photo shows is said in words as it opens: the
// captain, named as his portrait names him.
#include "blind-play/ScreenPixels.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>
#include <algorithm>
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
    // The photo's area is added in its pale tint over the backing's: a bright block, not a figure.
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    const int left = static_cast<int>(b.left) + 12, right = static_cast<int>(b.right) - 12;
    for (int y = static_cast<int>(b.top) + 12; y < static_cast<int>(b.bottom) - 12; y += 20)
        for (int x = left; x < right; x += 40) {
            const auto c = pixels.At(x, y);
            EXPECT_GE(std::min({c.r, c.g, c.b}), 0xE0) << x << ", " << y;
        }
}

} // namespace
