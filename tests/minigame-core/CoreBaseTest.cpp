// The core base: skip recharge, the buttons' alpha rule, leaving, winning, the solved entry, the
// busy flag, the stored skip time, bad level records and carrying a piece.
#include "anims/controls/Anchors.h"
#include "families/minigames/PuzzleLayouts.h"
#include "core2/WaitAction.h"
#include "game/minigames/CoreCallAction.h"
#include "support/minigame/MinigameHarness.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::THolder;

// The base alone over the coin puzzle's records (the coin rules are the puzzle label's).
class CBareCore : public TLevelCore<CoinPuzzleLevelState> {
public:
    // The member pointer tells the base which level list of the profile and new-game records to
    // use.
    CBareCore() : TLevelCore(&GameStateRecord::coinpuzzleLevels) {}
};
QUENLITH_GENERATED_CLASS(CBareLayout, CBareCore, Anims::kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS);

// A bare core that counts its resets and carries whatever a press hits.
class CProbeCore : public CBareCore {
public:
    void Reset() override { ++resets; }
    // Picks up the frame itself wherever the press lands, so carrying can be tested without any
    // puzzle pieces.
    void OnPress(const Core::Vector2&, Core::Input::Key) override
    {
        ++presses;
        PickUp(FrameAnim());
    }
    void Drop(const Core::Vector2&) override { ++drops; }
    int resets = 0, presses = 0, drops = 0;
};
QUENLITH_GENERATED_CLASS(CProbeLayout, CProbeCore, Anims::kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS);

constexpr char kCharged[] = "Hint is fully charged";
constexpr char kComplete[] = "The level is complete";

class CoreBase : public MinigameTest {
protected:
    void SetUp() override
    {
        MinigameTest::SetUp();
        FillAllLevels(1);
    }
    // Can be called repeatedly in one test, as the table of stored times does. The old core has to
    // go before the new time is written, or its removal would overwrite that time.
    CMiniGameCoreBase& HostCoin(float storedSkip)
    {
        Unhost(); // its removal stores its own skip time
        Record("coinpuzzle").skipSeconds = storedSkip;
        return Host("coinpuzzle", [] { return THolder<CMiniGameCoreBase>(CBareLayout::Create()); });
    }
    // Does not unhost first, unlike HostCoin, so a test calls it once. The cast holds because the
    // factory creates a CProbeLayout, which is built on CProbeCore.
    CProbeCore& HostProbe(float storedSkip = 0)
    {
        Record("coinpuzzle").skipSeconds = storedSkip;
        auto& core = Host("coinpuzzle", [] { return THolder<CMiniGameCoreBase>(CProbeLayout::Create()); });
        return static_cast<CProbeCore&>(core);
    }
    // Past the entry: the frame has faded in.
    void Enter() { Wait(0.9f); }
};

struct ChargeCase {
    float stored;
    bool enabled;
    float barAlpha;
};

TEST_F(CoreBase, StoredSkipTimeSetsTheButtonAndTheBar)
{
    // The sign of the stored time is dropped: -20 reads as 20, with skip disabled and the bar
    // shown. Up to 0.1 s the button is already enabled and the bar hidden. The bar's alpha is 0 or
    // 1 and does not follow the time left.
    const ChargeCase cases[] = {{0, true, 0},   {-0.0f, true, 0}, {0.05f, true, 0}, {0.1f, true, 0},
                                {20, false, 1}, {-20, false, 1},  {40, false, 1}};
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.stored);
        CMiniGameCoreBase& core = HostCoin(c.stored);
        EXPECT_FLOAT_EQ(core.SkipSeconds(), std::fabs(c.stored));
        EXPECT_EQ(core.SkipButton()->IsEnabled(), c.enabled);
        EXPECT_FLOAT_EQ(core.SkipSpot()->GetAlpha(), c.barAlpha);
    }
}

