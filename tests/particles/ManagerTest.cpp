/*
 * Checks MP_Manager against the effect library beneath it: ids and capacity, timed updates, lookup
 * by name, saved copies, atlases and the modes given to Configure. Most tests go through
 * TestManager, whose Load leaves stopped templates in the manager and whose Play duplicates a
 * template and starts the copy. Time then goes in through UpdateByTimer, with the tick set
 * beforehand, or through UpdateEmitters, with the milliseconds given outright. Results are read
 * both from the manager and from the Magic_ functions, which take the same integer ids. Tests that
 * load files with a bare MP_Manager set the content root themselves and put it back after loading,
 * because it is shared state.
 */
#include "EffectFixtures.h"
#include "LayerFixtures.h"

#include "core2/Container.h"
#include "core2/MP_Device_WRAP.h"
#include "core2/Scene.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace particles_test;

namespace {

// Library emitters with exactly the wanted ids, wrapped for the manager; the rest unloaded.
std::vector<Core::THolder<MP_Emitter>> EmittersWithIds(MP_Manager& manager, LoadedEffects& loaded,
                                                       std::vector<int> wanted)
{
    const std::string text = OneEmitter("A", "", "");
    MagicFile file = OpenText(text);
    loaded.files.push_back(file);
    std::vector<MagicEmitter> spare;
    std::vector<Core::THolder<MP_Emitter>> out;
    // The list of wanted ids must not be empty, since the result of max_element is dereferenced at
    // once.
    int highest = *std::max_element(wanted.begin(), wanted.end());
    // The library picks the ids, so the same emitter is loaded again and again until the highest
    // wanted id turns up. An id the library never hands out is simply absent from the result,
    // which is why the caller checks the size.
    for (MagicEmitter id = Magic_LoadEmitter(file, "A"); id != 0 && id <= highest; id = Magic_LoadEmitter(file, "A")) {
        if (std::count(wanted.begin(), wanted.end(), id))
            out.emplace_back(new MP_Emitter(id, &manager));
        else
            spare.push_back(id);
        // Stops before the loop step loads one emitter more, which would land in neither list and
        // so never be unloaded here.
        if (id == highest) break;
    }
    // Spares are unloaded only now. While they stay loaded their ids are taken, so none can be
    // handed out a second time and hold up the climb to the highest.
    for (MagicEmitter id : spare)
        Magic_UnloadEmitter(id);
    // In the order asked for.
    std::vector<Core::THolder<MP_Emitter>> ordered;
    for (int id : wanted)
        for (auto& e : out)
            if (e->GetId() == id) ordered.push_back(e);
    return ordered;
}

} // namespace

TEST(Manager, CapacityGrowsByTensAndRemovalKeepsTheOrder)
{
    MP_Manager manager;
    LoadedEffects loaded;
    auto emitters = EmittersWithIds(manager, loaded, {3, 12, 25});
    ASSERT_EQ(emitters.size(), 3u);
    EXPECT_EQ(manager.GetCapacity(), 10);
    // The capacity has to exceed the id, not the number of emitters: 3 fits in 10, 12 needs 20 and
    // 25 needs 30, although just three emitters are held.
    const int capacities[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
        manager.AddEmitter(emitters[i]);
        EXPECT_EQ(manager.GetCapacity(), capacities[i]);
    }
    EXPECT_EQ(manager.GetIdsInUse(), (std::vector<int>{3, 12, 25}));
    EXPECT_EQ(manager.GetEmitterCount(), 3);
    EXPECT_EQ(manager.GetEmitter(12), emitters[1]);

    manager.RemoveEmitter(12);
    EXPECT_EQ(manager.GetIdsInUse(), (std::vector<int>{3, 25}));
    EXPECT_TRUE(manager.GetEmitter(12).IsNull());
    // The walk starts at the lowest id in use, steps over gaps and ends with 0, so 0 can't serve
    // as an emitter's id.
    EXPECT_EQ(manager.GetFirstEmitter(), 3);
    EXPECT_EQ(manager.GetNextEmitter(3), 25);
    EXPECT_EQ(manager.GetNextEmitter(25), 0);
    EXPECT_EQ(manager.GetNextEmitter(12), 0); // an id no longer in use ends the walk

    // Below the range, the first id past the capacity of 30, far past it, and inside it but
    // unused: all four give a null holder rather than an error.
    for (int id : {-1, 30, 1000, 7})
        EXPECT_TRUE(manager.GetEmitter(id).IsNull()) << id;
    EXPECT_EQ(manager.DuplicateEmitter(7), 0);
}

