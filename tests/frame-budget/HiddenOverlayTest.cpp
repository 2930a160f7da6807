// The debug overlay, made hidden at start-up, is off the overlay scene until shown: drawn at alpha 0
// it would load its font for the first frame and cost every frame after.
#include "core2/Device.h"
#include "core2/Scene.h"
#include "support/ShellFixture.h"

namespace {

class HiddenOverlayTest : public ShellFixture {};

TEST_F(HiddenOverlayTest, TheHiddenOverlayHasNothingToDrawUntilShown)
{
    StartApplication();
    RunFrames(1);
    Application& app = Application::Instance();
    const auto drawn = [] { return Core::CDevice::Instance().GetOverlay()->GetDrawables().size(); };
    const std::size_t hidden = drawn();
    ASSERT_TRUE(app.GetDebugOverlay());
    EXPECT_FALSE(app.GetDebugOverlay()->IsVisible());

    app.SetDebugOverlayVisible(true);
    EXPECT_TRUE(app.IsDebugOverlayVisible());
    EXPECT_GT(drawn(), hidden);
    app.SetDebugOverlayVisible(false);
    EXPECT_FALSE(app.IsDebugOverlayVisible());
    EXPECT_EQ(drawn(), hidden);
}

} // namespace
