// The common frame: its nine parts, their order, their first look, and a stepwise build.
#include "families/minigames/MinigamesAnim.h"
#include "anims/registry/TextureTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

using Core::THolder;

// Every test gets a headless 1024 by 768 engine with the texture resources set up before the first
// frame is made. Frames come from Make, which keeps a holder of its own so that TearDown can
// remove them even when a test stops early on an ASSERT.
class MinigameFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        scope =
            std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, std::string(QUENLITH_BINARY_DIR "/content"));
        Anims::InitTextureResources();
    }
    void TearDown() override
    {
        // The frames were made inside the engine scope, so they are removed and their holders
        // dropped while it still exists; scope.reset() has to stay last.
        for (auto& made : frames)
            made->Remove(false);
        frames.clear();
        scope.reset();
    }
    THolder<Anims::CMinigamesAnim> Make(bool stepwise)
    {
        frames.push_back(Anims::CMinigamesAnim::CreateChild(stepwise));
        return frames.back();
    }

    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
    std::vector<THolder<Anims::CMinigamesAnim>> frames;
};

struct PartRow {
    std::wstring name;
    float x, y, alpha;
    int layer;
};

// Rows stand in build order, so the index of a row is also its build step. Each spot lies 2 to the
// left of its button on the same height (-188 against -186, -2 against 0, 184 against 186) and two
// layers above it, 52 against 50. WinExitButton shares the place of ResetButton and starts at
// alpha 0.
const std::vector<PartRow> kBuildOrder = {
    {L"SkipButton", -186, -342, 1, 50}, {L"ExitButton", 186, -342, 1, 50},   {L"ResetButton", 0, -342, 1, 50},
    {L"Minigame", 0, 0, 1, 0},          {L"minigamespanel", 0, -347, 1, 49}, {L"WinExitButton", 0, -342, 0, 50},
    {L"SkipSpot", -188, -342, 1, 52},   {L"ResetSpot", -2, -342, 0, 52},     {L"ExitSpot", 184, -342, 0, 52},
};

TEST_F(MinigameFrame, BuildsNineChildrenInOrderWithTheirFirstLook)
{
    auto frame = Make(false);
    EXPECT_EQ(frame->GetAssetName(), L"MinigamesAnim");
    const auto& children = frame->GetChildren();
    // Must be an ASSERT: the loop below indexes kBuildOrder once per child and has no bounds check
    // of its own.
    ASSERT_EQ(children.size(), kBuildOrder.size());
    std::size_t i = 0;
    for (const auto& child : children) {
        const PartRow& row = kBuildOrder[i++];
        SCOPED_TRACE(std::string(row.name.begin(), row.name.end()));
        EXPECT_EQ(child->GetName(), row.name);
        EXPECT_FLOAT_EQ(child->GetPosition().x, row.x);
        EXPECT_FLOAT_EQ(child->GetPosition().y, row.y);
        EXPECT_FLOAT_EQ(child->GetAlpha(), row.alpha);
        EXPECT_EQ(child->GetLayer(), row.layer);
    }
    THolder<Core::CComponent> spot;
    frame->GetSkipSpot(spot);
    EXPECT_FLOAT_EQ(spot->GetScale().x, 98);
    EXPECT_FLOAT_EQ(spot->GetScale().y, 34);
}

TEST_F(MinigameFrame, AccessorsAnswerInTheirOwnOrder)
{
    auto frame = Make(false);
    CMiniGameCoreAnim& anim = *frame;
    CMiniGameCoreAnim::ControlHolder control;
    CMiniGameCoreAnim::PartHolder part;
    // A braced list is evaluated from left to right, so the calls can share the two holders: each
    // name is copied into its string before the next accessor refills the holder.
    std::vector<std::wstring> names = {
        anim.GetSkipButton(control)->GetName(),  anim.GetExitButton(control)->GetName(),
        anim.GetResetButton(control)->GetName(), anim.GetWinExitButton(control)->GetName(),
        anim.GetSkipSpot(part)->GetName(),       anim.GetResetSpot(part)->GetName(),
        anim.GetExitSpot(part)->GetName(),       anim.GetMinigamesPanel(part)->GetName(),
        anim.GetMinigame(part)->GetName(),
    };
    EXPECT_EQ(names,
              (std::vector<std::wstring>{L"SkipButton", L"ExitButton", L"ResetButton", L"WinExitButton", L"SkipSpot",
                                         L"ResetSpot", L"ExitSpot", L"minigamespanel", L"Minigame"}));
    // The four buttons are the frame's child controls.
    EXPECT_EQ(frame->GetControls().size(), 4u);
}

TEST_F(MinigameFrame, StepwiseStepFourMakesOnlyThePanel)
{
    auto frame = Make(true);
    EXPECT_EQ(frame->GetBuildStepCount(), 9);
    // Steps count from 0, so step 4 is the fifth row of kBuildOrder, the panel.
    frame->SetCurrentBuildStep(4);
    frame->Build(true);
    ASSERT_EQ(frame->GetChildCount(), 1);
    EXPECT_EQ(frame->GetChildren().front()->GetName(), L"minigamespanel");
    CMiniGameCoreAnim::ControlHolder button;
    // The skip button belongs to step 0, which has not run, so its accessor has nothing to give.
    EXPECT_FALSE(frame->GetSkipButton(button));
    // The queue is shared by the whole process; running it empty here keeps the remaining build
    // work of this frame from reaching TearDown or the next test.
    while (!::WarmUpQueue::Instance().IsEmpty())
        ::WarmUpQueue::Instance().ProcessOne();
}

} // namespace
