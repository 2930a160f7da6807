/*
 * Runs one row's puzzle through eight checks driven by scripted clicks and judged by the finish
 * events, the solved and busy flags, and the board's text. Before each check the loop refills the
 * level records and clears the recorded finishes, and afterwards it removes the core, so a check
 * hosts its own. Most checks start through Enter, which waits out the entry; those that look at
 * the first moments call Host directly. A finish of 1 means solved or skipped, 0 means left by the
 * exit.
 */
#include "support/minigame/MinigameChecklist.h"
#include "anims/controls/Anchors.h"
#include <gtest/gtest.h>

using namespace Minigames;

namespace testsupport::minigame {

namespace {

// Seconds to wait for an entry, and for the win banner before its exit is clicked: 54 frames at
// the default step of 1/60.
constexpr float kEntry = 0.9f;

int BannerCount(const CMiniGameCoreBase& core)
{
    // Counts direct children only; a banner nested deeper would be missed.
    int banners = 0;
    for (const auto& child : core.GetChildren())
        banners += dynamic_cast<Anims::CWinAnimation*>(child.Get()) ? 1 : 0;
    return banners;
}

} // namespace

void MinigameChecklist::SetUp()
{
    MinigameTest::SetUp();
    FillAllLevels(1);
    for (const std::string& key : kMinigameKeys)
        Record(key).skipSeconds = 0;
}

void MinigameChecklist::RunChecklist(const ChecklistRow& row)
{
    const std::pair<const char*, void (MinigameChecklist::*)(const ChecklistRow&)> items[] = {
        {"entry", &MinigameChecklist::CheckEntry},
        {"exit", &MinigameChecklist::CheckExitKeepsTheArrangement},
        {"reset while busy", &MinigameChecklist::CheckResetIgnoredWhileBusy},
        {"bad input", &MinigameChecklist::CheckBadInput},
        {"solve", &MinigameChecklist::CheckSolve},
        {"solved level", &MinigameChecklist::CheckSolvedLevelTakesNoInput},
        {"skip", &MinigameChecklist::CheckSkip},
        {"invalid record", &MinigameChecklist::CheckInvalidRecord},
    };
    // An ASSERT that fails inside a check returns from that check alone, so Unhost and the
    // remaining items still run. The invalid record stays last because it sets the stored level to
    // 5, which this loop does not put back.
    for (const auto& [name, check] : items) {
        SCOPED_TRACE(row.key + ": " + name);
        FillAllLevels(1);
        // Runs after the default fill so that the row's own records replace it.
        if (row.levels) row.levels(*this);
        Record(row.key).skipSeconds = 0;
        ClearFinishes();
        (this->*check)(row);
        Unhost();
    }
}

CMiniGameCoreBase& MinigameChecklist::Enter(const ChecklistRow& row)
{
    CMiniGameCoreBase& core = Host(row.key);
    Wait(kEntry);
    // A core with an entry remark leaves the frame to its host, which shows it once the remark closes.
    if (!row.entryRemark.empty() && core.FrameAnim()) core.FrameAnim()->SetAlpha(1);
    return core;
}

std::string MinigameChecklist::Arrangement(const ChecklistRow& row)
{
    // Without a script both sides of a comparison are empty, so the arrangement checks pass
    // trivially.
    return row.arrangement ? row.arrangement(*this) : "";
}

void MinigameChecklist::CheckEntry(const ChecklistRow& row)
{
    CMiniGameCoreBase& core = Host(row.key);
    ASSERT_TRUE(core.FrameAnim());
    // Read before any frame has run, which is why this check uses Host and not Enter.
    EXPECT_EQ(core.IsBusy(), row.busyAtEntry);
    EXPECT_FLOAT_EQ(core.FrameAnim()->GetAlpha(), 0);
    Wait(kEntry);
    if (row.busyAtEntry) {
        EXPECT_FALSE(core.IsBusy());
    }
    if (row.entryRemark.empty()) {
        EXPECT_FLOAT_EQ(core.FrameAnim()->GetAlpha(), 1);
    } else {
        const auto* remark = Recorder().Last(ISpy::PlayerRemark);
        ASSERT_TRUE(remark);
        EXPECT_EQ(remark->data.Text, row.entryRemark);
    }
    EXPECT_TRUE(Finishes().empty());
}

void MinigameChecklist::CheckSolve(const ChecklistRow& row)
{
    CMiniGameCoreBase& core = Enter(row);
    if (row.solve) {
        row.solve(*this);
        EXPECT_TRUE(core.IsSolved());
    } else {
        core.Win();
    }
    EXPECT_EQ(BannerCount(core), row.winBanner ? 1 : 0);
    if (!row.winBanner) return;
    // The banner alone must not finish the puzzle; its exit button does.
    EXPECT_TRUE(Finishes().empty());
    Wait(kEntry);
    Click(WinExitButtonAt());
    // The core stays hosted after finishing, so this second click proves that the finish is raised
    // once.
    Click(WinExitButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

void MinigameChecklist::CheckSolvedLevelTakesNoInput(const ChecklistRow& row)
{
    if (!row.hasLevels) return;
    if (row.markSolved) {
        row.markSolved(*this);
    } else {
        CMiniGameCoreBase& solving = Enter(row);
        // With skipWins the button leaves the level unsolved, so the core's Skip is called
        // directly.
        if (row.skipWins)
            solving.Skip();
        else
            Click(SkipButtonAt()); // the skip solves the level
        // A delay of 0 runs no frames.
        Wait(row.skipFinishDelay);
        ASSERT_EQ(Finishes(), std::vector<int>{1});
        ClearFinishes();
    }
    CMiniGameCoreBase& core = Host(row.key);
    EXPECT_TRUE(core.IsSolved());
    EXPECT_TRUE(core.IsBusy());
    Wait(kEntry);
    // Reset is left out because its point equals that of the win exit, (512, 42), and a click
    // there would finish.
    for (Core::Vector2 at : {SkipButtonAt(), ExitButtonAt(), EmptySpaceAt()})
        Click(at);
    EXPECT_TRUE(Finishes().empty());
    Click(WinExitButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

void MinigameChecklist::CheckExitKeepsTheArrangement(const ChecklistRow& row)
{
    CMiniGameCoreBase& core = Enter(row);
    const std::string before = Arrangement(row);
    Click(ExitButtonAt());
    EXPECT_EQ(Finishes(), row.exitEnabled ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_FALSE(core.IsSolved());
    Unhost();
    Enter(row);
    EXPECT_EQ(Arrangement(row), before);
    // Asks Core() again, since the earlier reference belongs to the core that Unhost removed.
    EXPECT_FALSE(Core()->IsSolved());
}

void MinigameChecklist::CheckSkip(const ChecklistRow& row)
{
    CMiniGameCoreBase& core = Enter(row);
    Click(SkipButtonAt());
    Wait(row.skipFinishDelay);
    if (row.skipWins) {
        EXPECT_TRUE(Finishes().empty());
        EXPECT_EQ(BannerCount(core), 1);
        Wait(kEntry);
        Click(WinExitButtonAt());
    }
    ASSERT_EQ(Finishes(), std::vector<int>{1});
    // The ASSERT above guarantees that entry 0 exists.
    EXPECT_FLOAT_EQ(SavedAtFinish()[0], 0);
    if (!row.hasLevels || row.skipWins || row.markSolved) return;
    Unhost();
    EXPECT_TRUE(Host(row.key).IsSolved());
}

void MinigameChecklist::CheckResetIgnoredWhileBusy(const ChecklistRow& row)
{
    CMiniGameCoreBase& core = Enter(row);
    const std::string before = Arrangement(row);
    core.SetBusy(true);
    Click(ResetButtonAt());
    EXPECT_EQ(Arrangement(row), before);
    EXPECT_TRUE(Finishes().empty());
    // Being busy blocks the reset but not the exit.
    Click(ExitButtonAt());
    EXPECT_EQ(Finishes(), row.exitEnabled ? std::vector<int>{0} : std::vector<int>{});
}

void MinigameChecklist::CheckBadInput(const ChecklistRow& row)
{
    Host(row.key);
    Click(SkipButtonAt()); // during the fade-in
    Click(ExitButtonAt());
    Wait(kEntry);
    CMiniGameCoreBase& core = *Core();
    // Taken after the entry, because some boards are shuffled during it.
    const std::string before = Arrangement(row);
    Click(EmptySpaceAt());
    Click(EmptySpaceAt());
    Press(EmptySpaceAt());
    LostRelease();
    EXPECT_FALSE(core.IsCarrying());
    EXPECT_TRUE(Finishes().empty());
    EXPECT_EQ(Arrangement(row), before);
    EXPECT_FALSE(core.IsSolved());
}

void MinigameChecklist::CheckInvalidRecord(const ChecklistRow& row)
{
    ClearAllLevels();
    // With the level lists emptied, index 5 points at no record; the skip must still finish the
    // puzzle.
    Record(row.key).level = 5;
    CMiniGameCoreBase& core = Host(row.key);
    ASSERT_TRUE(core.FrameAnim());
    EXPECT_EQ(core.IsBusy(), row.hasLevels);
    Wait(kEntry);
    Click(SkipButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

} // namespace testsupport::minigame