// The position of an endless emitter is a running total, so the time passed by one call is the
// difference between two readings. A stall, a repeated tick and a backward clock each pass 0.01 ms
// instead of the real difference. The last row shows which tick was remembered: 1848 - 1832 = 16,
// where taking over 1820 would have given 28.
TEST(Manager, TheTimerPassesWallClockTimeAndSkipsStalls)
{
    TestManager t;
    t.Load(Effect(Emitter("Endless", "duration=\"0\"", "rate=\"1\"")));
    Core::THolder<MP_Emitter> e = t.Play("Endless");
    ASSERT_TRUE(e);
    const struct {
        unsigned long tick;
        double passed;
    } steps[] = {
        {1000, 0.01},                           // the first call: the last tick was 0, 1000 ms is a stall
        {1016, 16},   {1032, 16}, {1832, 0.01}, // 800 ms later: a stall
        {1832, 0.01},                           // the same tick
        {1820, 0.01},                           // a clock that went back: the last tick stays
        {1848, 16},
    };
    double before = 0;
    for (const auto& step : steps) {
        t.platform->tick = step.tick;
        t.manager.UpdateByTimer();
        double now = Magic_GetPosition(e->GetId());
        EXPECT_NEAR(now - before, step.passed, 1e-9) << "tick " << step.tick;
        before = now;
    }
}

TEST(Manager, TheFirstTimerCallOnTheSystemClockIsAStall)
{
    // The kit's clock is a tick count from the system's start, so the first call after start-up
    // (the last tick still 0) passes almost nothing, however long the start-up took.
    TestManager t;
    t.Load(Effect(Emitter("Endless", "duration=\"0\"", "rate=\"1\"")));
    Core::THolder<MP_Emitter> e = t.Play("Endless");
    ASSERT_TRUE(e);
    // Swaps the platform after Load, which still needs the test's own one. The plain pointer in
    // the fixture doesn't own its platform, so it is cleared once the manager has been given
    // another.
    t.manager.Configure(std::make_unique<MP_Platform_WINDOWS>(), 1, 0, 2, 1024, 1024, 1, 1.0f, 0.1f, true);
    t.platform = nullptr;
    t.manager.UpdateByTimer();
    EXPECT_NEAR(Magic_GetPosition(e->GetId()), 0.01, 1e-9);
}

TEST(Manager, FindingByNameIsExact)
{
    TestManager t;
    // Two names that differ only in case, and a third emitter inside a folder, so that the count
    // of 3 also shows that folders are loaded.
    t.Load(Effect(Emitter("Smoke_1", "", "") + Emitter("smoke_1", "", "") + "<folder name=\"F\">" +
                  Emitter("Deep", "", "") + "</folder>"));
    EXPECT_EQ(t.manager.GetEmitterCount(), 3);
    Core::THolder<MP_Emitter> upper = t.manager.FindEmitterByName("Smoke_1");
    Core::THolder<MP_Emitter> lower = t.manager.FindEmitterByName("smoke_1");
    ASSERT_TRUE(upper && lower);
    EXPECT_NE(upper, lower);
    EXPECT_STREQ(upper->GetName(), "Smoke_1");
    EXPECT_TRUE(t.manager.FindEmitterByName("SMOKE_1").IsNull());
    EXPECT_TRUE(t.manager.FindEmitterByName("Smoke_").IsNull());
    EXPECT_TRUE(t.manager.FindEmitterByName(nullptr).IsNull());
    EXPECT_TRUE(t.manager.FindEmitterByName("Deep")); // folders are walked
    // Loaded templates end the start-up stopped and placed in an atlas.
    for (int id = t.manager.GetFirstEmitter(); id; id = t.manager.GetNextEmitter(id)) {
        EXPECT_EQ(t.manager.GetEmitter(id)->GetState(), 0);
        EXPECT_TRUE(t.manager.GetEmitter(id)->IsAtlasPlaced());
        EXPECT_EQ(Magic_GetLoopMode(id), 0); // the manager's loop mode
    }
}

