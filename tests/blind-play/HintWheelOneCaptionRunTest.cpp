// The hint wheel carries one word, its own bent caption, drawn over the charge wipe and clear of the
// menu button; the wheel's picture writes no second word, and its charged part is plainly lighter
// than the part still to charge.
#include "SearchRun.h"
#include "blind-play/ScreenPixels.h"
#include "support/ContentPicture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace {

class HintWheelOneCaptionRunTest : public blindplay::SearchRun {
protected:
    void SetUp() override
    {
        SearchRun::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // The colours of the picture's middle, where a written name would lie.
    static std::set<std::uint32_t> MiddleColours(const platform::ArgbImage& image)
    {
        std::set<std::uint32_t> colours;
        for (float v = 0.45f; v <= 0.55f; v += 0.02f)
            for (float u = 0.4f; u <= 0.6f; u += 0.01f)
                colours.insert(testsupport::PictureAt(image, u, v));
        return colours;
    }
};

TEST_F(HintWheelOneCaptionRunTest, OneReadableCaptionClearOfTheMenuButton)
{
    for (const char* wheel : {"images/ui/controls/hint_on.png", "images/ui/controls/hint_off.png"})
        EXPECT_LE(MiddleColours(testsupport::ContentPicture(wheel)).size(), 2u)
            << wheel << ": the wheel's picture writes a word of its own beside the caption";

    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    ClickAt(512, 700); // the first box closed
    RunFrames(20);
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*level);
    ASSERT_TRUE(hint && hint->GetCaption());
    const auto caption = Core::THolder<Core::CComponent>(hint->GetCaption());
    const auto menu = Core::THolder<Core::CComponent>(level->HudPart(L"MenuButton"));
    ASSERT_TRUE(menu);
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    SavePngIfAsked("hint-wheel");
    EXPECT_THAT(check.CheckUncovered("hint caption", caption), testing::IsEmpty());
    EXPECT_THAT(check.CheckApart("hint caption", caption, "menu button", menu), testing::IsEmpty());
    EXPECT_THAT(check.CheckTextInside("hint caption", caption), testing::IsEmpty());

    // Charged, the wheel's light (just up and left of its middle, where the wheel takes the press) is
    // plainly lighter than while the hint still charges.
    const auto wheel = level->HudPart(L"HintButton")->FindChild(L"Wheel");
    ASSERT_TRUE(wheel);
    const Core::Rect bounds = wheel->GetBounds();
    const float across = bounds.right - bounds.left, down = bounds.bottom - bounds.top;
    const Core::Vector2 middle{(bounds.left + bounds.right) / 2 - across * 9 / 220,
                               (bounds.top + bounds.bottom) / 2 - down * 6 / 200};
    const blindplay::ScreenPixels charging(*engine, [&] { RunFrames(1); });
    ASSERT_TRUE(RunUntil([&] { return hint->IsCharged(); }, 800));
    RunFrames(10);
    const blindplay::ScreenPixels charged(*engine, [&] { RunFrames(1); });
    const auto ring = [&](const blindplay::ScreenPixels& frame) {
        blindplay::Colour sum;
        for (int i = 0; i < 24; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / 24;
            const blindplay::Colour c =
                frame.At(static_cast<int>(middle.x + 8 * std::cos(a)), static_cast<int>(middle.y + 8 * std::sin(a)));
            sum.r += c.r / 24, sum.g += c.g / 24, sum.b += c.b / 24;
        }
        return sum;
    };
    const blindplay::Colour lit = ring(charged), dark = ring(charging);
    EXPECT_GT(lit.Brightness() - dark.Brightness(), 12.0f);
    EXPECT_GT(std::fabs(lit.r - dark.r) + std::fabs(lit.g - dark.g) + std::fabs(lit.b - dark.b), 45.0f)
        << "charged " << lit.r << ", " << lit.g << ", " << lit.b << "; charging " << dark.r << ", " << dark.g << ", "
        << dark.b;
}

} // namespace
