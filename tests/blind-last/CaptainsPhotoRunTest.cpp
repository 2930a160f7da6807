// The captain's photo on the bridge: its close-up is placeholder blocks only, so what it shows is said
// in words as it opens, whole and uncovered over the close-up, naming the captain as his portrait
// does; the photo's block stands plainly apart from the dark inside the frame.
#include "core2/StringUtils.h"
#include "game/scene/InsetStrategy.h"
#include "support/PartRunKit.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

namespace {

class CaptainsPhotoRunTest : public gamescreentest::ScreenRunTest {};

TEST_F(CaptainsPhotoRunTest, TheCloseUpSaysWhatThePhotoShows)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_captainphoto");
    RunFrames(30);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the photo did not open";
    const std::wstring said = testsupport::ReadableRemark(
        *engine, [&] { RunFrames(1); }, *room);
    EXPECT_NE(said.find(L"photo of Captain Penrick"), std::wstring::npos) << Core::WideToUtf8(said);
    const auto photo = inset->GetInset()->FindChild(L"it_captainphoto");
    ASSERT_TRUE(photo);
    const Core::Rect b = photo->GetBounds();
    RunFrames(20);
    const testsupport::FrameColours pixels(*engine, [&] { RunFrames(1); });
    const auto middle = pixels.At(static_cast<int>((b.left + b.right) / 2), static_cast<int>((b.top + b.bottom) / 2));
    const auto beside = pixels.At(static_cast<int>(b.left) - 120, static_cast<int>(b.top) - 60);
    EXPECT_GT(middle.Brightness() - beside.Brightness(), 100.0f) << "the photo does not stand apart from the frame";
}

} // namespace