TEST(Manager, AFileThatDoesNotOpenIsSkipped)
{
    TestManager t;
    // The emitter element is never closed, so the document can't be parsed. The failed load must
    // leave the manager able to take the next file, and only that file's emitter is counted.
    t.Load("<effects><emitter name=\"Broken\">", "broken.ptc");
    t.Load(Effect(Emitter("Fine", "", "")), "fine.ptc");
    EXPECT_EQ(t.manager.GetEmitterCount(), 1);
    EXPECT_EQ(t.manager.LoadFile("missing.ptc"), 0);
}

// Removal happens in the middle of an update pass. The pass that ends Short leaves Long at 16 ms,
// and the following one carries it on to 32, so the 100 ms of the cut pass are lost to Long and
// not made up later.
TEST(Manager, AnEmitterThatEndsRemovesItselfAndTheRestWaitForTheNextFrame)
{
    TestManager t;
    t.Load(Effect(Emitter("Short", "duration=\"50\" loop=\"0\"", "rate=\"0\"") +
                  Emitter("Long", "duration=\"0\"", "rate=\"1\"")));
    Core::THolder<Core::CScene> scene = Core::CScene::Create();
    Core::THolder<Core::CContainer> parent = Core::CContainer::Create();
    // The parent is in the scene before the children are added, and both then appear among the
    // scene's drawables.
    parent->SetScene(scene);
    Core::THolder<MP_Emitter> shortOne = t.Play("Short");
    Core::THolder<MP_Emitter> longOne = t.Play("Long");
    parent->AddChild(shortOne);
    parent->AddChild(longOne);
    ASSERT_EQ(scene->GetDrawables().size(), 2u);

    t.manager.UpdateEmitters(16);
    EXPECT_NEAR(Magic_GetPosition(longOne->GetId()), 16, 1e-9);
    // 16 + 100 ms is past the 50 ms duration, and with a rate of 0 and no looping the emitter has
    // nothing more to do. The test's own holder keeps the object alive, so it can still be
    // questioned after it has left its parent, the scene and the manager.
    t.manager.UpdateEmitters(100); // Short ends in this pass
    EXPECT_EQ(shortOne->GetState(), 0);
    EXPECT_TRUE(Core::ParentContainerOf(*shortOne).IsNull());
    EXPECT_TRUE(shortOne->GetScene().IsNull());
    EXPECT_EQ(scene->GetDrawables().size(), 1u);
    EXPECT_TRUE(t.manager.GetEmitter(shortOne->GetId()).IsNull());
    EXPECT_NEAR(Magic_GetPosition(longOne->GetId()), 16, 1e-9); // skipped this frame
    t.manager.UpdateEmitters(16);
    EXPECT_NEAR(Magic_GetPosition(longOne->GetId()), 32, 1e-9);
    parent->Remove(false);
}

