// A puzzle's Skip reads only once it can be pressed: for the first 40 s the button takes no click and
// its word is not shown over the shrinking recharge bar; once charged, the word shows and a press
// skips the puzzle.
#include "core2/Label.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gtest/gtest.h>

namespace {

class PuzzleSkipChargeTest : public testsupport::DevRouteTest, public testing::WithParamInterface<const char*> {
protected:
    bool SkipWordShows(Minigames::CMiniGameCoreBase& core)
    {
        const auto label = core.SkipButton() ? core.SkipButton()->FindChild(L"Label") : nullptr;
        if (!label) return false;
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        return testsupport::PixelCheck::Shown(*label) && label->GetWorldAlpha() > 0.5f &&
               check.CheckUncovered("skip word", Core::THolder<Core::CComponent>(label)).empty();
    }
};

TEST_P(PuzzleSkipChargeTest, SkipReadsOnlyOnceCharged)
{
    const auto core = StartPuzzle(GetParam());
    ASSERT_TRUE(core);
    ASSERT_TRUE(core->SkipButton());
    EXPECT_FALSE(core->SkipButton()->IsEnabled());
    EXPECT_FALSE(SkipWordShows(*core)) << "Skip reads at once, before it can be pressed";
    RunFrames(800); // 40 s
    EXPECT_TRUE(core->SkipButton()->IsEnabled());
    EXPECT_TRUE(SkipWordShows(*core)) << "Skip does not read once charged";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleSkipChargeTest,
                         testing::Values("pipespuzzle-devdone-0", "coinpuzzle-devdone-0", "rushhourpuzzle-devdone-0"));

} // namespace
