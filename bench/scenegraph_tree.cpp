// Frame cost of a 5,000-node component tree in which 10% of the nodes move every frame: the
// animation updater drives the movers through key animators, then every node asks for its world
// matrix and alpha the way drawables do when they draw.
#include "core2/Animation.h"
#include "core2/AnimationUpdater.h"
#include "core2/Container.h"
#include "core2/KeyAnimator.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kGroups = 50;
constexpr int kLeavesPerGroup = 100; // 5,000 leaves
constexpr int kMoverEvery = 10;      // 10% of them move

struct Tree {
    Core::THolder<Core::CContainer> root = Core::CContainer::Create();
    std::vector<Core::THolder<Core::CComponent>> nodes;
    std::vector<Core::THolder<Core::CAnimation>> movers;

    Tree()
    {
        Core::AnimationUpdater::Clear();
        Core::TransformKeyList keys;
        Core::AddTransformKey(keys, 0.0f, 0, 0, 1, 1, 0, 1);
        Core::AddTransformKey(keys, 0.5f, 40, 10, 1.5f, 1.5f, 0.3f, 0.5f);
        Core::AddTransformKey(keys, 1.0f, 0, 0, 1, 1, 0, 1);
        for (int g = 0; g < kGroups; ++g) {
            auto group = Core::CContainer::Create();
            group->SetPositionXY(static_cast<float>(g * 20), 0);
            root->AddChild(group);
            for (int i = 0; i < kLeavesPerGroup; ++i) {
                Core::THolder<Core::CComponent> leaf;
                if (i % kMoverEvery == 0) {
                    auto anim = Core::CAnimation::Create();
                    anim->SetLength(1);
                    anim->SetEnd(1);
                    anim->SetLoops(-1);
                    anim->SetTime(static_cast<float>(i) / kLeavesPerGroup);
                    anim->AddAnimator(Core::MakeKeyAnimator(anim, keys));
                    movers.push_back(anim);
                    leaf = anim;
                } else {
                    leaf = Core::CContainer::Create();
                }
                leaf->SetPositionXY(static_cast<float>(i), static_cast<float>(g));
                group->AddChild(leaf);
                nodes.push_back(leaf);
            }
        }
        for (auto& m : movers) {
            const float t = m->GetTime();
            m->Play();
            m->SetTime(t);
        }
    }
    ~Tree()
    {
        root->Remove(false);
        Core::AnimationUpdater::Clear();
    }
};

void BM_UpdateAndCompose(benchmark::State& state)
{
    Tree tree;
    for (auto _ : state) {
        Core::AnimationUpdater::Update(1.0f / 60.0f);
        float sum = 0.0f;
        for (auto& node : tree.nodes)
            sum += node->GetWorldMatrix().m20 + node->GetWorldAlpha();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(tree.nodes.size()));
}
BENCHMARK(BM_UpdateAndCompose);

// The same tree moved by plain position changes instead of animations.
void BM_MoveAndCompose(benchmark::State& state)
{
    Tree tree;
    Core::AnimationUpdater::Clear();
    float offset = 0.0f;
    for (auto _ : state) {
        offset += 0.5f;
        for (std::size_t i = 0; i < tree.nodes.size(); i += kMoverEvery)
            tree.nodes[i]->SetX(offset);
        float sum = 0.0f;
        for (auto& node : tree.nodes)
            sum += node->GetWorldMatrix().m20;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(tree.nodes.size()));
}
BENCHMARK(BM_MoveAndCompose);

} // namespace
