// The common form of the generated classes, run over the ambience classes: creation, kept children,
// stepwise building, timelines, draw order, and the catalogue the developer viewer lists. The glue's
// promises are checked with no effect loaded; what a loaded effect adds (the emitter child, added
// at activation) is checked by the particle tests.
#include "support/AmbienceFixtures.h"

#include "anims/registry/Catalogue.h"
#include "families/ambience/Dog.h"
#include "families/ambience/Lights.h"
#include "families/ambience/ParticleEmitters.h"
#include "families/ambience/ParticleHolders.h"
#include "families/ambience/Placeholders.h"
#include "families/ambience/SeaShadow.h"
#include "support/GeneratedConformance.h"
#include "support/HeadlessEngineScope.h"
#include "core2/Delegate.h"
#include "core2/UI/WarmUpQueue.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace ISpy;

using namespace ambience_test;

namespace {

using Kept = std::vector<std::wstring>;

// Runs one shared set of checks over the ambience classes, taking most of them from the class list
// macros. Check turns a class's expected steps, kept children and timeline into a
// GeneratedExpectation, and the problems found are collected and reported together at the end.
// OrphanSweep then empties the warm-up queue, so that work left by one class does not reach the
// next. The later tests cover lookup by name, layers added up from parent to child, and a build
// started before its first step.
std::wstring WithoutC(const char* className)
{
    std::wstring name;
    // Starts after the first letter, so "CTCGR_Dog" gives "TCGR_Dog"; the name must not be empty.
    // Widening one char at a time is right for ASCII names.
    for (const char* c = className + 1; *c; ++c)
        name.push_back(static_cast<wchar_t>(*c));
    return name;
}

// Children that the checks built stepwise but whose parents went before the queue reached them
// would keep themselves alive through their own children once built: each is taken apart as the
// queue finishes it.
class OrphanSweep {
public:
    OrphanSweep() : m_delegate(Core::MakeDelegate(this, &OrphanSweep::OnBuilt))
    {
        Queue().GetBuiltEvent().Add(m_delegate);
    }
    // The queue is emptied while the delegate is still attached, since children finished here are
    // the ones that need sweeping. The limit of 10000 calls keeps a queue that never empties from
    // hanging the run.
    ~OrphanSweep()
    {
        for (int frames = 0; !Queue().IsEmpty() && frames < 10000; ++frames)
            Queue().ProcessOne();
        Queue().GetBuiltEvent().Remove(m_delegate);
    }

private:
    static WarmUpQueue& Queue() { return WarmUpQueue::Instance(); }
    void OnBuilt(Core::THolder<Core::CComponent> built)
    {
        // A child that has a parent is left alone, because removing the parent takes care of it.
        if (!Core::ParentContainerOf(*built)) built->Remove(false);
    }
    // Kept as a member so that the destructor detaches the same delegate that the constructor
    // attached.
    WarmUpQueue::BuiltEvent::DelegateHolder m_delegate;
};

using Timeline = std::optional<std::array<float, 3>>; // length, loops, plays

template <class T>
void Check(const char* className, std::int32_t steps, Kept kept, Timeline tail, std::vector<std::string>& problems,
           bool hasPlace = false)
{
    testsupport::GeneratedExpectation<T> e;
    e.assetName = WithoutC(className);
    e.buildSteps = steps;
    e.kept = std::move(kept);
    // The three floats carry a count and a flag as well: {5, -1, 1} means 5 s long, a loop value
    // of -1 and playing once created, while {1, 0, 0} is 1 s long and not playing.
    if (tail) {
        const auto [length, loops, plays] = *tail;
        e.tail = typename testsupport::GeneratedExpectation<T>::Timeline{
            length, 1.0f, 0.0f, length, static_cast<std::int32_t>(loops), plays != 0.0f};
    } else if constexpr (std::is_base_of_v<Core::CAnimation, T>) {
        // Asked just of classes derived from CAnimation; for the others an empty timeline leaves
        // the expectation untouched.
        e.noTimeline = true;
    }
    // Decided at compile time, because GetPlace does not have to exist in the other classes this
    // template is used with.
    if constexpr (std::is_base_of_v<CPlaceHolderAnimation, T>) {
        if (hasPlace)
            e.accessors.push_back({"GetPlace",
                                   [](T& t) {
                                       Core::THolder<Core::CContainer> place;
                                       return Core::THolder<Core::CComponent>(t.GetPlace(place));
                                   },
                                   L"Place"});
    }
    // The class name is put in front, since the problems of all classes end up in one list.
    for (const std::string& p : testsupport::CheckGenerated(e))
        problems.push_back(std::string(className) + ": " + p);
    // Created after the checks for the sake of its destructor, which empties the queue as this
    // function returns.
    OrphanSweep sweep;
}

} // namespace