TEST_F(CoreBase, TwentySecondsLeftDrawAHalfBarKeepingItsRightEdge)
{
    CMiniGameCoreBase& core = HostCoin(20);
    // Half of the full 98 is 49. The full bar, centred at -188, ends at -188 + 49 = -139; the half
    // bar, centred at -163.5, ends at -163.5 + 24.5 = -139 too. Changing the scale without the
    // position would move the right edge.
    EXPECT_FLOAT_EQ(core.SkipSpot()->GetScale().x, 49);
    EXPECT_FLOAT_EQ(core.SkipSpot()->GetScale().y, 34);
    EXPECT_FLOAT_EQ(core.SkipSpot()->GetPosition().x, -163.5f);
    EXPECT_FLOAT_EQ(core.SkipSpotOrigin().x, -188);
}

TEST_F(CoreBase, NothingStoredIsSilent)
{
    HostCoin(0);
    Wait(1);
    EXPECT_EQ(PlayCount(kCharged), 0);
}

TEST_F(CoreBase, AlmostChargedPlaysTheSoundOnceWhenItPassesZero)
{
    // At 0.05 s the button is enabled from the start, yet the sound waits until the time runs past
    // zero. The later wait shows that it does not repeat.
    CMiniGameCoreBase& core = HostCoin(0.05f);
    EXPECT_EQ(PlayCount(kCharged), 0);
    Wait(0.1f);
    EXPECT_EQ(PlayCount(kCharged), 1);
    EXPECT_LE(core.SkipSeconds(), 0);
    Wait(1);
    EXPECT_EQ(PlayCount(kCharged), 1);
}

TEST_F(CoreBase, ChargingEnablesSkipOnce)
{
    CMiniGameCoreBase& core = HostCoin(1);
    Wait(0.5f);
    EXPECT_FALSE(core.SkipButton()->IsEnabled());
    Wait(0.6f);
    EXPECT_TRUE(core.SkipButton()->IsEnabled());
    EXPECT_FLOAT_EQ(core.SkipSpot()->GetAlpha(), 0);
    Wait(1);
    EXPECT_EQ(PlayCount(kCharged), 1);
}

TEST_F(CoreBase, ReachingExactlyZeroChargesInThatFrame)
{
    CMiniGameCoreBase& core = HostCoin(0.5f);
    // Called directly because frame steps need not land on zero: 0.5 - 0.5 is exactly 0, so a
    // charge test of "below zero" would miss this frame.
    core.UpdateSkipCharge(0.5f);
    EXPECT_TRUE(core.SkipButton()->IsEnabled());
    EXPECT_EQ(PlayCount(kCharged), 1);
}

TEST_F(CoreBase, EntryFadesTheFrameInAfterHalfASecond)
{
    CMiniGameCoreBase& core = HostCoin(0);
    EXPECT_FLOAT_EQ(core.FrameAnim()->GetAlpha(), 0);
    Click(SkipButtonAt()); // no button reacts while the frame is faded out
    Wait(0.2f);
    EXPECT_FLOAT_EQ(core.FrameAnim()->GetAlpha(), 0);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(core.FrameAnim()->GetAlpha(), 1);
    // The click made during the fade is dropped, not kept until the buttons react.
    EXPECT_TRUE(Finishes().empty());
}