// An emitter with an interval has a saved state from which its duplicates start, so the warm-up
// need not be simulated for each of them. Template and duplicates point to the same saved copy,
// hence a count of 1 for three emitters.
TEST(Manager, DuplicatesShareTheirDefinitionIdAndOneSavedCopy)
{
    TestManager t;
    t.Load(Effect(Emitter("Warm", "duration=\"1000\" interval=\"400\"", "rate=\"10\" life=\"2000\"") +
                  Emitter("Plain", "", "")));
    Core::THolder<MP_Emitter> source = t.manager.FindEmitterByName("Warm");
    {
        Core::THolder<MP_Emitter> a = t.Play("Warm"), b = t.Play("Warm");
        EXPECT_NE(a->GetId(), b->GetId());
        EXPECT_NE(a->GetId(), source->GetId());
        EXPECT_EQ(Magic_GetEmitterID(a->GetId()), Magic_GetEmitterID(source->GetId()));
        EXPECT_EQ(Magic_GetEmitterID(b->GetId()), Magic_GetEmitterID(source->GetId()));
        EXPECT_TRUE(a->IsCopy());
        EXPECT_FALSE(source->IsCopy());
        EXPECT_EQ(t.manager.GetCopyCount(), 1);
        EXPECT_EQ(a->GetCopy(), source->GetCopy());
        EXPECT_EQ(b->GetCopy(), source->GetCopy());
        // Play has already set the state to 1, but the start itself is put off until the first
        // update.
        EXPECT_TRUE(a->NeedsStart());
        t.manager.UpdateEmitters(16); // the first update starts them from the saved copy
        EXPECT_FALSE(a->NeedsStart());
        EXPECT_TRUE(Magic_InInterval(a->GetId()));
        // The saved copy stands at the interval, 400 ms, and the same update then adds its own 16.
        EXPECT_NEAR(Magic_GetPosition(a->GetId()), 416, 1e-6);
        EXPECT_EQ(Magic_GetParticlesCount(a->GetId()), Magic_GetParticlesCount(b->GetId()));
        // Both duplicates are taken out before their holders go, so the count after the block
        // shows what the template alone keeps.
        a->Remove(false);
        b->Remove(false);
    }
    EXPECT_EQ(t.manager.GetCopyCount(), 1); // the template still uses it
    Core::THolder<MP_Emitter> plain = t.Play("Plain");
    EXPECT_EQ(plain->GetCopy(), nullptr); // no interval: no saved copy
    plain->Remove(false);
}

TEST(Manager, ACopyWhoseOwnerIsGoneStopsAndLeaves)
{
    TestManager t;
    t.Load(Effect(Emitter("Endless", "duration=\"0\"", "rate=\"50\"")));
    // Kept outside the block because the holder goes with it. Both variables get the same number,
    // which the manager and the library each use for this emitter.
    MagicEmitter libraryId = 0;
    int id = 0;
    {
        Core::THolder<MP_Emitter> owned = t.Play("Endless");
        id = owned->GetId();
        libraryId = owned->GetId();
        t.platform->tick = 10;
        t.manager.UpdateByTimer();
        t.platform->tick = 26;
        t.manager.UpdateByTimer();
        // At 50 per second a particle is due every 20 ms, and the clock has reached 26, so the
        // copy is really running when it loses its owner.
        EXPECT_GT(Magic_GetParticlesCount(libraryId), 0);
        // The template and its running copy.
        EXPECT_EQ(t.manager.GetEmitterCount(), 2);
    } // the owner lets go without Remove
    // One more update is run before looking, since it is during updates that the manager gets to
    // drop a copy that nobody else holds.
    t.platform->tick = 42;
    t.manager.UpdateByTimer();
    EXPECT_EQ(t.manager.GetEmitterCount(), 1);
    EXPECT_TRUE(t.manager.GetEmitter(id).IsNull());
    EXPECT_EQ(Magic_GetEmitterName(libraryId), nullptr); // unloaded from the library
    EXPECT_TRUE(t.manager.FindEmitterByName("Endless")); // the template stays
}

