/*
 * Checks the queue that builds components step by step ahead of use and draws each one once,
 * invisibly, in a scene of its own. A call to ProcessOne stands for one frame and serves only the
 * component at the front; when that one is built and drawn, the built event fires and the queue
 * drops its reference. The queue is a single shared instance, so listeners and the scene it
 * creates outlast a test unless they are removed.
 */
#include "support/ScreensFixture.h"

namespace screens_test {
namespace {

// A stepwise container that records which pieces it built, and what it looked like when the
// queue drew it.
class Pieces : public Core::CContainer {
public:
    // The list belongs to the test and must outlive the container. It is set before the body runs
    // because Build uses it.
    Pieces(int count, std::vector<int>* built) : m_built(built)
    {
        Build(true); // the current step is -1: nothing is built here
        SetBuildStepCount(count);
    }
    void Build(bool stepwise) override
    {
        // A step of -1 means that stepwise building has not begun; recording it would put a false
        // entry ahead of 0, 1, 2.
        if (stepwise && GetCurrentBuildStep() >= 0) m_built->push_back(GetCurrentBuildStep());
    }

private:
    std::vector<int>* m_built;
};

struct BuiltListener {
    std::vector<Core::CComponent*> built;
    // Stores bare pointers so that listening does not change the reference counts the test checks.
    void On(THolder<Core::CComponent> c) { built.push_back(c.Get()); }
};

TEST_F(ScreensTest, WarmUpServesComponentsOneStepPerFrame)
{
    auto& queue = WarmUpQueue::Instance();
    std::vector<int> builtFirst, builtSecond;
    THolder<Pieces> first(new Pieces(3, &builtFirst));
    THolder<Pieces> second(new Pieces(1, &builtSecond));
    queue.Enqueue(first);
    queue.Enqueue(second);
    // One reference is the test's and one the queue's; the count drops to 1 once the component is
    // done.
    EXPECT_EQ(first->GetRefCount(), 2);
    BuiltListener listener;
    queue.GetBuiltEvent() += Core::MakeDelegate(&listener, &BuiltListener::On);

    std::vector<int> remaining;
    std::vector<std::size_t> builtAfter;
    for (int frame = 1; frame <= 7; ++frame) {
        remaining.push_back(queue.RemainingSteps());
        queue.ProcessOne();
        builtAfter.push_back(listener.built.size());
    }
    // Each component takes one pass that leaves the count unchanged, then one for each step: 1 + 3
    // passes for the first, 1 + 1 for the second, and the seventh finds nothing to do.
    EXPECT_EQ(remaining, (std::vector<int>{4, 4, 3, 2, 1, 1, 0}));
    EXPECT_EQ(builtAfter, (std::vector<std::size_t>{0, 0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(builtFirst, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(builtSecond, (std::vector<int>{0}));
    EXPECT_EQ(listener.built, (std::vector<Core::CComponent*>{first.Get(), second.Get()}));
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(first->GetRefCount(), 1);
    // The listener is a local, so its delegate must not stay in the shared queue's event.
    queue.GetBuiltEvent().Clear();
}

TEST_F(ScreensTest, WarmUpDrawsInvisiblyInItsOwnSceneAndPutsItBack)
{
    auto& queue = WarmUpQueue::Instance();
    std::vector<int> built;
    THolder<Core::CContainer> parent = Core::CContainer::Create();
    THolder<Pieces> piece(new Pieces(0, &built)); // no pieces: ready at once
    parent->AddChild(piece);
    parent->SetAlpha(0.5f);
    piece->SetAlpha(0.8f);
    auto square = MakeSquare();
    piece->AddChild(square);
    THolder<Core::CScene> home = Core::CScene::Create();
    parent->SetScene(home);
    ASSERT_TRUE(Lists(home, square.Get()));

    engine->ClearRecord();
    queue.Enqueue(piece);
    queue.ProcessOne();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_TRUE(built.empty());
    ASSERT_TRUE(queue.GetScene());
    EXPECT_TRUE(IsLayer(queue.GetScene()));
    EXPECT_TRUE(queue.GetScene()->GetDrawables().empty());
    // To be drawn, the piece moves to the queue's scene; it then has to return to the scene it
    // came from, children included.
    EXPECT_EQ(piece->GetScene(), home);
    EXPECT_TRUE(Lists(home, square.Get()));
    EXPECT_FLOAT_EQ(piece->GetAlpha(), 0.8f); // its own alpha, not the world alpha 0.4

    // A second component reuses the scene.
    auto sceneBefore = queue.GetScene();
    THolder<Pieces> another(new Pieces(0, &built));
    queue.Enqueue(another);
    queue.ProcessOne();
    // The scene is kept between components and must be on the device only once, or its contents
    // would be drawn twice.
    EXPECT_EQ(queue.GetScene(), sceneBefore);
    EXPECT_EQ(std::count(Core::CDevice::Instance().GetLayers().begin(), Core::CDevice::Instance().GetLayers().end(),
                         sceneBefore),
              1);

    queue.Release();
    EXPECT_FALSE(queue.GetScene());
    EXPECT_FALSE(IsLayer(sceneBefore));
    parent->SetScene(nullptr);
    piece->Remove(false);
}

TEST_F(ScreensTest, WarmUpDrawReachesTheEngineWithAlphaZero)
{
    auto& queue = WarmUpQueue::Instance();
    std::vector<int> built;
    THolder<Pieces> piece(new Pieces(1, &built));
    auto square = MakeSquare();
    piece->AddChild(square);
    queue.Enqueue(piece);
    queue.ProcessOne();
    const std::size_t quadsBefore = engine->Quads().size();
    // The headless engine records quads only inside a scene; the game draws outside one.
    engine->Gfx_BeginScene(0);
    queue.ProcessOne();
    engine->Gfx_EndScene();
    ASSERT_GT(engine->Quads().size(), quadsBefore);
    const auto& quad = engine->Quads().back().quad;
    // The top byte of the colour is alpha: 0x00FFFFFF shifted by 24 gives 0, while an opaque
    // 0xFFFFFFFF would give 255.
    EXPECT_EQ(quad.v[0].col >> 24, 0u); // drawn fully transparent
    EXPECT_FLOAT_EQ(piece->GetAlpha(), 1.0f);
    EXPECT_FALSE(piece->GetScene());
    piece->RemoveChild(square);
}

TEST_F(ScreensTest, WarmUpWithAnEmptyQueueDoesNothing)
{
    auto& queue = WarmUpQueue::Instance();
    queue.ProcessOne();
    EXPECT_EQ(queue.RemainingSteps(), 0);
    // The scene is made only when there is something to draw, so an idle pass must not add a
    // layer.
    EXPECT_FALSE(queue.GetScene());
}

} // namespace
} // namespace screens_test
