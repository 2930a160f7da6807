/*
 * Checks how resource folders map string keys to creators and how the classes they create are
 * built, counted and released. Small toy folders and toy classes stand in for the game's, so exact
 * reference counts and build orders can be expected. A folder fills itself at its first lookup and
 * keeps its state, as do the static counters and logs, across tests; tests that depend on a fresh
 * start call ReleaseAll or clear the log first. Built objects hold themselves through their child
 * links, so each test ends by calling Remove on what it made. The last test looks into the real
 * game folders.
 */
#include "ToyClasses.h"
#include "anims/registry/Folders.h"
#include "anims/registry/ResourceFolder.h"
#include "core2/ContainerRImplement.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/GeneratedConformance.h"
#include "support/HeadlessEngineScope.h"
#include <gtest/gtest.h>

namespace {

using Core::THolder;

// True when a holder is set; takes the object apart (built trees hold themselves until Remove).
template <class T>
bool Made(THolder<T> object)
{
    if (!object) return false;
    object->Remove(false);
    return true;
}

// AddClass files a class under its asset name, here "Cursor" and "j_case", while Add takes the key
// as given. Registrations counts how often Register has run.
struct ToyFolder : Anims::CResourceFolder<ToyFolder> {
    using Base = Core::CContainer;
    // ReleaseAll does not reset this count, so a test compares it with the value it read
    // beforehand.
    static int& Registrations()
    {
        static int n = 0;
        return n;
    }
    void Register()
    {
        ++Registrations();
        AddClass<toy::CCursor>();
        AddClass<toy::Cj_case>();
        Add<toy::CCR_Light_1>("CR_Light_1");
    }
};

// Base is the type TryCreate hands out when the caller names none. "NotAControl" is filed with a
// class that does not derive from it, to give the typed lookup something to refuse.
struct ControlFolder : Anims::CResourceFolder<ControlFolder> {
    using Base = Core::UI::CControlBase;
    void Register()
    {
        AddClass<toy::CCheckBox>();
        Add<toy::Cj_case>("NotAControl");
    }
};

// A creator that counts its deletions.
class CountingCreator : public Core::IContainerR {
public:
    ~CountingCreator() override { ++Deleted(); }
    // Shared by all creators and never reset by itself, so a test sets it to zero before counting.
    static int& Deleted()
    {
        static int n = 0;
        return n;
    }
    THolder<Core::CContainer> Create() override { return Core::CContainer::Create(); }
};

// Three creators under two keys: the registration list keeps all three, the name map only two
// entries.
struct CountingFolder : Anims::CResourceFolder<CountingFolder> {
    using Base = Core::CContainer;
    void Register()
    {
        AddCreator("first", THolder<Core::IContainerR>(new CountingCreator));
        AddCreator("second", THolder<Core::IContainerR>(new CountingCreator));
        AddCreator("first", THolder<Core::IContainerR>(new CountingCreator)); // a key entered twice
    }
};

TEST(Registry, AssetNamesDropExactlyOneLeadingC)
{
    struct Case {
        std::wstring_view className, asset;
    };
    // Only the first letter goes: CCheckBox gives CheckBox, where stripping every leading C would
    // give heckBox. The rest is kept letter for letter.
    for (const Case c : {Case{L"CCursor", L"Cursor"}, Case{L"CCheckBox", L"CheckBox"},
                         Case{L"CCR_Light_1", L"CR_Light_1"}, Case{L"Cj_case", L"j_case"},
                         Case{L"CConrtolRoomSteam", L"ConrtolRoomSteam"}, Case{L"CComix1_page1", L"Comix1_page1"}})
        EXPECT_EQ(Anims::AssetNameOf(c.className), c.asset);
    // Built trees hold themselves until Remove takes them apart.
    auto assetOf = [](THolder<Core::CContainer> made) {
        // The name is copied out before the object is taken apart.
        const std::wstring name = made->GetAssetName();
        made->Remove(false);
        return name;
    };
    EXPECT_EQ(assetOf(toy::CCursor::Create()), L"Cursor");
    EXPECT_EQ(assetOf(toy::CCheckBox::Create()), L"CheckBox");
    EXPECT_EQ(assetOf(toy::CCR_Light_1::Create()), L"CR_Light_1");
    EXPECT_EQ(assetOf(toy::Cj_case::Create()), L"j_case");
}

TEST(Registry, CreatorCounts)
{
    THolder<Core::IContainerR> made = Core::ContainerRImplement<toy::CCursor>::Make();
    // A creator made directly is held by this holder alone; registering one adds the folder's two
    // counts.
    EXPECT_EQ(made->GetRefCount(), 1);
    THolder<Core::IContainerR> registered = ToyFolder::GetFactory("Cursor");
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->GetRefCount(), 3); // name map, registration list, this holder
    registered = nullptr;
    registered = ToyFolder::GetFactory("Cursor");
    THolder<Core::CContainer> a = registered->Create();
    THolder<Core::CContainer> b = registered->Create();
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(a->GetRefCount(), 1 + 2 * 2); // the caller's count and the two links of each child
    // Creating objects does not add to the creator's count, so it is the same 3 as before.
    EXPECT_EQ(registered->GetRefCount(), 3);
    a->Remove(false);
    b->Remove(false);
}

