// A room's puzzle won, and the program closed while "Solved!" still shows, before Continue: at the
// next start the win still reaches the room. The puzzle comes back solved, as it was left, and its
// Continue takes the puzzle's object out of the room, as a Continue pressed before the close would.
#include "RoomPuzzleRun.h"
#include "core2/Container.h"
#include "game/minigames/RushHourCore.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/BoardLooks.h"

#include <gtest/gtest.h>

namespace {

using Core::Vector2;
using Minigames::CMiniGameCoreBase;

class PuzzleWonThenClosedRunTest;
using Win = void (PuzzleWonThenClosedRunTest::*)(CMiniGameCoreBase&);

struct WonCase {
    const char* name;
    const char* location;
    std::int32_t chapter;
    const char* scene;
    const char* object;
    Win win;
};

class PuzzleWonThenClosedRunTest : public blindplay::RoomPuzzleRun, public testing::WithParamInterface<WonCase> {
public:
    // The last tube's upper strip: the demo level's last move.
    void TurnLastTube(CMiniGameCoreBase& puzzle)
    {
        auto& core = dynamic_cast<Minigames::CTubePuzzleCore&>(puzzle);
        const auto& strips = core.TubeBoard()->GetUpperSides();
        const auto strip = strips.find(Minigames::CTubePuzzleCore::CellName(core.ColumnRows()[4], 4, "u"));
        ASSERT_NE(strip, strips.end()) << "no upper strip on the last tube";
        ClickAt(testsupport::Middle(*strip->second));
    }

    // The marked ship dragged one cell up, into the top row: it sails out.
    void SailShipOut(CMiniGameCoreBase& puzzle)
    {
        auto& core = dynamic_cast<Minigames::CRushHourCore&>(puzzle);
        const auto look = Core::DynamicCast<Core::CContainer>(core.Pieces().at(0)->look);
        ASSERT_TRUE(look);
        const Vector2 from = testsupport::Middle(*look->GetChildren().at(1)); // "ship" over its "shadow"
        const Vector2 to = from + Vector2{0, -70};
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 4; ++i) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / 4);
            Pointer(at.x, at.y, 1);
        }
        Pointer(to.x, to.y, 1, false, true);
    }

protected:
    const State::ObjectState& ObjectOfTheRoom()
    {
        return Profile().scenes[GetParam().scene].objects[GetParam().object];
    }
};

const WonCase kWins[] = {
    {"TubeLock", "ProfessorsRoom", 0, "ProfessorsRoom_0", "it_crate", &PuzzleWonThenClosedRunTest::TurnLastTube},
    {"TrunkLock", "ThirdClassCabin", 2, "ThirdClassCabin_2", "it_trunklock", &PuzzleWonThenClosedRunTest::LiftTopCoin},
    {"Ships", "WheelhouseBridge", 3, "WheelhouseBridge_3", "it_rushhour", &PuzzleWonThenClosedRunTest::SailShipOut},
};

TEST_P(PuzzleWonThenClosedRunTest, TheWinReachesTheRoomAtTheNextStart)
{
    StartSeasonedPlayer();
    Profile().location = GetParam().location;
    Profile().chapter = GetParam().chapter;
    // No tutorial and no opening event of the room stands between the player and the object.
    Profile().showTutorials = 0;
    Profile().scenes[GetParam().scene].stateChanged = 0;
    Core::THolder<Screens::CGameScreen> room = EnterRoom();
    ASSERT_TRUE(room);
    ClickObject(*room, GetParam().object);
    Core::THolder<CMiniGameCoreBase> core = ShownPuzzle(*room);
    ASSERT_TRUE(core) << "the puzzle did not open from its object";
    ASSERT_FALSE(core->OpenedSolved());
    (this->*GetParam().win)(*core);
    RunFrames(40);
    ASSERT_TRUE(core->IsSolved()) << "the puzzle is not won";
    ASSERT_TRUE(core->HasWinBanner()) << "no \"Solved!\"";
    ASSERT_FALSE(core->IsClosed()) << "the puzzle closed by itself";
    core = nullptr;
    room = nullptr;

    RestartEngine(); // the window closed before Continue: the profiles are saved as on any close
    StartProgram();
    room = EnterRoom();
    ASSERT_TRUE(room);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(host);
    // Back as it was left, solved, with Continue: Continue closes it.
    core = ShownPuzzle(*room);
    ASSERT_TRUE(core) << "the puzzle left showing did not come back";
    ASSERT_TRUE(core->IsSolved()) << "the puzzle came back unsolved";
    ASSERT_TRUE(core->WinExitButton());
    ClickAt(testsupport::Middle(*core->WinExitButton()));
    ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 120)) << "Continue did not close the puzzle";
    RunFrames(20);
    EXPECT_EQ(ObjectOfTheRoom().present, 0) << "the won puzzle's object stays in the room: its win was lost";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleWonThenClosedRunTest, testing::ValuesIn(kWins),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
