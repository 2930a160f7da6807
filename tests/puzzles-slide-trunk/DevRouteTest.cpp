// Both puzzles in the running program through the developer route ("DevMinigame"), headless over
// the build's demo content: the start text brings the missing pieces, scripted clicks solve the
// demo level and the solve logs the completion event.
#include "app/DevAttributes.h"
#include "state/ProfileManager.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "support/DevRouteTest.h"
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;

const Vector2 kCentre{512, 384};

class DevRoute : public testsupport::DevRouteTest {
protected:
    // Opened as the program opens it, before its entry line has been read: the pieces still to come.
    Core::THolder<CMiniGameCoreBase> OpenPuzzle(const std::string& startText)
    {
        DevAttributes()["DevMinigame"] = startText;
        return RunToPuzzle();
    }
    void MoveTo(Vector2 at)
    {
        platform::FrameInput move;
        move.mouseX = at.x;
        move.mouseY = at.y;
        RunFrames(1, &move);
    }
    // The route goes on to the first screen once the puzzle has closed.
    void LeaveForTheFirstScreen()
    {
        for (int i = 0; i < 200 && DevScreen(); ++i)
            RunFrames(1);
        EXPECT_FALSE(DevScreen());
    }
};

TEST_F(DevRoute, TheSlidingTilesArriveAreSolvedAndTheNoteEndsThePuzzle)
{
    auto core = Core::DynamicCast<CSlidePuzzleCore>(OpenPuzzle("slidepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    EXPECT_EQ(core->Pieces()[0][0]->GetAlpha(), 0); // locked: three tiles missing
    RunFrames(60);
    ASSERT_FALSE(core->IsBusy());
    EXPECT_EQ(core->Pieces()[0][0]->GetAlpha(), 1);
    const std::pair<int, int> clicks[] = {{2, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 1},
                                          {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}};
    for (auto [c, r] : clicks) {
        // The demo board is centred so that cell (1, 1) lies on the screen's centre.
        Click(kCentre.x + (c - 1) * 152.0f, kCentre.y + (r - 1) * 152.0f);
        RunFrames(12);
    }
    ASSERT_TRUE(core->Note());
    EXPECT_TRUE(core->HasWinBanner());
    MoveTo(kCentre);
    RunFrames(2);
    EXPECT_TRUE(core->HandCursorShown());
    Click(kCentre.x, kCentre.y); // the note's words
    RunFrames(2);
    Click(kCentre.x, kCentre.y);
    for (int i = 0; i < 100 && !Logged("minigame finished: devdone"); ++i)
        RunFrames(1);
    EXPECT_TRUE(Logged("minigame finished: devdone"));
    LeaveForTheFirstScreen();
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().gameState.slidepuzzleLevels.at(0).mode, 0);
}

TEST_F(DevRoute, TheTrunkLocksCoinsArriveAndOneMoveWins)
{
    auto core = Core::DynamicCast<CTrunkLockPuzzleCore>(OpenPuzzle("trunklockpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    EXPECT_EQ(core->Coins().size(), 5u);
    RunFrames(60);
    ASSERT_FALSE(core->IsBusy());
    // The moves count once the entry line has gone and the frame is shown.
    for (int i = 0; i < 300 && core->FrameAnim() && core->FrameAnim()->GetWorldAlpha() < 1.0f; ++i)
        RunFrames(1);
    EXPECT_EQ(core->Coins().size(), 9u);
    std::ifstream file(std::string(QUENLITH_SOURCE_DIR "/tools/content/demo/trunklockpuzzle-level0-moves.txt"));
    std::string line;
    std::vector<std::int32_t> pairs;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        for (std::int32_t pair; row >> pair;)
            pairs.push_back(pair);
    }
    ASSERT_EQ(pairs.size(), 2u);
    for (std::int32_t pair : pairs) {
        const auto [a, b] = CTrunkLockPuzzleCore::Pair(pair);
        const Vector2 middle = (CTrunkLockPuzzleCore::PlacePosition(a) + CTrunkLockPuzzleCore::PlacePosition(b)) * 0.5f;
        const Vector2 at = kCentre + middle * (200.0f / std::hypot(middle.x, middle.y));
        MoveTo(at);
        Click(at.x, at.y);
        RunFrames(6);
    }
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    RunFrames(30);
    Click(512, 384 - 342); // the win exit, once it has faded in
    for (int i = 0; i < 100 && !Logged("minigame finished: devdone"); ++i)
        RunFrames(1);
    EXPECT_TRUE(Logged("minigame finished: devdone"));
    LeaveForTheFirstScreen();
}

} // namespace
