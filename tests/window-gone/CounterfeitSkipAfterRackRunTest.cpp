// The counterfeit coins opened in the mail room straight after the sorting rack, its Skip near
// charged: another kind of puzzle, so the coins' Skip charges over the full 40 s from the click that
// opens them, whatever time the rack took.
#include "game/minigames/MailSortingCore.h"
#include "support/CounterfeitRoomRun.h"

#include <gtest/gtest.h>

using Minigames::CMailSortingCore;

namespace {

class CounterfeitSkipAfterRackRunTest : public blindplay::CounterfeitRoomRun {
protected:
    static Core::Vector2 Middle(const Core::Rect& b) { return {(b.left + b.right) / 2, (b.top + b.bottom) / 2}; }

    // The two letters away from home, swapped by a click on each.
    void SwapTheStrayLetters(CMailSortingCore& core)
    {
        std::vector<Core::Vector2> away;
        for (const auto& column : core.Items())
            for (const auto& item : column)
                if (item->cell.x != item->homeCell.x || item->cell.y != item->homeCell.y)
                    away.push_back(Middle(item->GetPicture()->GetBounds()));
        ASSERT_EQ(away.size(), 2u) << "level 0 opens one swap from done";
        for (const auto& at : away) {
            ClickAt(at);
            RunFrames(5);
        }
        RunUntil([&] { return core.IsSolved() && !core.IsBusy(); }, 300);
    }
};

TEST_F(CounterfeitSkipAfterRackRunTest, TheCoinsSkipChargesInFullAfterTheRack)
{
    const auto room = PlayRoom("MailRoom", 4);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_sorting");
    const auto rack = Core::DynamicCast<CMailSortingCore>(ShownPuzzle(*room));
    ASSERT_TRUE(rack) << "the sorting rack did not open from the mail room";
    // Long at the rack: its Skip is near charged when it is solved.
    RunUntil([&] { return rack->SkipSeconds() < 8; }, 3000);
    ASSERT_GT(rack->SkipSeconds(), 0) << "the rack's Skip was charged before the rack was solved";
    ASSERT_LT(rack->SkipSeconds(), 8) << "the rack's Skip did not charge";
    ASSERT_NO_FATAL_FAILURE(SwapTheStrayLetters(*rack));
    ASSERT_TRUE(rack->IsSolved());
    RunFrames(30);
    ClickAt(Middle(rack->WinExitButton()->GetBounds()));
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 300)) << "Continue did not close the rack";
    RunFrames(30);

    ClickObject(*room, "it_counterfeit");
    ASSERT_TRUE(RunUntil([&] { return bool(host->GetCore()); }, 100));
    RunFrames(10);
    const auto coins = Core::DynamicCast<Counterfeit>(host->GetCore());
    ASSERT_TRUE(coins) << "the counterfeit puzzle did not open";
    // Another kind of puzzle: its charge starts in full as it opens, and counts on from there.
    EXPECT_GT(coins->SkipSeconds(), 39) << "the coins' Skip opened with the rack's charge";
    EXPECT_FALSE(coins->SkipButton() && coins->SkipButton()->IsEnabled()) << "the coins' Skip is ready as it opens";
}

} // namespace
