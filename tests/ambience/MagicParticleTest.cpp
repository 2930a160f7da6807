// The particle component base on its own, over a plain subclass whose build makes one empty anchor.
#include "support/AmbienceFixtures.h"

#include "families/ambience/MagicParticle.h"
#include "core2/Container.h"

#include <gtest/gtest.h>

using namespace ambience_test;

namespace {

// Follows a particle component from build and activation through parenting to removal or plain
// release, and checks what happens to the emitter copy it owns. MakeParticle prepares the
// component; the tests then compare the copy's state, loop mode and place in the manager. The
// subclass adds one named anchor, so the copy can be told apart from built children. Its count of
// living instances is shared by the whole test program, so a check compares it with an earlier
// reading and not with zero.
class TestParticle : public Anims::CMagicParticle {
public:
    TestParticle() { ++Alive(); }
    ~TestParticle() override { --Alive(); }
    // The static sits inside the function, so it is initialised on first use, before the first
    // constructor increments it.
    static int& Alive()
    {
        static int alive = 0;
        return alive;
    }
    void Build(bool stepwise) override
    {
        // A stepwise build calls this once per step, and only step 0 may add the anchor; otherwise
        // each further step would add another. A build at once ignores the step number.
        if (stepwise && GetCurrentBuildStep() != 0) return;
        Core::THolder<Core::CContainer> anchor = Core::CContainer::Create();
        anchor->SetName(L"tempComponent0");
        AddChild(Core::THolder<Core::CComponent>(anchor));
    }
};

// The order matters. The manager must be loaded and the name set before Activate, which looks the
// emitter up by that name and adds its copy. Build comes before Activate, so the anchor is child 0
// and the copy child 1.
Core::THolder<TestParticle> MakeParticle(const wchar_t* assetName)
{
    LoadedManager();
    Core::THolder<TestParticle> p(new TestParticle);
    p->SetAssetName(assetName);
    p->Build(false);
    p->Activate();
    return p;
}

} // namespace

TEST(MagicParticle, EachComponentPlaysItsOwnLoopingCopyAsItsLastChild)
{
    Core::THolder<TestParticle> a = MakeParticle(L"Spark");
    Core::THolder<TestParticle> b = MakeParticle(L"Spark");
    // This is the loaded emitter that the copies are made from; each component must hold a
    // different object of the same name.
    Core::THolder<MP_Emitter> loaded = MP_Manager::GetInstance().FindEmitterByName("Spark");
    ASSERT_TRUE(loaded);
    for (const auto& p : {a, b}) {
        const Core::THolder<MP_Emitter>& copy = p->GetEmitter();
        ASSERT_TRUE(copy);
        EXPECT_NE(copy.Get(), loaded.Get());
        EXPECT_TRUE(copy->IsCopy());
        EXPECT_EQ(copy->GetState(), MP_Emitter::Running);
        EXPECT_EQ(LoopMode(copy), 1);
        EXPECT_TRUE(copy->IsVisible());
        EXPECT_TRUE(InManager(copy));
        // One anchor from Build and one emitter from Activate.
        ASSERT_EQ(p->GetChildCount(), 2u);
        EXPECT_EQ(p->GetChildren()[1].Get(), static_cast<Core::CComponent*>(copy.Get()));
        EXPECT_EQ(Core::ParentContainerOf(*copy).Get(), static_cast<Core::CContainer*>(p.Get()));
    }
    EXPECT_NE(a->GetEmitter().Get(), b->GetEmitter().Get());
    a->Remove(false);
    b->Remove(false);
}

TEST(MagicParticle, RemovingOneStopsOnlyItsOwnCopyAndAddingItElsewhereDoesNotRestartIt)
{
    Core::THolder<TestParticle> a = MakeParticle(L"Spark");
    Core::THolder<TestParticle> b = MakeParticle(L"Spark");
    Core::THolder<Core::CContainer> parent = Core::CContainer::Create();
    parent->AddChild(Core::THolder<Core::CComponent>(a));
    // These holders keep both emitters alive, so their state can still be read after the
    // components have let go of them as children.
    Core::THolder<MP_Emitter> copyA = a->GetEmitter();
    Core::THolder<MP_Emitter> copyB = b->GetEmitter();

    a->Remove(false);
    EXPECT_EQ(parent->GetChildCount(), 0u);
    EXPECT_EQ(a->GetChildCount(), 0u);
    EXPECT_EQ(a->GetEmitter().Get(), copyA.Get()) << "the holder stays set";
    EXPECT_EQ(copyA->GetState(), MP_Emitter::Stopped);
    EXPECT_EQ(LoopMode(copyA), 0);
    EXPECT_FALSE(InManager(copyA));
    EXPECT_EQ(copyB->GetState(), MP_Emitter::Running);
    EXPECT_EQ(LoopMode(copyB), 1);
    EXPECT_TRUE(InManager(copyB));

    // The count is taken after the removal, so a fresh copy made by adding the component elsewhere
    // would raise it.
    const std::size_t emitters = MP_Manager::GetInstance().GetIdsInUse().size();
    Core::THolder<Core::CContainer> elsewhere = Core::CContainer::Create();
    elsewhere->AddChild(Core::THolder<Core::CComponent>(a));
    EXPECT_EQ(copyA->GetState(), MP_Emitter::Stopped);
    EXPECT_EQ(MP_Manager::GetInstance().GetIdsInUse().size(), emitters);
    elsewhere->Remove(false);
    b->Remove(false);
    parent->Remove(false);
}

