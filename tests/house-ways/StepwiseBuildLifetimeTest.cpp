// A tree built stepwise through the warm-up queue and taken apart before its build is done is built
// no further: no piece built after its Remove counts it as parent again, so nothing of it outlives
// the last holder (the title's never-shown copy that the loading screen makes is such a tree).
#include "core2/Container.h"
#include "core2/UI/WarmUpQueue.h"
#include "game/screens/MainMenuScreen.h"
#include "support/HeadlessEngineScope.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::THolder;

// One named leaf per step, queued as a generated class queues itself.
class Pieces : public Core::CContainer {
public:
    Pieces(int count, std::vector<THolder<Core::CContainer>>* leaves) : m_leaves(leaves)
    {
        SetBuildStepCount(count);
        WarmUpQueue::Instance().Enqueue(THolder<Core::CContainer>(this));
    }
    void Build(bool stepwise) override
    {
        if (!stepwise || GetCurrentBuildStep() < 0) return;
        THolder<Core::CContainer> leaf = Core::CContainer::Create();
        leaf->SetName(std::to_wstring(GetCurrentBuildStep()));
        m_leaves->push_back(leaf);
        AddChild(THolder<Core::CComponent>(leaf));
    }

private:
    std::vector<THolder<Core::CContainer>>* m_leaves;
};

struct BuiltListener {
    std::vector<Core::CComponent*> built;
    void On(THolder<Core::CComponent> component) { built.push_back(component.Get()); }
};

// The queue draws a finished tree once on the engine; what a test leaves queued goes at its end.
class StepwiseBuildLifetime : public ::testing::Test {
protected:
    void TearDown() override
    {
        WarmUpQueue::Instance().GetBuiltEvent().Clear();
        WarmUpQueue::Instance().Release();
    }
    testsupport::HeadlessEngineScope m_engine;
};

// Frames of the queue until nothing is left to build; at least one, as a frame after a Remove.
void Drain(WarmUpQueue& queue)
{
    for (int step = 0; step < 10000; ++step) {
        queue.ProcessOne();
        if (queue.IsEmpty()) break;
    }
}

// Removed after some of its four pieces: the queue builds none after, nor announces it as built,
// and only the test's holders count the tree and its pieces.
TEST_F(StepwiseBuildLifetime, ATreeRemovedMidBuildIsBuiltNoFurther)
{
    WarmUpQueue& queue = WarmUpQueue::Instance();
    ASSERT_TRUE(queue.IsEmpty());
    for (const int steps : {0, 1, 3}) {
        std::vector<THolder<Core::CContainer>> leaves;
        THolder<Pieces> tree(new Pieces(4, &leaves));
        BuiltListener listener;
        queue.GetBuiltEvent() += Core::MakeDelegate(&listener, &BuiltListener::On);
        for (int step = 0; step < steps; ++step)
            queue.ProcessOne();
        ASSERT_EQ(leaves.size(), static_cast<std::size_t>(steps)) << steps;

        tree->Remove(false);
        EXPECT_EQ(queue.RemainingSteps(), 0) << steps;
        EXPECT_TRUE(queue.IsEmpty()) << steps;
        Drain(queue);
        queue.GetBuiltEvent().Clear();

        EXPECT_EQ(leaves.size(), static_cast<std::size_t>(steps)) << steps << ": a piece was built after the Remove";
        EXPECT_EQ(tree->GetChildCount(), 0u) << steps;
        EXPECT_TRUE(listener.built.empty()) << steps << ": a tree taken apart was announced as built";
        EXPECT_EQ(queue.GetQueuedCount(), 0u) << steps;
        EXPECT_EQ(tree->GetRefCount(), 1) << steps << ": the tree is still held after its Remove";
        for (const auto& leaf : leaves)
            EXPECT_EQ(leaf->GetRefCount(), 1)
                << steps << ": piece " << std::string(leaf->GetName().begin(), leaf->GetName().end());
    }
}

// A tree whose every piece was built still waits for its warm-up and is announced, removed or not:
// only a build still to do is dropped.
TEST_F(StepwiseBuildLifetime, ATreeRemovedOnceBuiltIsStillAnnounced)
{
    WarmUpQueue& queue = WarmUpQueue::Instance();
    std::vector<THolder<Core::CContainer>> leaves;
    THolder<Pieces> tree(new Pieces(2, &leaves));
    BuiltListener listener;
    queue.GetBuiltEvent() += Core::MakeDelegate(&listener, &BuiltListener::On);
    queue.ProcessOne();
    queue.ProcessOne();
    ASSERT_TRUE(tree->IsBuildReady());
    tree->Remove(false);
    EXPECT_FALSE(queue.IsEmpty());
    Drain(queue);
    queue.GetBuiltEvent().Clear();
    EXPECT_EQ(listener.built, (std::vector<Core::CComponent*>{tree.Get()}));
    EXPECT_EQ(tree->GetRefCount(), 1);
}

class TitleCopyLifetimeTest : public gamescreentest::ScreenRunTest {};

// The title's copy made as the loading screen makes it, dropped after 0, a few or all of its steps
// and the queue run out: its parts (its smoke and waves among them) no longer hold it, and it holds
// no child.
TEST_F(TitleCopyLifetimeTest, TheLoadingCopyGoesWithItsLastHolderBuiltOrNot)
{
    StartProgram();
    WarmUpQueue& queue = WarmUpQueue::Instance();
    ASSERT_TRUE(queue.IsEmpty());
    for (const int built : {0, 5, 40, 100000}) {
        THolder<Screens::CMainMenuScreen> copy = Screens::CMainMenuScreen::CreateStepwise();
        ASSERT_TRUE(copy);
        for (int step = 0; step < built && !queue.IsEmpty(); ++step)
            queue.ProcessOne();
        copy->Remove(false);
        Drain(queue);
        ASSERT_TRUE(queue.IsEmpty()) << built;
        std::vector<THolder<Core::CComponent>> parts;
        for (const wchar_t* name : {L"Smoke_1", L"korvane_waves_v", L"ButtonPlay", L"Label", L"IceBergs"})
            if (THolder<Core::CComponent> part = copy->GetRole<Core::CComponent>(name)) parts.push_back(part);
        EXPECT_EQ(copy->GetChildCount(), 0u) << built;
        for (const auto& part : parts)
            EXPECT_FALSE(Core::ParentContainerOf(*part)) << built << ": a part still counts the copy as parent";
        parts.clear();
        EXPECT_EQ(copy->GetRefCount(), 1) << built << ": the copy is still held after it went";
    }
    RunFrames(2);
    EXPECT_TRUE(TopAs<Screens::CMainMenuScreen>());
}

} // namespace