TEST(Registry, FolderRegistersOnceAtItsFirstLookup)
{
    // Another test may have filled the folder already, so it is emptied to make the next lookup
    // the first one.
    ToyFolder::ReleaseAll();
    const int before = ToyFolder::Registrations();
    EXPECT_FALSE(ToyFolder::IsRegistered());
    EXPECT_TRUE(Made(ToyFolder::Create("j_case")));
    EXPECT_EQ(ToyFolder::Registrations(), before + 1);
    EXPECT_EQ(ToyFolder::GetRegistrationCount(), 3u);
    EXPECT_TRUE(ToyFolder::GetFactory("CR_Light_1"));
    EXPECT_TRUE(Made(ToyFolder::Create("Cursor")));
    // The later lookups found the folder filled, so Register has still run only once since the
    // release.
    EXPECT_EQ(ToyFolder::Registrations(), before + 1);
}

TEST(Registry, UnknownKeysYieldNothing)
{
    // From a fresh registration: an earlier run of this test left "Nothing" behind.
    ToyFolder::ReleaseAll();
    // Made only to trigger the registration, so that size is that of the filled map.
    Made(ToyFolder::Create("Cursor"));
    const std::size_t size = ToyFolder::GetNameMapSize();
    // Near misses: wrong case, a trailing space, the full class name, a key of another folder and
    // the empty key. Each is asked for twice, so an entry left behind by the first call would show
    // in the second or in the map's size.
    for (const char* key : {"cursor", "Cursor ", "CCursor", "CheckBox", ""}) {
        EXPECT_FALSE(ToyFolder::Create(key)) << key;
        EXPECT_FALSE(ToyFolder::Create(key)) << key;
        EXPECT_EQ(ToyFolder::GetNameMapSize(), size) << key;
    }
    // GetFactory leaves an empty entry behind once; Create then treats it as unknown.
    EXPECT_FALSE(ToyFolder::GetFactory("Nothing"));
    EXPECT_EQ(ToyFolder::GetNameMapSize(), size + 1);
    EXPECT_FALSE(ToyFolder::GetFactory("Nothing"));
    EXPECT_EQ(ToyFolder::GetNameMapSize(), size + 1);
    EXPECT_FALSE(ToyFolder::Create("Nothing"));
}

TEST(Registry, TypedLookupRefusesAnotherType)
{
    // With no type named, the result comes as the folder's Base, which the static_assert below
    // pins at compile time.
    auto box = ControlFolder::TryCreate("CheckBox");
    ASSERT_TRUE(box);
    static_assert(std::is_same_v<decltype(box), THolder<Core::UI::CControlBase>>);
    EXPECT_FALSE(ControlFolder::TryCreate("NotAControl"));
    // The same key succeeds when a wider type is asked for, so the refusal above came from the
    // type and not from a missing key.
    EXPECT_TRUE(Made(ControlFolder::TryCreate<Core::CContainer>("NotAControl")));
    EXPECT_TRUE(Made(ControlFolder::TryCreate(std::wstring(L"CheckBox"))));
    EXPECT_FALSE(ToyFolder::TryCreate<toy::Cj_case>("Cursor")); // built, refused, taken apart
    EXPECT_FALSE(ControlFolder::TryCreate(std::wstring(L"Missing")));
    EXPECT_FALSE(ToyFolder::TryCreate<toy::CCursor>("j_case"));
    box->Remove(false);
}

