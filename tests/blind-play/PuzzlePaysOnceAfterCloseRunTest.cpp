// The trunk lock in the third-class cabin pays once across a close: closed while its Continue
// fades it out, it does not come back at the next start; opened again once solved (its object brought
// back) and left showing at a close, its Continue at the next start pays nothing more.
#include "RoomPuzzleRun.h"
#include "game/scene/SceneRecords.h"
#include "support/BoardLooks.h"

#include <gtest/gtest.h>

namespace {

using Minigames::CMiniGameCoreBase;

constexpr const char* kCabin = "ThirdClassCabin_2";
constexpr const char* kLock = "it_trunklock";
constexpr const char* kStart = "trunklockpuzzle-trunklock_open-0";

class PuzzlePaysOnceAfterCloseRunTest : public blindplay::RoomPuzzleRun {
protected:
    Core::THolder<Screens::CGameScreen> EnterCabin()
    {
        const Core::THolder<Screens::CGameScreen> cabin = EnterRoom();
        if (!cabin) return {};
        host = Strategy<ISpy::CMinigameStrategy>(*cabin);
        return cabin;
    }

    // The lock shown, once it takes play or shows solved; null when none came.
    Core::THolder<CMiniGameCoreBase> ShownLock() { return ShownPuzzle(host); }

    // The lock opened from the cabin by a new player and won: the top coin to the free place.
    Core::THolder<CMiniGameCoreBase> WinTheLock()
    {
        StartSeasonedPlayer();
        Profile().location = "ThirdClassCabin";
        Profile().chapter = 2;
        Profile().showTutorials = 0;
        const auto cabin = EnterCabin();
        if (!cabin) return {};
        ClickObject(*cabin, kLock);
        const auto core = ShownLock();
        if (!core) return {};
        LiftTopCoin(*core);
        RunFrames(40);
        return core;
    }

    void PressContinue(CMiniGameCoreBase& core) { ClickAt(testsupport::Middle(*core.WinExitButton())); }

    // The window closed and the game started again, into the cabin.
    Core::THolder<Screens::CGameScreen> Restart()
    {
        host = nullptr;
        RestartEngine();
        StartProgram();
        return EnterCabin();
    }

    const State::ObjectState& Lock() { return Profile().scenes[kCabin].objects[kLock]; }

    Core::THolder<ISpy::CMinigameStrategy> host;
};

TEST_F(PuzzlePaysOnceAfterCloseRunTest, ClosedAsItsContinueFadesItDoesNotComeBack)
{
    auto core = WinTheLock();
    ASSERT_TRUE(core && core->IsSolved()) << "the lock is not won";
    PressContinue(*core);
    RunFrames(3);
    ASSERT_TRUE(host->GetCore()) << "the lock is already gone: no fade to close in";
    core = nullptr;
    EXPECT_EQ(Lock().present, 0);

    ASSERT_TRUE(Restart());
    RunFrames(60);
    EXPECT_FALSE(host->GetCore()) << "the lock closed by its Continue came back";
    EXPECT_EQ(Lock().present, 0);
}

TEST_F(PuzzlePaysOnceAfterCloseRunTest, OpenedAgainSolvedAndLeftShowingItPaysNothingMore)
{
    auto core = WinTheLock();
    ASSERT_TRUE(core && core->IsSolved()) << "the lock is not won";
    PressContinue(*core);
    ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 120));
    core = nullptr;
    ASSERT_EQ(Lock().present, 0);
    // Brought back, as another script might, and opened again: solved, with only its Continue.
    const auto cabin = TopAs<Screens::CGameScreen>();
    ISpy::WriteObjectState(*cabin->GetPlayer()->GetSceneState(), kLock).present = 1;
    cabin->GetPlayer()->SendValue(ISpy::StartMinigame, ISpy::CScreenValueData(std::string(kStart)));
    core = ShownLock();
    ASSERT_TRUE(core && core->OpenedSolved());
    core = nullptr;

    ASSERT_TRUE(Restart());
    core = ShownLock();
    ASSERT_TRUE(core && core->OpenedSolved()) << "the lock left showing did not come back";
    PressContinue(*core);
    ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 120));
    RunFrames(20);
    EXPECT_EQ(Lock().present, 1) << "the solved lock paid again";
}

} // namespace