TEST(MagicParticle, AnUnloadedNameShowsNothingAndReportsNothing)
{
    // LoadedManager runs before the count is read, so loading the effects cannot be mistaken for a
    // copy made by this component.
    const std::size_t emitters = LoadedManager().GetIdsInUse().size();
    Core::THolder<TestParticle> p = MakeParticle(L"NoSuchEffect");
    // A failed lookup leaves the holder empty, so callers have to test GetEmitter before using it.
    EXPECT_FALSE(p->GetEmitter());
    ASSERT_EQ(p->GetChildCount(), 1u);
    EXPECT_EQ(p->GetChildren()[0]->GetName(), L"tempComponent0");
    EXPECT_EQ(MP_Manager::GetInstance().GetIdsInUse().size(), emitters);
    p->Remove(false);
}

TEST(MagicParticle, TheNameIsNarrowedByLowBytes)
{
    // U+0153 has the low byte 0x53, "S": the same narrowing as every asset name.
    Core::THolder<TestParticle> p = MakeParticle(L"\u0153park");
    ASSERT_TRUE(p->GetEmitter());
    EXPECT_STREQ(p->GetEmitter()->GetName(), "Spark");
    p->Remove(false);
}

// A component dropped while still holding its children used to keep its looping copy in the
// manager for good (one more per scene visit): the copy stops and leaves, and the component goes.
TEST(MagicParticle, ReleasedWithoutRemoveItsCopyStopsAndLeavesTheManager)
{
    const int alive = TestParticle::Alive();
    // Declared outside the block so that the emitter outlives its component and can be examined
    // afterwards.
    Core::THolder<MP_Emitter> copy;
    {
        Core::THolder<TestParticle> p = MakeParticle(L"Spark");
        copy = p->GetEmitter();
        ASSERT_TRUE(InManager(copy));
        EXPECT_EQ(TestParticle::Alive(), alive + 1);
    }
    // Back at the starting count: the component was really destroyed, so neither its children nor
    // the manager still held a reference to it.
    EXPECT_EQ(TestParticle::Alive(), alive);
    EXPECT_EQ(copy->GetState(), MP_Emitter::Stopped);
    EXPECT_EQ(LoopMode(copy), 0);
    EXPECT_FALSE(InManager(copy));
    // The copy outlives its parent here, so its link to the parent must be cleared or it would
    // point at a destroyed component.
    EXPECT_EQ(Core::ParentContainerOf(*copy).Get(), nullptr);
}

TEST(MagicParticle, AComponentHeldFromOutsideIsNotTakenApart)
{
    Core::THolder<TestParticle> p = MakeParticle(L"Spark");
    Core::THolder<Core::CContainer> parent = Core::CContainer::Create();
    parent->AddChild(Core::THolder<Core::CComponent>(p));
    Core::THolder<MP_Emitter> copy = p->GetEmitter();
    // A raw pointer adds no reference, so after the next line the parent's list is the owner that
    // keeps the component alive.
    TestParticle* raw = p.Get();
    p = nullptr; // the parent's list still holds it
    ASSERT_EQ(parent->GetChildCount(), 1u);
    EXPECT_EQ(parent->GetChildren()[0].Get(), static_cast<Core::CComponent*>(raw));
    // Dropping one of several holders must change nothing: the anchor and the emitter are both
    // still there, and the effect keeps running.
    EXPECT_EQ(raw->GetChildCount(), 2u);
    EXPECT_EQ(copy->GetState(), MP_Emitter::Running);
    EXPECT_TRUE(InManager(copy));
    // Nothing is called on the component itself; removing its parent is enough to stop the emitter
    // nested inside it.
    parent->Remove(false);
    EXPECT_EQ(copy->GetState(), MP_Emitter::Stopped);
    EXPECT_EQ(LoopMode(copy), 0);
}