TEST(Registry, EachCreatorIsDeletedExactlyOnce)
{
    // Released before the counter is zeroed, so creators left from an earlier run are not counted
    // among the deletions below.
    CountingFolder::ReleaseAll();
    CountingCreator::Deleted() = 0;
    THolder<Core::IContainerR> first = CountingFolder::GetFactory("first");
    ASSERT_TRUE(first);
    // The name map, the registration list and this holder. The other creator entered as "first"
    // has no map entry of its own, but the list still keeps it until the release.
    EXPECT_EQ(first->GetRefCount(), 3);
    EXPECT_EQ(CountingFolder::GetRegistrationCount(), 3u);
    EXPECT_EQ(CountingFolder::GetNameMapSize(), 2u);
    CountingFolder::ReleaseAll();
    EXPECT_EQ(CountingCreator::Deleted(), 2); // the one still held here survives
    EXPECT_EQ(first->GetRefCount(), 1);
    // Drops the last count on the third creator, which brings the deletions to one for each
    // creator made.
    first = nullptr;
    EXPECT_EQ(CountingCreator::Deleted(), 3);
}

TEST(Registry, CreateBuildsActivatesAndCountsOnce)
{
    auto box = toy::CCheckBox::Create();
    // Create must activate the object itself, and once only.
    EXPECT_EQ(box->activations, 1);
    EXPECT_EQ(box->GetRefCount(), 1 + 2 * 2);
    EXPECT_TRUE(box->GetName().empty());
    EXPECT_EQ(box->GetChildCount(), 2u);
    EXPECT_EQ(box->GetKept(1)->GetName(), L"Tick");
    // The check box has kept slots 0 and 1; a slot beyond them yields an empty holder.
    EXPECT_FALSE(box->GetKept(7));
    box->Remove(false);
}

TEST(Registry, ToyClassesConform)
{
    testsupport::HeadlessEngineScope engine;
    // CheckGenerated returns a list of the mismatches it finds, so an empty list means the class
    // conforms. Two build steps but one kept child is right here: the Shadow piece is built but
    // has no slot.
    const auto cursor = testsupport::CheckGenerated<toy::CCursor>(
        {.assetName = L"Cursor",
         .buildSteps = 2,
         .kept = {L"Arrow"},
         .accessors = {{"GetKept(0)", [](toy::CCursor& c) { return c.GetKept(0); }, L"Arrow"}}});
    EXPECT_TRUE(cursor.empty()) << ::testing::PrintToString(cursor);
    const auto box = testsupport::CheckGenerated<toy::CCheckBox>(
        {.assetName = L"CheckBox", .buildSteps = 2, .kept = {L"Box", L"Tick"}});
    EXPECT_TRUE(box.empty()) << ::testing::PrintToString(box);
    const auto light =
        testsupport::CheckGenerated<toy::CCR_Light_1>({.assetName = L"CR_Light_1", .buildSteps = 1, .kept = {L"Glow"}});
    EXPECT_TRUE(light.empty()) << ::testing::PrintToString(light);
    const auto jcase = testsupport::CheckGenerated<toy::Cj_case>({.assetName = L"j_case"});
    EXPECT_TRUE(jcase.empty()) << ::testing::PrintToString(jcase);
    // The harness notices a wrong promise.
    const auto wrong =
        testsupport::CheckGenerated<toy::CCursor>({.assetName = L"cursor", .buildSteps = 3, .kept = {L"Shadow"}});
    // The exact number counts every mismatch the harness reports, so adding or dropping a check
    // there changes it.
    EXPECT_EQ(wrong.size(), 7u) << ::testing::PrintToString(wrong);
}