TEST(AmbienceForm, EveryClassKeepsTheGluesPromises)
{
    testsupport::HeadlessEngineScope engine;
    LoadedManager();
    // Effects stay hidden for the whole test. With one loaded, a class would gain an emitter child
    // and the kept lists below would no longer match.
    EffectsHidden hidden;
    std::vector<std::string> problems;
    int checked = 0;
// The list macro expands this once per class, so a class added to the list is checked without a
// new line here, but it does change the total compared at the end.
#define QUENLITH_CHECK_EMITTER(Name, Base, Look, ...) \
    Check<Anims::Name>(#Name, 1, {}, std::nullopt, problems); \
    ++checked;
    QUENLITH_PARTICLE_EMITTER_CLASSES(QUENLITH_CHECK_EMITTER)
#undef QUENLITH_CHECK_EMITTER
    const std::pair<const char*, float> lights[] = {
        {"CWirelessRoom_light", 5}, {"CWHB_Back", 5},     {"CVerandah_light_1", 20}, {"CTR_yellow", 10},
        {"CTR_Dust", 10},           {"CTR_blue", 15},     {"CTCGR_Light_1", 7},      {"CTCGR_Light_2", 7},
        {"CTCGR_Light_3", 7},       {"CTCGR_Light_4", 7},
    };
    // Steps through the rows along with the list macro, so the table needs one row per class in
    // the same order. The name comparison in the macro shows when the two have drifted apart.
    std::size_t l = 0;
#define QUENLITH_CHECK_LIGHT(Name, Base, Look, ...) \
    EXPECT_STREQ(lights[l].first, #Name); \
    Check<Anims::Name>(#Name, 1, {}, std::array<float, 3>{lights[l++].second, -1, 1}, problems); \
    ++checked;
    QUENLITH_LIGHT_CLASSES(QUENLITH_CHECK_LIGHT)
#undef QUENLITH_CHECK_LIGHT
    const std::pair<const char*, Kept> holders[] = {
        {"CTR_Steam", {L"TR_PipeSteam"}},         {"CSB_Steam", {L"BathSteam"}},
        {"CCR_Steam", {L"ConrtolRoomSteam"}},     {"CWR_Spark", {L"Spark"}},
        {"CFCG_Fire1", {L"FCG_Fire_particle_1"}}, {"CFCG_Fire2", {L"FCG_Fire_particle_2"}},
        {"CFCG_Fire3", {L"FCG_Fire_particle_3"}}, {"CFCG_Fire4", {L"FCG_Fire_particle_4"}},
        {"CFCB_par", {L"FCB_par_particle"}},
    };
    // Moves on for the holders that have a row. CVerandah_light_2 has none: it is checked with its
    // own four steps, "Fog" child and 10 s timeline, and leaves the index where it is.
    std::size_t h = 0;
#define QUENLITH_CHECK_HOLDER(Name, Base, Look, ...) \
    if (std::string(#Name) == "CVerandah_light_2") \
        Check<Anims::Name>(#Name, 4, {L"Fog"}, std::array<float, 3>{10, -1, 1}, problems); \
    else if (std::string(#Name) == "CSB_Steam") \
        Check<Anims::Name>(#Name, 1, holders[h++].second, std::array<float, 3>{5, -1, 1}, problems); \
    else \
        Check<Anims::Name>(#Name, 1, holders[h++].second, std::array<float, 3>{1, 0, 0}, problems); \
    ++checked;
    QUENLITH_PARTICLE_HOLDER_CLASSES(QUENLITH_CHECK_HOLDER)
#undef QUENLITH_CHECK_HOLDER
#define QUENLITH_CHECK_PLACEHOLDER(Name, Base, Look, ...) \
    Check<Anims::Name>(#Name, 1, {L"Place"}, \
                       std::array<float, 3>{std::string(#Name) == "CflyAway" ? 1.5f : 0.5f, 0, 0}, problems, true); \
    ++checked;
    QUENLITH_PLACEHOLDER_CLASSES(QUENLITH_CHECK_PLACEHOLDER)
#undef QUENLITH_CHECK_PLACEHOLDER
    Check<Anims::CTCGR_Dog>("CTCGR_Dog", 12,
                            {L"mask", L"dog1", L"dog2", L"dog3", L"dog4", L"dog5", L"dog6", L"dog7", L"dog8", L"dog9",
                             L"dog10", L"dog5_motion"},
                            std::array<float, 3>{3.5f, 0, 1}, problems);
    // Twenty build steps but no kept children, so the two numbers are independent; the dog has
    // twelve of both.
    Check<Anims::CSea>("CSea", 20, {}, std::nullopt, problems);
    Check<Anims::Cshadow>("Cshadow", 1, {}, std::array<float, 3>{0.8f, -1, 1}, problems);
    checked += 3;
    // Guards the lists themselves: a class that dropped out of one would otherwise go unchecked
    // without any failure.
    EXPECT_EQ(checked, 46);
    // One failure per problem, so a single run names every class that broke a promise.
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
}

// Unlike the folder Backs, the catalogue also finds classes such as Sea and Spark that are meant
// as children. The lookup creates no object, so no engine is set up.
TEST(AmbienceForm, TheViewersCatalogueFindsTheChildOnlyClassesByName)
{
    const wchar_t* const names[] = {L"Spark",  L"HintParticle", L"ActiveHintSmall", L"ConrtolRoomSteam",  L"Sea",
                                    L"shadow", L"TCGR_Dog",     L"flyAway",         L"WirelessRoom_light"};
    for (const wchar_t* name : names) {
        const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(name);
        ASSERT_TRUE(entry);
        // The entry stores the class name with its leading C, and turning that back into an asset
        // name must give the name searched for.
        EXPECT_EQ(Anims::AssetNameOf(entry->className), name);
    }
    EXPECT_STREQ(Anims::FindInCatalogue(L"Spark")->base, "CMagicParticle");
    EXPECT_STREQ(Anims::FindInCatalogue(L"flyAway")->base, "CPlaceHolderAnimation");
}

// A child's layer is added to its parent's, and this goes down through the children: the dog's
// mask has 1 of its own and ends at 5 + 1 = 6.
TEST(AmbienceForm, AChildOfOrderZeroInAParentOfOrderFiveDrawsAtFive)
{
    testsupport::HeadlessEngineScope engine;
    LoadedManager();
    Core::THolder<Core::CContainer> parent = Core::CContainer::Create();
    parent->SetLayer(5);
    Core::THolder<Anims::CSpark> spark = Anims::CSpark::CreateChild(false);
    parent->AddChild(Core::THolder<Core::CComponent>(spark));
    EXPECT_EQ(spark->GetLayer(), 5);
    for (const auto& child : spark->GetChildren())
        EXPECT_EQ(child->GetLayer(), 5) << "anchor and emitter";

    Core::THolder<Anims::CTCGR_Dog> dog = Anims::CTCGR_Dog::Create();
    // The dog was fully built before it got a parent, so joining one must move the layers of
    // children that already exist.
    parent->AddChild(Core::THolder<Core::CComponent>(dog));
    EXPECT_EQ(dog->GetRole(L"dog1")->GetLayer(), 5);
    EXPECT_EQ(dog->GetRole(L"mask")->GetLayer(), 6);
    parent->Remove(false);
}

TEST(AmbienceForm, BuildStepwiseBeforeTheFirstStepMakesNoChildButStartsTheTimeline)
{
    testsupport::HeadlessEngineScope engine;
    Core::THolder<Anims::CTCGR_Dog> dog = Anims::CTCGR_Dog::Create();
    // Create leaves the dog playing, so it is stopped first; otherwise the check after Build would
    // pass whatever Build did.
    dog->Stop();
    EXPECT_FALSE(dog->IsPlaying());
    const std::size_t children = dog->GetChildCount();
    // Step -1 comes before the first child's step, so Build has no child to add and just starts
    // the timeline from zero.
    dog->SetCurrentBuildStep(-1);
    dog->Build(true);
    EXPECT_EQ(dog->GetChildCount(), children);
    EXPECT_TRUE(dog->IsPlaying());
    EXPECT_EQ(dog->GetTime(), 0.0f);
    dog->Remove(false);
}
