// The program hands the sheet list the font cache's drop: after a screen left, the next frame's
// sweep lets go of the fonts only the cache holds before it frees the pictures nobody holds.
#include "core2/FontCache.h"
#include "core2/LoadedSheets.h"
#include "support/ProgramTest.h"

#include <gtest/gtest.h>

namespace {

class FontSweepTest : public testsupport::ProgramTest {
protected:
    void SetUp() override { StartEngine(testsupport::kDemoContent); }
};

TEST_F(FontSweepTest, TheFontsOnlyTheCacheHoldsGoAtTheFrameAfterAScreenLeft)
{
    StartApplication();
    RunFrames(2);
    Core::GetFont("fonts/font_sweep_probe_a.bin");
    Core::GetFont("fonts/font_sweep_probe_b.bin");
    const std::size_t cached = Core::CachedFontCount();

    // No screen left: the sweep waits, and the fonts stay.
    EXPECT_EQ(Core::CLoadedSheets::Instance().FreeUnheldAfterScreenLeft(), 0u);
    EXPECT_EQ(Core::CachedFontCount(), cached);

    Core::CLoadedSheets::Instance().ScreenLeft();
    RunFrames(1);
    EXPECT_LE(Core::CachedFontCount() + 2, cached) << "both fonts only the cache held are gone";
}

} // namespace
