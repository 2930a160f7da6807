// The twenty particle emitter classes over the shared anchor row.
#include "support/AmbienceFixtures.h"

#include "families/ambience/ParticleEmitters.h"
#include "core2/Scene.h"
#include "core2/Sprite.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

using namespace ambience_test;

namespace Anims {
// One more class of the family whose emitter no effect file holds.
QUENLITH_GENERATED_CLASS(CNoSuchEffect, CMagicParticle, kControlPlaceLook);
} // namespace Anims

namespace {

// Checks the emitter classes as CreateChild hands them out, either built at once (false) or with
// the anchor left to the shared WarmUpQueue (true). The tests look at the chosen effect, the order
// of the children, what is drawn and how many copies run. Drain works the queue until it is empty,
// with a limit of 100 calls so that a queue which never empties cannot hang the run. The queue is
// one instance for all tests, so those that build stepwise drain it before they end.
void Drain()
{
    for (int frames = 0; !WarmUpQueue::Instance().IsEmpty() && frames < 100; ++frames)
        WarmUpQueue::Instance().ProcessOne();
}

// A plain function pointer lets one table hold a maker for each class, although every class has
// its own CreateChild.
struct EmitterClass {
    const char* name;
    Core::THolder<Anims::CMagicParticle> (*make)();
};
// Turns the class's own holder into a holder of the common base, so that all makers share the
// signature EmitterClass needs.
template <class T>
Core::THolder<Anims::CMagicParticle> MakeChild()
{
    return Core::THolder<Anims::CMagicParticle>(T::CreateChild(false));
}

} // namespace

TEST(ParticleEmitters, EveryClassPlaysTheEffectOfItsOwnNameFromTheProjectFiles)
{
    LoadedManager();
// The class list is a macro that applies its argument to each entry. Only Name is used here:
// CSpark becomes the text "CSpark" and the maker MakeChild<Anims::CSpark>, so a class added to the
// list is tested without an edit to this table.
#define QUENLITH_EMITTER_CASE(Name, Base, Look) EmitterClass{#Name, &MakeChild<Anims::Name>},
    const EmitterClass cases[] = {QUENLITH_PARTICLE_EMITTER_CLASSES(QUENLITH_EMITTER_CASE)};
#undef QUENLITH_EMITTER_CASE
    // The count is fixed on purpose: adding or dropping a class in the list must be matched here.
    ASSERT_EQ(std::size(cases), 20u);
    for (const EmitterClass& c : cases) {
        Core::THolder<Anims::CMagicParticle> p = c.make();
        // Drops the leading C of the class name, so "CSpark" expects the effect "Spark".
        const std::string expected = std::string(c.name).substr(1);
        EXPECT_EQ(Anims::NarrowAssetName(p->GetAssetName()), expected) << c.name;
        ASSERT_TRUE(p->GetEmitter()) << c.name;
        EXPECT_EQ(std::string(p->GetEmitter()->GetName()), expected) << c.name;
        EXPECT_EQ(p->GetEmitter()->GetState(), MP_Emitter::Running) << c.name;
        EXPECT_EQ(LoopMode(p->GetEmitter()), 1) << c.name;
        p->Remove(false);
    }
}

TEST(ParticleEmitters, TwoSparksPlayTwoCopiesAndRemovingOneStopsOnlyItsOwn)
{
    LoadedManager();
    // Copies are counted against this reading, because the manager is shared and may already hold
    // running ones.
    const int before = RunningCopies("Spark");
    Core::THolder<Anims::CSpark> a = Anims::CSpark::CreateChild(false);
    Core::THolder<Anims::CSpark> b = Anims::CSpark::CreateChild(false);
    EXPECT_EQ(RunningCopies("Spark"), before + 2);
    Core::THolder<MP_Emitter> copyA = a->GetEmitter();
    a->Remove(false);
    EXPECT_EQ(copyA->GetState(), MP_Emitter::Stopped);
    EXPECT_EQ(LoopMode(copyA), 0);
    EXPECT_EQ(b->GetEmitter()->GetState(), MP_Emitter::Running);
    EXPECT_EQ(LoopMode(b->GetEmitter()), 1);
    EXPECT_EQ(RunningCopies("Spark"), before + 1);
    b->Remove(false);
}

