// Every puzzle placed in a room, won on its own by its start text (the developer's route) and the
// program closed while "Solved!" shows, before Continue: met in its room it opens solved, and its
// Continue there ends it as a win in the room does (the object leaves, also across a restart).
#include "app/DevAttributes.h"
#include "game/screens/DevMinigameScreen.h"
#include "game/scene/SceneRecords.h"
#include "state/ProfileManager.h"
#include "state/Records.h"
#include "support/BoardLooks.h"
#include "support/RoomPuzzleRun.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <ostream>
#include <string>

using Minigames::CMiniGameCoreBase;

namespace {

struct RoomPuzzle {
    const char* name;
    const char* key;
    std::int32_t level;
    const char* location;
    std::int32_t chapter;
    const char* object;
};

// The hat is left out: in its room it is caught again, whatever was won on its own.
const RoomPuzzle kRoomPuzzles[] = {
    {"TubeLock", "tubepuzzle", 0, "ProfessorsRoom", 0, "it_crate"},
    {"PipesBoiler", "pipespuzzle", 0, "BoilerRoom", 1, "it_pipes"},
    {"PipesTurbine", "pipespuzzle", 1, "TurbineEngineRoom", 1, "it_pipes"},
    {"CoinRow", "coinpuzzle", 0, "ThirdClassGeneralRoom", 2, "it_coins"},
    {"Letters", "raletters", 0, "ThirdClassCabin", 2, "it_letters"},
    {"TrunkLock", "trunklockpuzzle", 0, "ThirdClassCabin", 2, "it_trunklock"},
    {"SlidingTiles", "slidepuzzle", 0, "FirstClassStaircase", 3, "it_slide"},
    {"RushHour", "rushhourpuzzle", 0, "WheelhouseBridge", 3, "it_rushhour"},
    {"MailRack", "mailsorting", 0, "MailRoom", 4, "it_sorting"},
    {"Counterfeit", "findthecounterfeit", 0, "MailRoom", 4, "it_counterfeit"},
    {"PianoLock", "pianolockpuzzle", 0, "FirstClassParlorSuite", 5, "it_pianolock"},
    {"Photo", "photopuzzle", 0, "FirstClassParlorSuite", 5, "it_photo"},
    {"FirstAid", "firstaidfitpuzzle", 0, "Steambaths", 5, "it_firstaid"},
    {"PipesSteambaths", "pipespuzzle", 2, "Steambaths", 5, "it_pipes"},
    {"Matches", "matchstickpuzzle", 0, "SmokeRoom", 6, "it_matches"},
    {"Wine", "dividewine", 0, "SmokeRoom", 6, "it_wine"},
    {"Radio", "cryptographicsequenser", 0, "WirelessRoom", 6, "it_radio"},
    {"DoorHandle", "doorhandle", 0, "WirelessRoom", 6, "it_doorhandle"},
};

void PrintTo(const RoomPuzzle& puzzle, std::ostream* out) { *out << puzzle.name; }

std::string StartText(const RoomPuzzle& puzzle)
{
    return std::string(puzzle.key) + "-devdone-" + std::to_string(puzzle.level);
}

std::string SceneName(const RoomPuzzle& puzzle)
{
    return std::string(puzzle.location) + "_" + std::to_string(puzzle.chapter);
}

// The level's record marked solved, as the winning move marks it; false when the profile has no
// such level.
bool MarkLevelSolved(State::GameStateRecord& state, const RoomPuzzle& puzzle)
{
    const std::string field = std::string(puzzle.key) + "Levels";
    bool marked = false;
    State::Fields(
        [&](const char* name, auto& levels) {
            if constexpr (requires { levels.at(0).solved; })
                if (field == name && static_cast<std::size_t>(puzzle.level) < levels.size()) {
                    levels[puzzle.level].solved = 1;
                    marked = true;
                }
        },
        state);
    return marked;
}

class PuzzleWonOnItsOwnClosedRunTest : public blindplay::RoomPuzzleRun, public testing::WithParamInterface<RoomPuzzle> {
protected:
    void TearDown() override
    {
        DevAttributes().erase("DevMinigame");
        RoomPuzzleRun::TearDown();
    }

    // The host of the start text's own screen, once its puzzle shows whole; null when none did.
    Core::THolder<ISpy::CMinigameStrategy> HostOnItsOwn()
    {
        Core::THolder<ISpy::CMinigameStrategy> shown;
        RunUntil(
            [&] {
                const auto screen = TopAs<Screens::CDevMinigameScreen>();
                if (!screen || !screen->GetPlayer()) return false;
                for (const auto& strategy : screen->GetPlayer()->GetStrategies())
                    if (const auto host = Core::DynamicCast<ISpy::CMinigameStrategy>(strategy)) shown = host;
                const auto core = shown ? shown->GetCore() : nullptr;
                return core && core->FrameAnim() && core->FrameAnim()->GetWorldAlpha() >= 1.0f;
            },
            600);
        return shown && shown->GetCore() ? shown : nullptr;
    }