TEST(Registry, StepwiseBuildOneStepPerFrameParentFirst)
{
    testsupport::HeadlessEngineScope engine;
    auto& queue = WarmUpQueue::Instance();
    // Every toy class writes to the same log, so what earlier tests built has to go first.
    toy::BuildLog().clear();
    auto parent = toy::CParent::CreateChild(true);
    EXPECT_TRUE(toy::BuildLog().empty());
    // Only the parent's own three steps are known yet. Each kid brings two more once it is made,
    // for 3 + 3 * 2 = 9 in all.
    EXPECT_EQ(queue.RemainingSteps(), 3);
    std::vector<std::size_t> logSizes;
    // The limit of 30 frames lets the test fail instead of hanging if the queue never runs dry.
    for (int frame = 0; frame < 30 && !queue.IsEmpty(); ++frame) {
        queue.ProcessOne();
        logSizes.push_back(toy::BuildLog().size());
    }
    EXPECT_TRUE(queue.IsEmpty());
    for (std::size_t i = 1; i < logSizes.size(); ++i)
        EXPECT_LE(logSizes[i] - logSizes[i - 1], 1u);
    // The parent finishes all its steps before the first kid starts, and the kids then build one
    // after another.
    const std::vector<std::string> expected = {"Parent:0", "Parent:1", "Parent:2", "Kid:0", "Kid:1",
                                               "Kid:0",    "Kid:1",    "Kid:0",    "Kid:1"};
    EXPECT_EQ(toy::BuildLog(), expected);
    ASSERT_TRUE(parent->GetKept(2));
    auto kid = Core::DynamicCast<toy::CKid>(parent->GetKept(2));
    ASSERT_TRUE(kid);
    EXPECT_EQ(kid->GetKept(1)->GetName(), L"Right");
    EXPECT_EQ(parent->GetRefCount(), 1 + 2 * 3); // the queue has let go
    parent->Remove(false);
}

TEST(Registry, FailingBuildStepLeaksNothing)
{
    // The step fails before any piece, after the kept A, and after A and the unkept B. Alive
    // counts the object itself as well as its pieces, so a leak of either shows.
    for (int step = 0; step < 3; ++step) {
        const int before = toy::CountedContainer::Alive();
        toy::FailingStep() = step;
        EXPECT_THROW(toy::CFailing::Create(), std::bad_alloc) << step;
        EXPECT_EQ(toy::CountedContainer::Alive(), before) << step;
    }
    // No step has the number -1, so building works again, here and in later tests.
    toy::FailingStep() = -1;
    auto ok = toy::CFailing::Create();
    EXPECT_EQ(ok->GetChildCount(), 3u);
    ok->Remove(false);
}

TEST(Registry, KeptChildrenAreReleasedLastMadeFirst)
{
    toy::DeathLog().clear();
    auto object = toy::CReleaseOrder::Create();
    object->Remove(false); // the child list lets go; the kept holders still count each child
    EXPECT_TRUE(toy::DeathLog().empty());
    // Destroys the object and with it the kept holders, which must let go from the last slot to
    // the first.
    object = nullptr;
    EXPECT_EQ(toy::DeathLog(), (std::vector<std::wstring>{L"Third", L"Second", L"First"}));
}

TEST(Registry, NamedChildMapHandsOutChildrenByName)
{
    auto object = toy::CCursor::Create();
    // The map's key is chosen by the caller and is separate from the child's own name: "arrow"
    // finds the child named Arrow, and "Arrow" finds nothing.
    object->KeepNamed("arrow", object->GetKept(0));
    auto& map = object->GetNamedChildMap();
    ASSERT_EQ(map.count("arrow"), 1u);
    EXPECT_EQ(map.at("arrow")->GetName(), L"Arrow");
    EXPECT_EQ(map.count("Arrow"), 0u);
    object->Remove(false);
}

TEST(Registry, LayoutBuildsInItsOwnConstructor)
{
    THolder<toy::ToyScreen> screen(new toy::ToyScreen);
    // The body of ToyScreen's constructor runs after that of its layout base, so it must already
    // see both pieces.
    EXPECT_EQ(screen->constructedAfterLayout, 2u);
    // The asset name is that of the layout, not of the class derived from it.
    EXPECT_EQ(screen->GetAssetName(), L"ToyScreenLayout");
    EXPECT_EQ(screen->GetKept(0)->GetName(), L"OkButton");
    screen->Remove(false);
}

TEST(Registry, GameFoldersHoldTheirClasses)
{
    // Every game folder has landed: the item and journal pictures, the chapter maps and the cards.
    EXPECT_TRUE(Anims::Items::GetFactory("axe"));
    EXPECT_TRUE(Anims::JImages::GetFactory("j_case"));
    EXPECT_TRUE(Anims::Chapters::GetFactory("chapter0"));
    // True by now because the lookup above has filled the folder.
    EXPECT_TRUE(Anims::Chapters::IsRegistered());
    EXPECT_TRUE(Anims::FlashCards::GetFactory("Letter_0"));
    EXPECT_FALSE(Anims::FlashCards::GetFactory("Letter_99"));
}

} // namespace
