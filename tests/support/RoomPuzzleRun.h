#pragma once
// A puzzle opened from its object in a room, as a player opens it, and the trunk lock's winning move.
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "game/scene/MinigameStrategy.h"
#include "support/BoardLooks.h"
#include "support/ScreenRunTest.h"

#include <functional>

namespace blindplay {

class RoomPuzzleRun : public gamescreentest::ScreenRunTest {
public:
    // The top coin, leaning to the free place beside it, then the free place: the lock opens.
    void LiftTopCoin(Minigames::CMiniGameCoreBase& puzzle)
    {
        using Minigames::CTrunkLockPuzzleCore;
        const Core::Vector2 origin = puzzle.LocalToWorld({0, 0});
        const Core::Vector2 top = origin + CTrunkLockPuzzleCore::PlacePosition(0);
        const Core::Vector2 free = origin + CTrunkLockPuzzleCore::PlacePosition(9);
        const Core::Vector2 leaning = top + (free - top) * 0.3f;
        Pointer(leaning.x, leaning.y, 3);
        ClickAt(leaning);
        RunFrames(6);
        Pointer(free.x, free.y, 3);
        ClickAt(free);
    }

protected:
    // Continue on the puzzle shown; true once its host has let it go.
    bool PressContinue(const Core::THolder<ISpy::CMinigameStrategy>& host, Minigames::CMiniGameCoreBase& core)
    {
        if (!core.WinExitButton()) return false;
        ClickAt(testsupport::Middle(*core.WinExitButton()));
        const bool closed = RunUntil([&] { return !host->GetCore(); }, 120);
        RunFrames(20);
        return closed;
    }
    // Continue on a puzzle opened solved in its room takes its object away (`present`: the object's
    // flag in the profile), and the room keeps it so across a restart.
    void ContinueTakesTheObjectForGood(Core::THolder<Screens::CGameScreen>& room,
                                       Core::THolder<Minigames::CMiniGameCoreBase>& core,
                                       const std::function<int()>& present)
    {
        ASSERT_TRUE(PressContinue(Strategy<ISpy::CMinigameStrategy>(*room), *core)) << "Continue did not close it";
        EXPECT_EQ(present(), 0) << "Continue left the object in the room, to open solved again";
        core = nullptr;
        room = nullptr;
        RestartEngine();
        StartProgram();
        EXPECT_EQ(present(), 0) << "the object came back after a restart";
    }

    // The room after Play, past its dialogs; null when it did not show.
    Core::THolder<Screens::CGameScreen> EnterRoom()
    {
        const Core::THolder<Screens::CGameScreen> room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return {};
        return room;
    }

    // The host's puzzle, once it takes play (or once it shows, solved); null when none came.
    Core::THolder<Minigames::CMiniGameCoreBase> ShownPuzzle(const Core::THolder<ISpy::CMinigameStrategy>& host)
    {
        if (!host || !RunUntil([&] { return bool(host->GetCore()); }, 100)) return {};
        const auto core = host->GetCore();
        RunUntil(
            [&] {
                return (!core->IsBusy() || core->OpenedSolved()) && core->FrameAnim() &&
                       core->FrameAnim()->GetWorldAlpha() >= 1.0f;
            },
            400);
        RunFrames(10);
        return core;
    }
    Core::THolder<Minigames::CMiniGameCoreBase> ShownPuzzle(const Screens::CGameScreen& room)
    {
        return ShownPuzzle(Strategy<ISpy::CMinigameStrategy>(room));
    }

    // The professor's room on its first visit and the crate's tube lock opened from it as a player
    // opens it: the lock, null when it did not open; `room` null when the room did not show.
    Core::THolder<Minigames::CMiniGameCoreBase> OpenCratesTubeLock(Core::THolder<Screens::CGameScreen>& room)
    {
        StartSeasonedPlayer();
        Profile().location = "ProfessorsRoom";
        Profile().chapter = 0;
        Profile().showTutorials = 0;
        Profile().scenes["ProfessorsRoom_0"].stateChanged = 0;
        room = EnterRoom();
        if (!room) return {};
        ClickObject(*room, "it_crate");
        return ShownPuzzle(*room);
    }
};

} // namespace blindplay