    // The start text run as the first screen, its level won by the winning move, and the program
    // closed while "Solved!" shows (as a window closed from outside closes it); the start text kept
    // when the mark is forgotten, so that the next start brings the puzzle back.
    void WinOnItsOwnAndClose(bool forgetTheMark = false)
    {
        DevAttributes()["DevMinigame"] = StartText(GetParam());
        StartApplication();
        State::CProfileManager::Instance().CreateProfile(L"Player", false);
        State::CProfileManager::Instance().SelectProfile(L"Player", false);
        const auto host = HostOnItsOwn();
        ASSERT_TRUE(host) << StartText(GetParam()) << " did not open on its own";
        const Core::THolder<CMiniGameCoreBase> core = host->GetCore();
        ASSERT_FALSE(core->OpenedSolved());
        RunUntil([&] { return !core->IsBusy(); }, 600);
        ASSERT_TRUE(MarkLevelSolved(Profile().gameState, GetParam()));
        core->Win();
        ASSERT_TRUE(RunUntil([&] { return core->WinExitButton() && core->WinExitButton()->IsVisible(); }, 200))
            << "no Continue after the win";
        // A save written before the win was kept at once holds the level won but no mark of it.
        if (forgetTheMark)
            Profile().gameState.minigames.erase(std::string(GetParam().key) + "#" + std::to_string(GetParam().level) +
                                                "#aside");
        else
            DevAttributes().erase("DevMinigame");
        RestartEngine();
    }

    // The start text's puzzle, left showing won at the close, comes back solved; its Continue there
    // goes on to the title.
    void ContinueOnItsOwn()
    {
        StartApplication();
        const auto host = HostOnItsOwn();
        ASSERT_TRUE(host) << StartText(GetParam()) << " did not come back";
        const Core::THolder<CMiniGameCoreBase> core = host->GetCore();
        ASSERT_TRUE(core->OpenedSolved());
        ASSERT_TRUE(PressContinue(host, *core));
        ASSERT_TRUE(RunUntil([] { return bool(TopAs<Screens::CMainMenuScreen>()); }, 600));
        DevAttributes().erase("DevMinigame");
        RestartEngine();
    }

    const State::ObjectState& ObjectOfTheRoom()
    {
        return Profile().scenes[SceneName(GetParam())].objects[GetParam().object];
    }

    // Play into the puzzle's room and a click on its object: its puzzle once shown.
    Core::THolder<CMiniGameCoreBase> OpenInTheRoom(Core::THolder<Screens::CGameScreen>& room)
    {
        StartProgram();
        Profile().location = GetParam().location;
        Profile().chapter = GetParam().chapter;
        Profile().showTutorials = 0;
        Profile().pendingDialogId.clear();
        Profile().scenes[SceneName(GetParam())].stateChanged = 0;
        room = EnterRoom();
        if (!room) return {};
        ClickObject(*room, GetParam().object);
        return ShownPuzzle(*room);
    }

    void ContinueInTheRoomTakesTheObject()
    {
        Core::THolder<Screens::CGameScreen> room;
        Core::THolder<CMiniGameCoreBase> core = OpenInTheRoom(room);
        ASSERT_TRUE(core) << "the puzzle did not open from " << GetParam().object;
        ASSERT_TRUE(core->OpenedSolved()) << "the level won on its own opened unsolved";
        ContinueTakesTheObjectForGood(room, core, [&] { return int(ObjectOfTheRoom().present); });
    }
};

TEST_P(PuzzleWonOnItsOwnClosedRunTest, ItsContinueInTheRoomTakesTheObjectAway)
{
    ASSERT_NO_FATAL_FAILURE(WinOnItsOwnAndClose());
    ContinueInTheRoomTakesTheObject();
}

// Brought back on its own screen and ended there by its Continue, the win is kept for the room
// even from a save that had lost its mark.
TEST_P(PuzzleWonOnItsOwnClosedRunTest, ItsContinueOnItsOwnAfterTheCloseKeepsTheRoomsWin)
{
    ASSERT_NO_FATAL_FAILURE(WinOnItsOwnAndClose(true));
    ASSERT_NO_FATAL_FAILURE(ContinueOnItsOwn());
    ContinueInTheRoomTakesTheObject();
}

INSTANTIATE_TEST_SUITE_P(RoomPuzzles, PuzzleWonOnItsOwnClosedRunTest, testing::ValuesIn(kRoomPuzzles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
