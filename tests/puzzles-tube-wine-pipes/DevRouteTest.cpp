// The developer route in the running program: "DevMinigame" opens a demo level headless, scripted
// clicks solve it, and the win-exit reports "devdone" and keeps the level solved.
#include "state/ProfileManager.h"
#include "game/minigames/PipeMiniGameCore.h"
#include "support/DevRouteTest.h"
#include <utility>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

class PuzzleDevRouteTest : public testsupport::DevRouteTest {
protected:
    static const GameStateRecord& Saved() { return CProfileManager::Instance().GetCurrentProfile().gameState; }

    // Waits out the entry (a remark leaves the frame to the host: it is shown here), clicks the
    // points, then the win-exit once it has faded in.
    struct Step {
        float x, y;
        int framesAfter;
    };
    void SolveAndLeave(CMiniGameCoreBase& core, const std::vector<Step>& clicks)
    {
        RunFrames(20);
        core.FrameAnim()->SetAlpha(1);
        for (const Step& step : clicks) {
            Click(step.x, step.y);
            RunFrames(step.framesAfter);
        }
        EXPECT_TRUE(core.IsSolved());
        EXPECT_TRUE(core.HasWinBanner());
        RunFrames(20);
        Click(kCentreX, kButtonY);
        for (int i = 0; i < 100 && !Logged("minigame finished: devdone"); ++i)
            RunFrames(1);
        EXPECT_TRUE(Logged("minigame finished: devdone"));
        // Leaving goes on to the first screen; the change ends before the program shuts down.
        for (int i = 0; i < 100 && DevScreen(); ++i)
            RunFrames(1);
        EXPECT_FALSE(DevScreen());
    }

    static constexpr float kCentreX = 512, kCentreY = 384, kButtonY = 384 - 342;
};

TEST_F(PuzzleDevRouteTest, OnePressOnTheLastTubesUpperStripSolvesTheTubeDemo)
{
    Core::THolder<CMiniGameCoreBase> core = StartPuzzle("tubepuzzle-devdone-0");
    ASSERT_TRUE(core);
    EXPECT_EQ(core->GameKey(), "tubepuzzle");
    // The board lies 254 left of the centre; tube 4's strips are centred 477 right of the board.
    SolveAndLeave(*core, {{kCentreX - 254 + 477, kCentreY - 178, 2}});
    ASSERT_GE(Saved().tubepuzzleLevels.size(), 1u);
    EXPECT_EQ(Saved().tubepuzzleLevels[0].solved, 1);
}

TEST_F(PuzzleDevRouteTest, SevenPoursSolveTheWineDemo)
{
    Core::THolder<CMiniGameCoreBase> core = StartPuzzle("dividewine-devdone-0");
    ASSERT_TRUE(core);
    const std::pair<float, float> bottles[] = {
        {kCentreX - 124, kCentreY + 7}, {kCentreX + 64, kCentreY + 82}, {kCentreX + 195, kCentreY + 82}};
    std::vector<Step> clicks;
    // Pours 0.6 s apart: a pour's 0.5 s of fades end before the next source is selected.
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}, {1, 2}, {0, 1}, {1, 2}, {2, 0}}) {
        clicks.push_back({bottles[from].first, bottles[from].second, 1});
        clicks.push_back({bottles[to].first, bottles[to].second, 12});
    }
    SolveAndLeave(*core, clicks);
    ASSERT_GE(Saved().dividewineLevels.size(), 1u);
    EXPECT_EQ(Saved().dividewineLevels[0].solved, 1);
}

TEST_F(PuzzleDevRouteTest, TheClickListSolvesThePipesDemo)
{
    Core::THolder<CMiniGameCoreBase> core = StartPuzzle("pipespuzzle-devdone-0");
    ASSERT_TRUE(core);
    auto& pipes = dynamic_cast<CPipeMiniGameCore&>(*core);
    ASSERT_EQ(pipes.Valves().size(), 17u);
    std::vector<Step> clicks;
    // The valves the demo's list names for level 0, each given its 0.5 s turn.
    for (std::size_t valve : {6u, 4u}) {
        const Core::Vector2 at = pipes.Valves()[valve]->GetPosition();
        clicks.push_back({kCentreX + at.x, kCentreY + at.y, 12});
    }
    SolveAndLeave(*core, clicks);
    ASSERT_GE(Saved().pipespuzzleLevels.size(), 1u);
    EXPECT_EQ(Saved().pipespuzzleLevels[0].solved, 1);
}

TEST_F(PuzzleDevRouteTest, LevelTwosFirstSteamBlowsMirrored)
{
    Core::THolder<CMiniGameCoreBase> core = StartPuzzle("pipespuzzle-devdone-2");
    ASSERT_TRUE(core);
    auto& pipes = dynamic_cast<CPipeMiniGameCore&>(*core);
    ASSERT_EQ(pipes.Valves().size(), 19u);
    // Both broken outlets carry water at the start: each steams from its anchor.
    ASSERT_EQ(pipes.SteamEmitters().size(), 2u);
    ASSERT_TRUE(pipes.SteamEmitters()[0]);
    ASSERT_TRUE(pipes.SteamEmitters()[1]);
    EXPECT_EQ(pipes.SteamEmitters()[0]->GetScale().x, -1);
    EXPECT_EQ(pipes.SteamEmitters()[0]->GetPosition().x, -190);
    EXPECT_EQ(pipes.SteamEmitters()[1]->GetScale().x, 1);
    EXPECT_EQ(pipes.SteamEmitters()[0]->GetState(), MP_Emitter::Running);
}

} // namespace
