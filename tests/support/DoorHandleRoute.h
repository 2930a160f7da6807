#pragma once
// The door handle as the player meets it with the screwdriver in hand: where its loose screws and
// its holes stand on the screen, and the developer's route that opens it with the tool held.
#include "app/DevAttributes.h"
#include "game/minigames/DoorHandleCore.h"
#include "support/BoardLooks.h"
#include "support/DevRouteTest.h"
#include "support/RemarkRunTest.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"

#include <functional>

namespace blindplay {

// Where loose screw i is drawn (its picture's middle).
inline Core::Vector2 LooseScrewAt(Minigames::CDoorHandleCore& core, std::size_t i)
{
    Minigames::CHandleScrew::Part loose;
    core.Screws()[i]->GetScrew0(loose);
    return testsupport::Middle(*loose);
}

// Where hole j is drawn, the board on the screen's centre.
inline Core::Vector2 HoleAt(Minigames::CDoorHandleCore& core, std::size_t j)
{
    return testsupport::kScreenCentre + core.Board()->GetEmptyPlaces()[j]->GetPosition();
}

// The door handle opened directly with the screwdriver in hand, its entry and scatter run out.
class DoorHandleDevRouteTest : public testsupport::DevRouteTest {
protected:
    void Open(const std::function<void()>& prepare = {})
    {
        DevAttributes()["DevHeldItem"] = "screwdriver";
        core = Core::DynamicCast<Minigames::CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0", prepare));
        ASSERT_TRUE(core);
        // A level opened solved stays busy under its "Well done".
        ASSERT_TRUE(
            RunUntil([&] { return (!core->IsBusy() || core->OpenedSolved()) && !core->ScatterPending(); }, 400));
    }
    Core::Vector2 LooseAt(std::size_t i) { return LooseScrewAt(*core, i); }
    Core::Vector2 Hole(std::size_t j) { return HoleAt(*core, j); }

    Core::THolder<Minigames::CDoorHandleCore> core;
};

// The screwdriver in a room's inventory row, taken up as a player takes it.
class ScrewdriverFromRowRun : public RemarkRunTest {
protected:
    // The row raised under the pointer and the screwdriver clicked, then the pointer back in the
    // room for `framesDown` frames; a fatal failure when the row holds no screwdriver.
    void TakeScrewdriver(const Screens::CGameScreen& room, int framesDown)
    {
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(room);
        ASSERT_TRUE(inventory && inventory->GetController());
        const auto driver = inventory->GetController()->FindItem("screwdriver");
        ASSERT_TRUE(driver);
        Pointer(512, 740, 30); // the row rolls up under the pointer
        ClickAt(driver->LocalToWorld({0, 0}));
        Pointer(512, 384, framesDown); // and down again
    }
};

// The professor's room with the handle's first visit open (its screws loose) and the screwdriver
// clicked up from the inventory row, as a player comes to it.
class DoorHandleInRoomRun : public ScrewdriverFromRowRun {
protected:
    // With `readEntryLine`, the handle's entry line is read out before the tool is taken.
    void Open(bool readEntryLine = false)
    {
        ASSERT_NO_FATAL_FAILURE(OpenEmptyHanded(readEntryLine));
        ASSERT_NO_FATAL_FAILURE(TakeScrewdriver(*room, 30));
        ASSERT_EQ(room->GetPlayer()->GetHeldItem(), "screwdriver");
    }
    // The handle opened, the screwdriver still in the row.
    void OpenEmptyHanded(bool readEntryLine)
    {
        StartSeasonedPlayer();
        State::SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
        roomState.stateChanged = 0;
        roomState.stateName.clear();
        Profile().inventory["screwdriver"].count = 1;
        Profile().gameState.doorhandleLevels.clear();
        room = PressPlay();
        ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
        core = StartPuzzle<Minigames::CDoorHandleCore>(*room, "doorhandle-rowdone-0");
        ASSERT_TRUE(core);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy() && !core->ScatterPending(); }, 400));
        if (readEntryLine) {
            room->GetPlayer()->Remark("");
            RunFrames(30);
        }
    }
    Core::Vector2 LooseAt(std::size_t i) { return LooseScrewAt(*core, i); }
    Core::Vector2 Hole(std::size_t j) { return HoleAt(*core, j); }

    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<Minigames::CDoorHandleCore> core;
};

} // namespace blindplay
