#pragma once
// A puzzle opened from its object in a room, as a player opens it, and the trunk lock's winning move.
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "support/ScreenRunTest.h"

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