TEST_F(CoreBase, ButtonsActOnlyAboveNinetyFivePercent)
{
    CMiniGameCoreBase& core = HostCoin(0);
    // The entry fade has to be over first, or it would overwrite the alpha set by hand.
    Enter();
    // The limit itself is refused: 0.95 does nothing, 0.96 lets the click through.
    core.FrameAnim()->SetAlpha(0.95f);
    Click(SkipButtonAt());
    Click(ExitButtonAt());
    EXPECT_TRUE(Finishes().empty());
    core.FrameAnim()->SetAlpha(0.96f);
    Click(SkipButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

TEST_F(CoreBase, ExitFinishesWithZeroAfterSaving)
{
    CMiniGameCoreBase& core = HostCoin(30);
    Enter();
    Click(ExitButtonAt());
    ASSERT_EQ(Finishes(), std::vector<int>{0});
    // The saved time is the one seen at the moment of finishing. It started at 30 and lost about a
    // second during the entry, so a value below 30 shows that saving came before the finish.
    EXPECT_LT(SavedAtFinish()[0], 30);
    EXPECT_GT(SavedAtFinish()[0], 28);
    // Leaving sets the busy flag, and the further clicks on exit and skip add no second finish.
    EXPECT_TRUE(core.IsBusy());
    Click(ExitButtonAt());
    Click(SkipButtonAt());
    EXPECT_EQ(Finishes().size(), 1u);
}

TEST_F(CoreBase, SkipFinishesWithOneAndSolvesTheLevel)
{
    HostCoin(0);
    Enter();
    Click(SkipButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
    EXPECT_EQ(ProfileState().coinpuzzleLevels[0].solved, 1);
}

TEST_F(CoreBase, WinShowsOneBannerAndTheWinExitOnceFadedIn)
{
    CMiniGameCoreBase& core = HostCoin(12);
    Enter();
    core.Win();
    ASSERT_TRUE(core.HasWinBanner());
    EXPECT_EQ(core.WinBanner()->GetLayer(), 801 + 300);
    EXPECT_EQ(Core::ParentContainerOf(*core.WinBanner()).Get(), static_cast<Core::CContainer*>(&core));
    ASSERT_TRUE(Recorder().Last(ISpy::PlayerRemark));
    EXPECT_TRUE(Recorder().Last(ISpy::PlayerRemark)->data.Text.empty());
    // Winning clears the stored skip time, here 12 s, so the next puzzle hosted on this record
    // starts charged.
    EXPECT_FLOAT_EQ(Record("coinpuzzle").skipSeconds, 0);
    // A second win keeps the same banner but plays the sound again, hence two plays and one
    // banner. Holding the banner keeps its address from being reused, so the pointer comparison
    // means something.
    const auto banner = core.WinBanner();
    core.Win();
    EXPECT_EQ(core.WinBanner().Get(), banner.Get());
    int banners = 0;
    for (const auto& child : core.GetChildren())
        banners += dynamic_cast<Anims::CWinAnimation*>(child.Get()) ? 1 : 0;
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(PlayCount(kComplete), 2);

    Click(WinExitButtonAt()); // still fading in
    EXPECT_TRUE(Finishes().empty());
    Wait(0.9f);
    EXPECT_FLOAT_EQ(core.WinExitButton()->GetWorldAlpha(), 1);
    Click(WinExitButtonAt());
    // The second click must not report a second finish.
    Click(WinExitButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

TEST_F(CoreBase, ResetActsOnlyWhileNotBusy)
{
    CProbeCore& core = HostProbe();
    Enter();
    Click(ResetButtonAt());
    EXPECT_EQ(core.resets, 1);
    // Busy blocks reset but not exit, so the player can still leave.
    core.SetBusy(true);
    Click(ResetButtonAt());
    EXPECT_EQ(core.resets, 1);
    Click(ExitButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{0});
}

TEST_F(CoreBase, ASolvedLevelShowsTheFinishedFrameAndTakesOnlyWinExit)
{
    // Set before hosting, because the core decides at entry whether to show the finished frame.
    ProfileState().coinpuzzleLevels[0].solved = 1;
    CProbeCore& core = HostProbe();
    EXPECT_TRUE(core.IsBusy());
    for (const auto* button : {&core.SkipButton(), &core.ResetButton(), &core.ExitButton()}) {
        EXPECT_FALSE((*button)->IsEnabled());
        EXPECT_FLOAT_EQ((*button)->GetAlpha(), 0);
    }
    EXPECT_FLOAT_EQ(core.WinExitButton()->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(core.ExitSpot()->GetAlpha(), 0);
    EXPECT_EQ(PlayCount(kComplete), 1);
    Wait(1);
    Click(ResetButtonAt());
    EXPECT_EQ(core.resets, 0);
    Click(WinExitButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

TEST_F(CoreBase, RemovalStoresTheRemainingSkipTimeAndStopsTheWorker)
{
    CMiniGameCoreBase& core = HostCoin(10);
    // Keeps the core alive after it is unhosted, so its closed state can be read.
    THolder<CMiniGameCoreBase> kept(&core);
    Wait(1);
    Unhost();
    // 10 s stored less the 1 s waited; the tolerance covers whole frames.
    EXPECT_NEAR(Record("coinpuzzle").skipSeconds, 9, 0.05f);
    EXPECT_TRUE(kept->IsClosed());
    EXPECT_TRUE(kept->GetRunningActions().empty());
    EXPECT_FALSE(kept->FrameAnim());
    const float before = kept->SkipSeconds();
    // A closed core ignores ticks, so the charge stays where it was.
    kept->Tick(1);
    EXPECT_FLOAT_EQ(kept->SkipSeconds(), before);
}

TEST_F(CoreBase, ABadRecordIsReplacedByTheNewGameLevel)
{
    // Only the profile's list is emptied. The new-game list still has its one level, which is
    // copied over, and the core stays playable.
    ProfileState().coinpuzzleLevels.clear();
    ASSERT_EQ(NewGameState().coinpuzzleLevels.size(), 1u);
    CMiniGameCoreBase& core = HostCoin(0);
    EXPECT_FALSE(core.IsBusy());
    EXPECT_EQ(ProfileState().coinpuzzleLevels.size(), 1u);
}

TEST_F(CoreBase, NoUsableRecordLeavesTheFrameOnlyWithSkipAndExit)
{
    ClearAllLevels();
    // With both lists empty there is nothing to fall back on, so the core logs the level number
    // and stays busy. Reset is then ignored, while skip still finishes with 1.
    Record("coinpuzzle").level = 3;
    CProbeCore& core = HostProbe();
    EXPECT_TRUE(core.IsBusy());
    EXPECT_NE(engine->LogLines().back().find("level 3"), std::string::npos);
    Enter();
    Click(ResetButtonAt());
    EXPECT_EQ(core.resets, 0);
    Click(SkipButtonAt());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
}

TEST_F(CoreBase, APressWhileCarryingDropsAndPicksNothing)
{
    CProbeCore& core = HostProbe();
    Enter();
    // This press reaches OnPress, which picks up the frame; the lost release then drops it, giving
    // one press and one drop.
    Press(EmptySpaceAt());
    EXPECT_TRUE(core.IsCarrying());
    LostRelease();
    EXPECT_FALSE(core.IsCarrying());
    EXPECT_EQ(core.drops, 1);

    core.PickUp(core.FrameAnim()); // a release that never arrived
    // Since a piece is already carried, the press only drops it: drops goes to 2 and presses stays
    // at 1. The release after it finds nothing carried and changes neither.
    Press(EmptySpaceAt());
    EXPECT_EQ(core.drops, 2);
    EXPECT_EQ(core.presses, 1);
    Release(EmptySpaceAt());
    EXPECT_EQ(core.drops, 2);
}

} // namespace

namespace {

using namespace testsupport::minigame;

class HostSteps : public MinigameTest {
protected:
    void SetUp() override
    {
        MinigameTest::SetUp();
        FillAllLevels(1);
    }
};

TEST_F(HostSteps, AStepOnTheScenesWorkerHoldsTheCoreAndSkipsAClosedOne)
{
    CMiniGameCoreBase& core = Host("coinpuzzle");
    int calls = 0;
    // Two steps on the player's worker: this one calls after 0.2 s, the next at once. After 0.05 s
    // only the second has run.
    Player()
        .GetActions()
        .AddAction(Core::CWaitAction::Create(0.2f))
        ->AddFollowUp(CCoreCallAction::Create(Core::THolder<CMiniGameCoreBase>(&core),
                                              [&calls](CMiniGameCoreBase&) { ++calls; }));
    Player().GetActions().AddAction(
        CCoreCallAction::Create(Core::THolder<CMiniGameCoreBase>(&core), [&calls](CMiniGameCoreBase&) { ++calls; }));
    Wait(0.05f);
    EXPECT_EQ(calls, 1);
    Unhost(); // the pending step still holds the core, which is closed now
    // The wait has ended by now, about 0.35 s in, but the step sees a closed core and skips its
    // call, so the count stays at 1.
    Wait(0.3f);
    EXPECT_EQ(calls, 1);
}

} // namespace
