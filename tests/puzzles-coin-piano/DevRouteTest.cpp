// The coin puzzle and the piano lock played to their win in the running program, headless, over the
// demo content: "devattributes.xml" names the puzzle for the developer route.
#include "app/DevAttributes.h"
#include "state/ProfileManager.h"
#include "core2/GameSound.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/PianoLockCore.h"
#include "platform/FakeSoundLayer.h"
#include "support/DevRouteTest.h"
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;

const Vector2 kCentre{512, 384};

class DevRouteTest : public testsupport::DevRouteTest {
protected:
    // Names the puzzle in the developer attributes file, reads it as start-up does and runs until
    // the puzzle's core exists and has faded in; the sounds go to the recording layer.
    Core::THolder<CMiniGameCoreBase> Start(const std::string& startText)
    {
        WriteDevAttributes(startText);
        EXPECT_EQ(DevAttributes()["DevMinigame"], startText);
        Core::THolder<CMiniGameCoreBase> core = RunToPuzzle([this] {
            auto layer = std::make_unique<platform::CFakeSoundLayer>();
            sound = layer.get();
            Core::GetGameSound().Restart(std::move(layer));
        });
        if (core) RunFrames(40); // the fade-in
        return core;
    }

    void Step(Vector2 at, bool press = false, bool release = false)
    {
        platform::FrameInput input;
        input.mouseX = at.x;
        input.mouseY = at.y;
        if (press) input.pressed.push_back(1);
        if (release) input.released.push_back(1);
        RunFrames(1, &input);
    }

    // Clicks the win-exit button until the finish is logged.
    bool LeaveByWinExit()
    {
        for (int i = 0; i < 40 && Count("minigame finished: devdone") == 0; ++i) {
            Step({kCentre.x, kCentre.y - 342}, true);
            Step({kCentre.x, kCentre.y - 342}, false, true);
            RunFrames(4);
        }
        return Count("minigame finished: devdone") == 1;
    }

    // How often a sound whose file name holds the part has played (it plays only when the demo
    // content holds its file).
    int Heard(const std::string& part) const
    {
        int count = 0;
        for (const auto& [channel, played] : sound->Channels())
            count += sound->Samples().at(static_cast<std::size_t>(played.sample - 1)).find(part) != std::string::npos;
        return count;
    }

    static std::vector<std::pair<int, int>> CoinMoveList()
    {
        std::ifstream file(std::string(QUENLITH_SOURCE_DIR "/tools/content/demo/coinpuzzle-level0-moves.txt"));
        std::vector<std::pair<int, int>> moves;
        for (std::string line; std::getline(file, line);) {
            std::istringstream words(line);
            int from = 0, to = 0;
            if (!line.empty() && line[0] != '#' && words >> from >> to) moves.emplace_back(from, to);
        }
        return moves;
    }

    platform::CFakeSoundLayer* sound = nullptr;
};

TEST_F(DevRouteTest, TheCoinPuzzlesMoveListWinsLevel0)
{
    auto core = Core::DynamicCast<CCoinPuzzleCore>(Start("coinpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    ASSERT_EQ(core->Coins().size(), 6u);
    const auto moves = CoinMoveList();
    ASSERT_EQ(moves.size(), 4u);
    auto pairAt = [&](int k) {
        const auto slot = static_cast<std::size_t>(k);
        return kCentre + (core->SlotPositions()[slot] + core->SlotPositions()[slot + 1]) * 0.5f;
    };
    for (const auto& [from, to] : moves) {
        EXPECT_FALSE(core->IsSolved());
        Step(pairAt(from));
        Step(pairAt(from), true);
        ASSERT_TRUE(core->IsCarrying()) << from;
        for (int i = 1; i <= 8; ++i)
            Step(pairAt(from) + (pairAt(to) - pairAt(from)) * (i / 8.0f));
        RunFrames(50); // the pair turns towards the slots under the pointer
        Step(pairAt(to), false, true);
        RunFrames(6);
        EXPECT_NE(core->SlotContents()[static_cast<std::size_t>(to)], CCoinPuzzleCore::kEmpty) << to;
    }
    EXPECT_EQ(core->Moves(), 4);
    EXPECT_EQ(Heard("coin_move_2"), 4);
    EXPECT_EQ(Heard("Coin_move.ogg"), 4);
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    EXPECT_TRUE(LeaveByWinExit());
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().gameState.coinpuzzleLevels.at(0).solved, 1);
}

TEST_F(DevRouteTest, OneLeftRingTurnOpensThePianoLocksLevel0)
{
    auto core = Core::DynamicCast<CPianoLockCore>(Start("pianolockpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    ASSERT_EQ(core->LeftPoints().size(), 12u);
    EXPECT_FALSE(core->IsOpen());
    const Vector2 key = kCentre + core->LeftRing()->GetPosition() + CPianoLockCore::RestPoint(CPianoLockCore::kLeft, 0);
    Step(key);
    EXPECT_TRUE(core->HoverFlags()[0]);
    Step(key, true);
    EXPECT_TRUE(core->IsBusy());
    RunFrames(1); // held for 0.1 s
    Step(key, false, true);
    RunFrames(6); // 0.4 s after the press
    EXPECT_FALSE(core->IsSolved());
    EXPECT_EQ(Heard("piano_unlock"), 0);
    RunFrames(5); // the turn has ended 0.5 s after the press
    EXPECT_EQ(Heard("piano_tik.ogg"), 1);
    EXPECT_EQ(Heard("piano_unlock"), 1);

    EXPECT_TRUE(core->IsOpen());
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().gameState.pianolockpuzzleLevels.at(0).solved, 1);
    EXPECT_EQ(core->LastRing(), CPianoLockCore::kLeft);
    EXPECT_TRUE(LeaveByWinExit());
}

} // namespace