TEST(ParticleEmitters, AnUnloadedNameKeepsOneInvisibleAnchorAndDrawsNothing)
{
    testsupport::HeadlessEngineScope engine;
    LoadedManager();
    TexturesReady();
    Core::THolder<Anims::CNoSuchEffect> p = Anims::CNoSuchEffect::CreateChild(false);
    EXPECT_FALSE(p->GetEmitter());
    ASSERT_EQ(p->GetChildCount(), 1u);
    // The cast gives an empty holder if the child is not a sprite, and the assertion after it
    // stops the test before the anchor is used.
    Core::THolder<Core::CSprite> anchor = Core::DynamicCast<Core::CSprite>(p->GetChildren()[0]);
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->GetName(), L"tempComponent0");
    EXPECT_EQ(anchor->GetScale().x, 64.0f);
    EXPECT_EQ(anchor->GetScale().y, 64.0f);
    EXPECT_EQ(anchor->GetAlpha(), 0.0f);

    Core::THolder<Core::CScene> scene = Core::CScene::Create();
    p->SetPositionXY(512, 384);
    // The component has to be in the scene for Render to reach it.
    p->SetScene(scene);
    // Clears the quads recorded so far, so that the count below belongs to this one render.
    engine->ClearRecord();
    engine->Gfx_BeginScene();
    scene->Render();
    engine->Gfx_EndScene();
    ASSERT_EQ(engine->Quads().size(), 1u) << "the anchor is drawn, transparent";
    // The top byte of a vertex colour is its alpha; zero at each corner means that the quad is
    // submitted but leaves nothing visible.
    for (const auto& v : engine->Quads()[0].quad.v)
        EXPECT_EQ(v.col >> 24, 0u);
    p->Remove(false);
    scene->Clear();
}

TEST(ParticleEmitters, AtOnceTheAnchorComesFirstStepwiseTheEmitter)
{
    testsupport::HeadlessEngineScope engine;
    LoadedManager();
    Core::THolder<Anims::CSpark> atOnce = Anims::CSpark::CreateChild(false);
    ASSERT_EQ(atOnce->GetChildCount(), 2u);
    EXPECT_EQ(atOnce->GetChildren()[0]->GetName(), L"tempComponent0");
    EXPECT_EQ(atOnce->GetChildren()[1].Get(), static_cast<Core::CComponent*>(atOnce->GetEmitter().Get()));

    // Stepwise, activation adds the emitter before the queue has built the anchor, so the order is
    // the reverse of the one above. Code that handles both must not rely on a child's index.
    Core::THolder<Anims::CSpark> stepwise = Anims::CSpark::CreateChild(true);
    ASSERT_EQ(stepwise->GetChildCount(), 1u) << "only the emitter, added at activation";
    EXPECT_EQ(stepwise->GetChildren()[0].Get(), static_cast<Core::CComponent*>(stepwise->GetEmitter().Get()));
    Drain();
    ASSERT_EQ(stepwise->GetChildCount(), 2u);
    EXPECT_EQ(stepwise->GetChildren()[1]->GetName(), L"tempComponent0");
    atOnce->Remove(false);
    stepwise->Remove(false);
}

TEST(ParticleEmitters, TheSharedBuilderMakesNothingBeforeStepZeroAndOnlyTheAnchorAtIt)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::CNoSuchEffect> p = Anims::CNoSuchEffect::CreateChild(true);
    EXPECT_EQ(p->GetChildCount(), 0u);
    // The step number is set by hand to try the builder outside the queue: -1 adds nothing, 0 adds
    // the anchor, and 1 must not add a second.
    p->SetCurrentBuildStep(-1);
    p->Build(true);
    EXPECT_EQ(p->GetChildCount(), 0u);
    p->SetCurrentBuildStep(0);
    p->Build(true);
    ASSERT_EQ(p->GetChildCount(), 1u);
    EXPECT_EQ(p->GetChildren()[0]->GetName(), L"tempComponent0");
    p->SetCurrentBuildStep(1);
    p->Build(true);
    EXPECT_EQ(p->GetChildCount(), 1u);
    // CreateChild(true) put the component in the shared queue, so the queue is worked off before
    // the component is removed.
    Drain();
    p->Remove(false);
}

TEST(ParticleEmitters, RemovedAndAddedElsewhereTheEffectDoesNotRestart)
{
    LoadedManager();
    Core::THolder<Anims::CSpark> p = Anims::CSpark::CreateChild(false);
    Core::THolder<MP_Emitter> copy = p->GetEmitter();
    // Read while this effect is running, so the number includes it. After removal exactly one
    // fewer must run, and adding the component elsewhere must not bring it back.
    const int copies = RunningCopies("Spark");
    p->Remove(false);
    Core::THolder<Core::CContainer> elsewhere = Core::CContainer::Create();
    elsewhere->AddChild(Core::THolder<Core::CComponent>(p));
    EXPECT_EQ(copy->GetState(), MP_Emitter::Stopped);
    EXPECT_EQ(p->GetEmitter().Get(), copy.Get());
    EXPECT_EQ(RunningCopies("Spark"), copies - 1);
    elsewhere->Remove(false);
}

TEST(ParticleEmitters, ReleasedWithoutRemoveNoCopyRuns)
{
    LoadedManager();
    const int before = RunningCopies("Spark");
    Core::THolder<MP_Emitter> copy;
    {
        Core::THolder<Anims::CSpark> p = Anims::CSpark::CreateChild(false);
        copy = p->GetEmitter();
        // Shows that the copy really ran inside the block; without this, the equal counts
        // afterwards would prove little.
        EXPECT_EQ(RunningCopies("Spark"), before + 1);
    }
    EXPECT_EQ(RunningCopies("Spark"), before);
    EXPECT_FALSE(InManager(copy));
    EXPECT_EQ(LoopMode(copy), 0);
}
