// A start text whose level the game data does not hold opens nothing: from the developer route it
// is logged and the title screen follows, from a room it is logged and the room plays on, in place
// of a board with nothing laid out on it. The puzzle's last level still opens.
#include "app/DevAttributes.h"
#include "game/scene/MinigameStrategy.h"
#include "game/screens/GameScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "state/ProfileManager.h"
#include "support/DevRouteTest.h"
#include "support/ProfessorsRoomRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Every puzzle with the last level the demo's game data holds for it (the hat throw has its one game).
struct PuzzleLevels {
    const char* key;
    int last;
};

constexpr PuzzleLevels kPuzzles[] = {
    {"coinpuzzle", 1},         {"cryptographicsequenser", 0},
    {"dividewine", 1},         {"doorhandle", 1},
    {"findthecounterfeit", 0}, {"firstaidfitpuzzle", 1},
    {"hatfishing", 0},         {"mailsorting", 1},
    {"matchstickpuzzle", 1},   {"photopuzzle", 2},
    {"pianolockpuzzle", 1},    {"pipespuzzle", 2},
    {"raletters", 1},          {"rushhourpuzzle", 1},
    {"slidepuzzle", 1},        {"trunklockpuzzle", 1},
    {"tubepuzzle", 1},
};

std::string StartText(const PuzzleLevels& p, int level)
{
    return std::string(p.key) + "-devdone-" + std::to_string(level);
}

class LevelPastTheLastRefusedRunTest : public testsupport::DevRouteTest,
                                       public testing::WithParamInterface<PuzzleLevels> {};

TEST_P(LevelPastTheLastRefusedRunTest, TheLastLevelOpens)
{
    const std::string text = StartText(GetParam(), GetParam().last);
    const auto core = StartPuzzle(text);
    ASSERT_TRUE(core) << text << " opened nothing";
    RunFrames(10);
    EXPECT_FALSE(Logged("has no usable record")) << text << " opened without its level";
    EXPECT_FALSE(Logged("no puzzle starts from")) << text;
}

TEST_P(LevelPastTheLastRefusedRunTest, TheNextLevelIsLoggedAndTheTitleComes)
{
    const std::string text = StartText(GetParam(), GetParam().last + 1);
    DevAttributes()["DevMinigame"] = text;
    StartApplication();
    EXPECT_TRUE(RunUntil([] { return bool(TopAs<Screens::CMainMenuScreen>()); }, 200))
        << text << ": the title screen did not come";
    EXPECT_TRUE(Logged("no puzzle starts from \"" + text + "\"")) << text;
    EXPECT_FALSE(Logged("has no usable record")) << text << " opened a puzzle without its level";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, LevelPastTheLastRefusedRunTest, testing::ValuesIn(kPuzzles),
                         [](const testing::TestParamInfo<PuzzleLevels>& info) { return std::string(info.param.key); });

} // namespace

// A room that asks for a level the game data lacks gets no puzzle: a line in the log, and the room
// plays on with nothing recorded as open.
namespace {

class RoomLevelPastTheLastRunTest : public gamescreentest::ProfessorsRoomRun {
protected:
    bool Logged(const std::string& line) const
    {
        const auto& lines = engine->LogLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(line) != std::string::npos; });
    }
};

TEST_F(RoomLevelPastTheLastRunTest, NoBoardOpensAndTheRoomPlaysOn)
{
    const auto room = EnterProfessorsRoom(Tutorials::Off);
    ASSERT_TRUE(room);
    Settle();
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(host);
    room->GetPlayer()->SendValue(ISpy::StartMinigame, ISpy::CScreenValueData(std::string("doorhandle-roomdone-2")));
    RunFrames(30);
    EXPECT_FALSE(host->GetCore()) << "a board opened for a level the data lacks";
    EXPECT_TRUE(Logged("doorhandle: no level 2")) << "the refusal left no line in the log";
    EXPECT_EQ(State::CProfileManager::Instance().GetCurrentProfile().gameState.minigameOpen, 0)
        << "a puzzle that never opened is recorded as open";
    // The room's own puzzle at a level it has still opens.
    room->GetPlayer()->SendValue(ISpy::StartMinigame, ISpy::CScreenValueData(std::string("doorhandle-roomdone-1")));
    RunFrames(30);
    EXPECT_TRUE(host->GetCore());
}

} // namespace