// The file sets both modes to 1, so position mode 0 shows an override and 2 shows that the file's
// value is kept. The direction mode follows the same setting. The file says nothing about
// interpolation, which ends up on for settings 1 and 0 and off for 2.
TEST(Manager, LoadedEmittersTakeTheConfiguredModes)
{
    const struct {
        int interpolation, positionMode;
        bool interpolated;
        int emitterPositionMode; // the file says 1; position mode 2 leaves it
    } cases[] = {{1, 0, true, 0}, {2, 1, false, 1}, {0, 2, true, 1}};
    for (const auto& c : cases) {
        // A new manager for each case, so no setting or emitter is carried over from the one
        // before.
        MP_Manager manager;
        testsupport::TempDir dir;
        dir.Write("effects/m.ptc", Effect(Emitter("M", "position-mode=\"1\" direction-mode=\"1\"", "")));
        std::string former = platform::ContentRoot();
        platform::SetContentRoot(dir.Str());
        manager.Configure(nullptr, c.interpolation, 1, c.positionMode, 256, 256, 1, 1.0f, 0.1f, false);
        ASSERT_NE(manager.LoadFile("effects/m.ptc"), 0);
        platform::SetContentRoot(former);
        int id = manager.FindEmitterByName("M")->GetId();
        EXPECT_EQ(Magic_IsInterpolationMode(id), c.interpolated) << c.interpolation;
        EXPECT_EQ(Magic_GetEmitterPositionMode(id), c.emitterPositionMode) << c.positionMode;
        EXPECT_EQ(Magic_GetEmitterDirectionMode(id), c.emitterPositionMode) << c.positionMode;
        EXPECT_EQ(Magic_GetLoopMode(id), 1);
        manager.RefreshAtlas();
        manager.CloseFiles();
    }
}

// With interpolation off, the time handed to the update doesn't set the distance: 500 ms are
// passed, yet the position moves by the file's step of 20.
TEST(Manager, WithoutInterpolationAnEmitterAdvancesByItsOwnStep)
{
    MP_Manager manager;
    testsupport::TempDir dir;
    dir.Write("effects/s.ptc", Effect(Emitter("S", "duration=\"0\" step=\"20\"", "")));
    std::string former = platform::ContentRoot();
    platform::SetContentRoot(dir.Str());
    manager.Configure(nullptr, 2, 0, 2, 256, 256, 1, 1.0f, 0.1f, false);
    manager.LoadFile("effects/s.ptc");
    platform::SetContentRoot(former);
    manager.StopAll();
    Core::THolder<MP_Emitter> e = manager.GetEmitter(manager.DuplicateEmitter(manager.FindEmitterByName("S")->GetId()));
    e->SetState(1);
    manager.UpdateEmitters(500);
    EXPECT_NEAR(Magic_GetPosition(e->GetId()), 20, 1e-9);
    e->Remove(false);
}

// Removing a template has to reach the atlases as well, and this shows up after RefreshAtlas.
TEST(Manager, AtlasesFollowTheLibrarysChanges)
{
    TestManager t;
    testsupport::HeadlessEngineScope scope(256, 256, t.Dir().Str());
    Core::THolder<MP_Device_WRAP> device(new MP_Device_WRAP(256, 256, &scope.Engine()));
    t.Load(Effect(Emitter("A", "", "", "<frame shape=\"disc\" size=\"512\"/>") +
                  Emitter("B", "", "", "<frame shape=\"ring\" size=\"512\"/>")));
    // Each image fills an atlas of its own.
    ASSERT_EQ(t.manager.GetAtlasCount(), 2);
    // The pointer is remembered to show that the surviving atlas is the same object, moved down
    // from index 1 to 0 and not built again. An index past the end gives null.
    MP_Atlas* second = t.manager.GetAtlas(1);
    t.manager.RemoveEmitter(t.manager.FindEmitterByName("A")->GetId()); // its image goes, and its atlas
    t.manager.RefreshAtlas();
    ASSERT_EQ(t.manager.GetAtlasCount(), 1);
    EXPECT_EQ(t.manager.GetAtlas(0), second);
    EXPECT_EQ(t.manager.GetAtlas(1), nullptr);
}
