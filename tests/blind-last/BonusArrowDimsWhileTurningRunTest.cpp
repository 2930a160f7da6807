// Quick clicks on the bonus screen's arrow: a click during a page's cross-fade turns no page, and
// the arrows say so, dimmed until the turn is over; a click after it turns the next page.
#include "game/screens/BonusScreen.h"
#include "support/BonusRun.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;
using Screens::CBonusScreen;

class BonusArrowDimsWhileTurningRunTest : public blindplay::BonusRunTest {};

TEST_F(BonusArrowDimsWhileTurningRunTest, TheArrowsDimWhileAPageTurnsAndLightAgainAfter)
{
    StartSeasonedPlayer();
    const THolder<CBonusScreen> bonus = OpenBonusFromTitle();
    ASSERT_TRUE(bonus);
    const auto next = bonus->GetNextArrow();
    ASSERT_TRUE(next);
    ClickAt(next->LocalToWorld({0, 0}));
    ASSERT_TRUE(RunUntil([&] { return bonus->GetRunningActions().empty(); }, 100));
    RunFrames(2);
    ASSERT_EQ(bonus->GetIndex(), 1);
    const float lit = BrightShare(next);
    ASSERT_GE(lit, 0.15f) << "the arrow does not read as live between turns";

    // One click starts a turn; while it runs the arrows look and act dead.
    ClickAt(next->LocalToWorld({0, 0}));
    ASSERT_FALSE(bonus->GetRunningActions().empty()) << "the click started no turn";
    EXPECT_EQ(bonus->GetIndex(), 2);
    for (const auto& arrow : {next, bonus->GetPreviousArrow()}) {
        const float turning = BrightShare(arrow);
        EXPECT_LT(turning, lit * 0.5f) << "an arrow looks live while the page turns (" << turning << " of " << lit
                                       << ")";
    }
    ClickAt(next->LocalToWorld({0, 0}));
    EXPECT_EQ(bonus->GetIndex(), 2) << "a click during the turn moved the index";

    // Once the turn is over the arrows light again and the next click turns the next page.
    ASSERT_TRUE(RunUntil([&] { return bonus->GetRunningActions().empty(); }, 100));
    RunFrames(2);
    EXPECT_GE(BrightShare(next), lit * 0.9f) << "the arrow stays dim after the turn";
    EXPECT_GE(BrightShare(bonus->GetPreviousArrow()), 0.15f);
    ClickAt(next->LocalToWorld({0, 0}));
    EXPECT_EQ(bonus->GetIndex(), 3) << "a click after the turn was dropped";
}

} // namespace
