// The 17 puzzle layouts: created by key through MinigamesList, each its core with the frame.
#include "families/minigames/PuzzleLayouts.h"
#include "anims/registry/Folders.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/minigame/MinigameHarness.h"
#include <gtest/gtest.h>
#include <algorithm>

using namespace Minigames;

namespace {

using namespace testsupport::minigame;

class PuzzleLayouts : public MinigameTest {
protected:
    void SetUp() override
    {
        MinigameTest::SetUp();
        FillAllLevels(1);
    }
};

TEST_F(PuzzleLayouts, EveryKeyCreatesItsLayoutWithTheFrameAt800)
{
    for (const std::string& key : kMinigameKeys) {
        SCOPED_TRACE(key);
        CMiniGameCoreBase& core = Host(key);
        EXPECT_EQ(core.GetAssetName(), std::wstring(key.begin(), key.end()));
        EXPECT_EQ(core.GameKey(), key);
        Core::THolder<CMiniGameCoreAnim> frame;
        ASSERT_TRUE(core.GetFrame(frame));
        EXPECT_EQ(frame->GetName(), L"MinigamesAnim");
        EXPECT_EQ(frame->GetLayer(), 800);
        EXPECT_EQ(frame.Get(), core.FrameAnim().Get());
        EXPECT_EQ(core.BaseLayer(), 801);
        // The letters deal their tiles and the matchstick board waits a moment before taking input.
        EXPECT_EQ(core.IsBusy(), key == "raletters" || key == "matchstickpuzzle");
    }
    auto keys = Anims::MinigamesList::GetRegisteredKeys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, kMinigameKeys);
}

TEST_F(PuzzleLayouts, AnUnknownKeyMakesNothing)
{
    EXPECT_FALSE(Anims::MinigamesList::TryCreate<Minigames::CMiniGameCoreBase>(std::string("nosuchpuzzle")));
}

TEST_F(PuzzleLayouts, CoinPuzzleHoldsTheFrameAloneAndAnEmptyMap)
{
    ClearAllLevels(); // without a usable level the coin puzzle builds no board
    CMiniGameCoreBase& core = Host("coinpuzzle");
    ASSERT_EQ(core.GetChildCount(), 1u);
    EXPECT_EQ(core.GetChildren().front()->GetName(), L"MinigamesAnim");
    EXPECT_TRUE(core.GetChildMap().empty());
    EXPECT_FALSE(core.FindNamedChild("WineGame"));
    EXPECT_NE(engine->LogLines().back().find("no child named WineGame"), std::string::npos);
}

} // namespace

namespace {

using namespace testsupport::minigame;

class StepwiseLayout : public MinigameTest {};

// Layouts are built whole in the game; a parent that builds one stepwise gets the same core once
// the warm-up queue has built its tree.
TEST_F(StepwiseLayout, InitialisesOnceItsTreeIsBuilt)
{
    FillAllLevels(1);
    ProfileState().lastMinigame = "coinpuzzle";
    auto core = Anims::Ccoinpuzzle::CreateChild(true);
    EXPECT_FALSE(core->FrameAnim());
    while (!::WarmUpQueue::Instance().IsEmpty())
        ::WarmUpQueue::Instance().ProcessOne();
    ASSERT_TRUE(core->FrameAnim());
    EXPECT_TRUE(core->SkipButton());
    EXPECT_FLOAT_EQ(core->FrameAnim()->GetAlpha(), 0);
    EXPECT_EQ(core->BaseLayer(), 801);
    core->Remove(false);
}

} // namespace
