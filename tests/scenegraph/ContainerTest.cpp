/*
 * Checks how a container tree passes layers, scenes and visibility down to its children and
 * gathers bounds and hit tests from them, and what happens to links and references when children
 * move, are removed, cloned or built in steps. The leaves and counted containers come from
 * TestLeaf.h and show which objects are still alive. Trees are taken apart with Remove, either by
 * hand or by the Root helper at the end of its scope. Reference counts are compared where a
 * forgotten link would otherwise go unnoticed.
 */
#include "TestLeaf.h"
#include "core2/Container.h"
#include "core2/DrawableBase.h"
#include "core2/Scene.h"
#include <gtest/gtest.h>

using Core::CContainer;
using Core::CComponent;
using Core::Rect;
using Core::THolder;
using scenegraph_test::CountedContainer;
using scenegraph_test::Leaf;
using scenegraph_test::MakeLeaf;

namespace {

THolder<CContainer> Box(const wchar_t* name = L"")
{
    auto c = CContainer::Create();
    c->SetName(name);
    return c;
}

// Tears a tree down at the end of a test so that nothing leaks.
struct Root {
    THolder<CContainer> node = Box(L"root");
    // Being a destructor, this also runs when a failed ASSERT leaves the test early.
    ~Root() { node->Remove(false); }
    CContainer* operator->() const { return node.Get(); }
};

TEST(Container, LayersAddUpAlongTheTree)
{
    Root root;
    root->SetLayer(100);
    auto child = MakeLeaf();
    child->SetLayer(5);
    root->AddChild(child);
    // GetLayer returns the sum of the child's own layer and those above it, 5 + 100. The own value
    // is kept apart, so removal brings back 5.
    EXPECT_EQ(child->GetLayer(), 105);
    root->SetLayer(200);
    EXPECT_EQ(child->GetLayer(), 205);
    root->RemoveChild(child);
    EXPECT_EQ(child->GetLayer(), 5);
    EXPECT_FALSE(Core::ParentContainerOf(*child));
    EXPECT_FALSE(child->HasParent());
}

TEST(Container, LayerSumsThroughThreeLevels)
{
    Root root;
    auto mid = Box();
    mid->SetLayer(10);
    auto leaf = MakeLeaf();
    leaf->SetLayer(1);
    // The leaf joins while mid has no parent yet, so the root's layer has to reach it later
    // through mid: 1000 + 10 + 1 = 1011. With the root at 0, 10 + 1 = 11 remains.
    mid->AddChild(leaf);
    root->SetLayer(1000);
    root->AddChild(mid);
    EXPECT_EQ(mid->GetLayer(), 1010);
    EXPECT_EQ(leaf->GetLayer(), 1011);
    root->SetLayer(0);
    EXPECT_EQ(leaf->GetLayer(), 11);
}

TEST(Container, ChildMovesBetweenContainers)
{
    Root a, b;
    a->SetLayer(10);
    b->SetLayer(50);
    auto child = MakeLeaf();
    child->SetLayer(2);
    a->AddChild(child);
    // AddChild takes the child out of its old container, so no RemoveChild is needed. The layer
    // must come to 50 + 2; 62 would mean that the first container's 10 had stayed in the sum.
    b->AddChild(child);
    EXPECT_EQ(a->GetChildCount(), 0u);
    ASSERT_EQ(b->GetChildCount(), 1u);
    EXPECT_EQ(child->GetLayer(), 52);
    EXPECT_EQ(Core::ParentContainerOf(*child).Get(), b.node.Get());
    // The parent is reachable in two ways, as container and as transform parent, and both must
    // change together. The cast picks the same base that GetParent returns, so the pointers can be
    // compared.
    EXPECT_EQ(child->GetParent().Get(), static_cast<Core::CTransformParent*>(b.node.Get()));
}

TEST(Container, AddingAChildAgainMovesItToTheEnd)
{
    Root root;
    root->SetLayer(7);
    auto first = MakeLeaf(L"first");
    auto second = MakeLeaf(L"second");
    root->AddChild(first);
    root->AddChild(second);
    // Taken while the child is linked once; adding it again must not leave an extra reference
    // behind.
    const int countBefore = first->GetRefCount();
    root->AddChild(first);
    ASSERT_EQ(root->GetChildCount(), 2u);
    EXPECT_EQ(root->GetChildren()[0].Get(), second.Get());
    EXPECT_EQ(root->GetChildren()[1].Get(), first.Get());
    // A layer of 14 here would mean that the parent's 7 had been added twice.
    EXPECT_EQ(first->GetLayer(), 7);
    EXPECT_EQ(Core::ParentContainerOf(*first).Get(), root.node.Get());
    EXPECT_EQ(first->GetRefCount(), countBefore);
}

TEST(Container, BoundsAreTheUnionOfTheChildren)
{
    Root root;
    EXPECT_EQ(root->GetBounds(), Rect(0, 0, 0, 0));
    root->SetPositionXY(30, 40);
    // The arguments of Rect run left, right, top, bottom, so a container without children measures
    // as the single point at its position, (30, 40).
    EXPECT_EQ(root->GetBounds(), Rect(30, 30, 40, 40));

    auto a = MakeLeaf();
    a->SetPositionXY(10, 10);
    a->SetScaleXY(20, 10);
    auto b = MakeLeaf();
    b->SetPositionXY(100, 0);
    root->AddChild(a);
    root->AddChild(b);
    // World: a spans 30..50 x 45..55 around (50,50); b is a unit square at (130,40).
    EXPECT_EQ(root->GetBounds(), Rect(30, 130.5f, 39.5f, 55));
    // Local bounds drop the container's own position (and angle).
    root->SetAngle(1.0f);
    // Taking (30, 40) off the world bounds gives 0, 100.5, -0.5 and 15. The angle just set must
    // not show in them, and the checks that follow make sure that measuring leaves angle and
    // position as they were.
    EXPECT_EQ(root->GetLocalBounds(), Rect(0, 100.5f, -0.5f, 15));
    EXPECT_FLOAT_EQ(root->GetAngle(), 1.0f);
    EXPECT_EQ(root->GetPosition(), Core::Vector2(30, 40));
}

TEST(Container, BoundsOfChildrenThatAddNothingStayEmpty)
{
    Root root;
    root->AddChild(Box());
    // Once there is a child, the container no longer falls back to its own position; a child that
    // adds nothing leaves the empty rectangle.
    EXPECT_EQ(root->GetBounds(), Rect::Empty());
}

TEST(Container, HitTestAsksTheChildren)
{
    Root root;
    root->SetPositionXY(100, 100);
    auto leaf = MakeLeaf();
    leaf->SetScaleXY(10, 10);
    root->AddChild(leaf);
    // The leaf covers 95 to 105 on both axes. Its edges count as inside, so (105, 105) hits while
    // x = 106 misses.
    EXPECT_TRUE(root->HitTest({104, 96}));
    EXPECT_TRUE(root->HitTest({105, 105}));
    EXPECT_FALSE(root->HitTest({106, 100}));
}

TEST(Container, SceneAndVisibilityReachEveryDescendant)
{
    Root root;
    auto mid = Box();
    auto leaf = MakeLeaf();
    mid->AddChild(leaf);
    root->AddChild(mid);
    auto scene = Core::CScene::Create();
    // The tree is complete by now, so the scene has to travel from the root through mid to the
    // leaf.
    root->SetScene(scene);
    EXPECT_EQ(leaf->GetScene(), scene);
    root->SetVisible(false);
    EXPECT_FALSE(mid->IsVisible());
    EXPECT_FALSE(leaf->IsVisible());
    // A child added later takes the scene of its new container.
    auto late = MakeLeaf();
    mid->AddChild(late);
    EXPECT_EQ(late->GetScene(), scene);
}

TEST(Container, RemoveFreesAWholeTree)
{
    // The counters are shared by the whole program, so the test compares differences and not
    // absolute counts.
    const int leavesBefore = Leaf::Alive();
    const int boxesBefore = CountedContainer::Alive();
    {
        THolder<CContainer> root(new CountedContainer);
        root->SetScene(Core::CScene::Create());
        for (int i = 0; i < 3; ++i) {
            // This holder goes away at the end of each round, leaving the root as the one that
            // keeps the container alive.
            THolder<CContainer> mid(new CountedContainer);
            for (int j = 0; j < 4; ++j)
                mid->AddChild(MakeLeaf());
            root->AddChild(mid);
        }
        EXPECT_EQ(Leaf::Alive() - leavesBefore, 12);
        // Three inner containers and the root make 4; the leaves are 3 times 4.
        EXPECT_EQ(CountedContainer::Alive() - boxesBefore, 4);
        // The holder keeps the root itself alive, so it can still be examined after the removal;
        // leaving the scope then frees it.
        root->Remove(false);
        EXPECT_EQ(root->GetChildCount(), 0u);
        EXPECT_FALSE(root->GetScene());
    }
    EXPECT_EQ(Leaf::Alive(), leavesBefore);
    EXPECT_EQ(CountedContainer::Alive(), boxesBefore);
}

TEST(Container, RemoveUnlinksChildrenThatOutsideHoldersKeep)
{
    auto kept = MakeLeaf();
    {
        Root root;
        root->SetScene(Core::CScene::Create());
        root->AddChild(kept);
        root->AddChild(MakeLeaf());
    }
    // Only the test's own holder is left, so neither the container nor the removal has kept a
    // reference.
    EXPECT_EQ(kept->GetRefCount(), 1);
    EXPECT_FALSE(Core::ParentContainerOf(*kept));
    EXPECT_FALSE(kept->HasParent());
    EXPECT_FALSE(kept->GetScene());
    // The child must be told exactly once, although the removal also unlinks it from its
    // container.
    EXPECT_EQ(kept->removeCalls, 1);
}

TEST(Container, ForceRemoveFlagPassesTrueToTheChildren)
{
    struct Case {
        bool force, argument, expected;
    };
    // The children receive true when either the argument or the force flag is true: false with
    // false stays false, and one true is enough.
    for (const Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
        auto root = Box();
        auto leaf = MakeLeaf();
        root->AddChild(leaf);
        root->SetForceRemoveFlag(c.force);
        root->Remove(c.argument);
        EXPECT_EQ(leaf->lastRemoveFlag, c.expected);
    }
}

TEST(Container, ChildRemoveLeavesItsContainer)
{
    Root root;
    auto leaf = MakeLeaf();
    root->AddChild(leaf);
    leaf->Remove(false);
    // The child takes itself out of the container's list; a reference left there would also show
    // in the count below.
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_FALSE(Core::ParentContainerOf(*leaf));
    EXPECT_EQ(leaf->GetRefCount(), 1);
}

TEST(Container, CloneCopiesChildrenAndTransformButNotLayerOrScene)
{
    Root root;
    root->SetAssetName(L"Widget");
    // Position, scale, angle and alpha all get unusual values, so one that the clone failed to
    // copy would show. Layer, scene and visibility are changed for the opposite reason: the clone
    // must have the defaults.
    root->SetTransform(5, 6, 2, 3, 0.5f, 0.75f);
    root->SetLayer(40);
    root->SetScene(Core::CScene::Create());
    root->SetVisible(false);
    root->AddChild(MakeLeaf(L"a"));
    root->AddChild(MakeLeaf(L"b"));

    auto clone = Core::DynamicCast<CContainer>(root->Clone());
    ASSERT_TRUE(clone);
    ASSERT_EQ(clone->GetChildCount(), 2u);
    EXPECT_EQ(clone->GetChildren()[0]->GetName(), L"a");
    EXPECT_EQ(clone->GetChildren()[1]->GetName(), L"b");
    // The children are copies, not shared, so removing the clone leaves the original tree alone.
    EXPECT_NE(clone->GetChildren()[0].Get(), root->GetChildren()[0].Get());
    EXPECT_EQ(clone->GetName(), L"root");
    EXPECT_EQ(clone->GetAssetName(), L"Widget");
    EXPECT_EQ(clone->GetPosition(), Core::Vector2(5, 6));
    EXPECT_EQ(clone->GetScale(), Core::Vector2(2, 3));
    EXPECT_FLOAT_EQ(clone->GetAngle(), 0.5f);
    EXPECT_FLOAT_EQ(clone->GetAlpha(), 0.75f);
    EXPECT_EQ(clone->GetLayer(), 0);
    EXPECT_TRUE(clone->IsVisible());
    EXPECT_FALSE(clone->GetScene());
    clone->Remove(false);
}

TEST(Container, CopyChildrenFromReplacesTheOwnChildren)
{
    Root target, source;
    auto old = MakeLeaf(L"old");
    target->AddChild(old);
    source->AddChild(MakeLeaf(L"new"));
    target->CopyChildrenFrom(source.node);
    ASSERT_EQ(target->GetChildCount(), 1u);
    EXPECT_EQ(target->GetChildren()[0]->GetName(), L"new");
    EXPECT_EQ(target->GetName(), L"root");
    // The replaced child must lose both parent links and the container's reference, leaving just
    // the test's holder.
    EXPECT_FALSE(Core::ParentContainerOf(*old));
    EXPECT_FALSE(old->HasParent());
    EXPECT_EQ(old->GetRefCount(), 1);
}

// A generated-style class that builds one named piece per step.
class Pieces : public CContainer {
public:
    explicit Pieces(int count) { SetBuildStepCount(count); }
    // A stepwise call adds just the piece whose number equals the current step; otherwise all the
    // pieces are added in one go.
    void Build(bool stepwise) override
    {
        for (int i = 0; i < GetBuildStepCount(); ++i)
            if (!stepwise || i == GetCurrentBuildStep()) AddChild(MakeLeaf(std::to_wstring(i).c_str()));
    }
};

TEST(Container, StepwiseBuildingBuildsEveryPiece)
{
    THolder<Pieces> pieces(new Pieces(3));
    struct Expect {
        int remaining;
        bool ready;
    };
    // Before the first step and after each step: remaining and readiness.
    const Expect expected[] = {{3, false}, {3, false}, {2, false}, {1, true}};
    EXPECT_EQ(pieces->GetRemainingBuildSteps(), expected[0].remaining);
    EXPECT_EQ(pieces->IsBuildReady(), expected[0].ready);
    for (int step = 1; step <= 3; ++step) {
        pieces->BuildNextStep();
        EXPECT_EQ(pieces->GetCurrentBuildStep(), step - 1);
        // The piece just built still counts as remaining: after the second call the current step
        // is 1, and 3 - 1 = 2. Building is therefore ready at 1 remaining, not at 0.
        EXPECT_EQ(pieces->GetRemainingBuildSteps(), expected[step].remaining) << step;
        EXPECT_EQ(pieces->IsBuildReady(), expected[step].ready) << step;
        EXPECT_EQ(pieces->GetChildCount(), static_cast<std::size_t>(step));
    }
    EXPECT_EQ(pieces->GetChildren()[2]->GetName(), L"2");
    pieces->Remove(false);
}

TEST(Container, FindChildByName)
{
    Root root;
    auto b = MakeLeaf(L"b");
    root->AddChild(MakeLeaf(L"a"));
    root->AddChild(b);
    EXPECT_EQ(root->FindChild(L"b").Get(), static_cast<CComponent*>(b.Get()));
    // An unknown name gives an empty holder.
    EXPECT_FALSE(root->FindChild(L"c"));
}

} // namespace
