// The captain's photo on the bridge: what it shows is said in words as it opens, whole and uncovered
// over the close-up, naming the captain as his portrait does; the photo stands plainly apart from
// the dark inside the frame, and shows a person standing in its middle over the caption
// "Captain Penrick".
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
    // The photo's paper, beside the person standing in its middle.
    const auto paper =
        pixels.At(static_cast<int>(b.left + (b.right - b.left) * 0.12f), static_cast<int>((b.top + b.bottom) / 2));
    const auto beside = pixels.At(static_cast<int>(b.left) - 120, static_cast<int>(b.top) - 60);
    EXPECT_GT(paper.Brightness() - beside.Brightness(), 100.0f) << "the photo does not stand apart from the frame";
}

TEST_F(CaptainsPhotoRunTest, ThePhotoShowsTheCaptainCaptioned)
{
    const auto room = PlayRoom("WheelhouseBridge", 3);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_captainphoto");
    RunFrames(60);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset && inset->GetInset()) << "the photo did not open";
    const auto photo = inset->GetInset()->FindChild(L"it_captainphoto");
    ASSERT_TRUE(photo);
    const Core::Rect b = photo->GetBounds();
    const float w = b.right - b.left, h = b.bottom - b.top;
    SavePngIfAsked("captains-photo");
    const testsupport::FrameColours pixels(*engine, [&] { RunFrames(1); });
    const auto at = [&](float fx, float fy) {
        return pixels.At(static_cast<int>(b.left + w * fx), static_cast<int>(b.top + h * fy));
    };
    // A person in the middle: his coat, darker than the paper on both sides of him, on either side
    // of the photo's middle alike.
    const auto paperLeft = at(0.12f, 0.5f), paperRight = at(0.88f, 0.5f);
    for (const float fx : {0.47f, 0.5f, 0.53f}) {
        const auto coat = at(fx, 0.5f);
        EXPECT_LT(coat.Brightness() + 40.0f, paperLeft.Brightness()) << "no person at " << fx << " of the photo";
        EXPECT_LT(coat.Brightness() + 40.0f, paperRight.Brightness()) << "no person at " << fx << " of the photo";
    }
    // The caption under him: a dark plate with light letters, "Captain Penrick".
    int light = 0, dark = 0;
    for (int x = static_cast<int>(b.left + w * 0.2f); x < static_cast<int>(b.left + w * 0.8f); ++x) {
        const auto p = pixels.At(x, static_cast<int>(b.top + h * 0.857f));
        (p.Brightness() > 150.0f ? light : dark) += p.Brightness() < 60.0f || p.Brightness() > 150.0f;
    }
    EXPECT_GT(dark, 40) << "no caption plate under the person";
    EXPECT_GT(light, 5) << "no words on the caption plate";
}

} // namespace
