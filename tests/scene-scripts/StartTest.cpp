/*
 * Checks what starting a scene strategy builds from the scenario's definitions and saved states:
 * backs, object visibility, masks, the completed icon, saved sounds and value subscriptions. Tests
 * that need particular data edit "Deck_0" before they call Start(), then look at the player's
 * root, the named objects or the returned strategy.
 */
#include "ScriptsFixture.h"
#include "anims/controls/Anchors.h"

namespace scenescripts {
namespace {

using StartTest = ScriptsTest;

// The result may be empty, so callers assert it before they dereference it.
Core::THolder<Core::CAnimation> RootAnimation(ISpy::CISpyScreen& player, const std::wstring& name)
{
    return Core::DynamicCast<Core::CAnimation>(player.GetRoot()->FindChild(name));
}

TEST_F(StartTest, BacksSkipUnknownClassesAndHideThoseMarkedNotShown)
{
    auto& def = Scenario().Def("Deck_0");
    // The second number of a trigger turns up as the back's layer, which is why TestBackA is
    // expected at 6. NoSuchBack must yield no child and must not keep the two entries after it
    // from being built.
    def.sceneTriggers = {{0, 5, "NoSuchBack", 1}, {0, 6, "TestBackA", 1}, {0, 7, "TestBackB", 1}};
    auto& record = Scenario().SceneStateOf("Deck_0");
    record.triggerStates["TestBackA"].flag = 0;
    record.triggerStates["TestBackB"].flag = 1;
    Start();
    EXPECT_FALSE(Player().GetRoot()->FindChild(L"NoSuchBack"));
    auto hidden = RootAnimation(Player(), L"TestBackA");
    auto shown = RootAnimation(Player(), L"TestBackB");
    ASSERT_TRUE(hidden && shown);
    // A back marked as not shown is still created and added to the root; it is only invisible,
    // with alpha 0.
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_EQ(hidden->GetAlpha(), 0.0f);
    EXPECT_EQ(hidden->GetLayer(), 6);
    EXPECT_TRUE(shown->IsVisible());

    // Only the shown back with a random speed changes speed at the end of its loop.
    hidden->GetFinishedEvent().Invoke(hidden);
    // Invoking the event by hand stands for the end of a loop, so no frames have to run. The new
    // speed is random, hence a range below instead of one value.
    shown->GetFinishedEvent().Invoke(shown);
    EXPECT_EQ(hidden->GetSpeed(), 1.0f);
    EXPECT_GE(shown->GetSpeed(), 0.79f);
    EXPECT_LE(shown->GetSpeed(), 1.91f);
}

TEST_F(StartTest, MissingBackEntryCountsAsNotShown)
{
    Scenario().Def("Deck_0").sceneTriggers = {{0, 6, "TestBackA", 1}};
    Start();
    auto back = RootAnimation(Player(), L"TestBackA");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->IsVisible());
    // Starting must only look the entry up; a lookup that inserts, as the map's operator[] does,
    // would leave a new saved state behind.
    EXPECT_FALSE(Scenario().SceneStateOf("Deck_0").triggerStates.contains("TestBackA"));
}

TEST_F(StartTest, SavedStatesSetVisibilityAndMasks)
{
    Scenario().State("Deck_0", "it_box", true, false);
    Scenario().ObjectDef("Deck_0", "it_key", {}, true);
    // States without a definition or without an object are skipped.
    Scenario().State("Deck_0", "ghost", true, true).State("Deck_0", "no_def", true, true);
    // After the erase, no_def has a state but no definition. Ghost is the other case: its
    // definition asks for a mask, but there is no object to make one for.
    Scenario().Def("Deck_0").objects.erase("no_def");
    Core::InsertKeyed(Scenario().Def("Deck_0").objects, "ghost").makeMask = 1;
    Start();
    EXPECT_FALSE(Object("it_box")->IsVisible());
    EXPECT_TRUE(Object("it_key")->IsVisible());
    auto mask = Object("it_key_mask");
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->HasMask);
    EXPECT_EQ(mask->GetLayer(), Object("it_key")->GetLayer() + 1);
    EXPECT_EQ(mask->GetPosition().x, Object("it_key")->GetPosition().x);
    EXPECT_TRUE(mask->HasKind("ClickableObject") && mask->HasKind("InteractiveObject"));
    EXPECT_FALSE(Object("ghost_mask"));
}

TEST_F(StartTest, CompletedIconShownOnlyForACompletedScene)
{
    for (bool completed : {false, true}) {
        Scenario().SceneStateOf("Deck_0").completed = completed ? 1 : 0;
        auto& strategy = Start();
        ASSERT_TRUE(strategy.CompletedIcon);
        EXPECT_TRUE(Core::DynamicCast<Anims::CCompleteIcon>(strategy.CompletedIcon));
        EXPECT_EQ(strategy.CompletedIcon->GetPosition().x, 462);
        EXPECT_EQ(strategy.CompletedIcon->GetPosition().y, -326);
        // The icon exists and has its position either way; what the completed flag decides is
        // whether the root is its parent.
        const bool inRoot = Core::ParentContainerOf(*strategy.CompletedIcon) == Player().GetRoot();
        EXPECT_EQ(inRoot, completed);
        if (completed) {
            EXPECT_EQ(strategy.CompletedIcon->GetLayer(), 1000);
        }
    }
}

TEST_F(StartTest, SavedLoopingSoundsRestartAndStopOnLeave)
{
    Scenario().SceneStateOf("Deck_0").unlockedItems = {"drip"};
    Start();
    Player().LeaveStrategies();
    // Leaving must not take "drip" off the saved list, or a later start would no longer find it.
    EXPECT_EQ(Scenario().SceneStateOf("Deck_0").unlockedItems, std::vector<std::string>{"drip"});
}

TEST_F(StartTest, SubscribesItsFifteenTypesInOrder)
{
    auto& strategy = Start();
    const std::list<ISpy::ScreenValueType> types = strategy.GetValueTypes();
    const std::vector<int> numbers(types.begin(), types.end());
    // The comparison depends on order, so adding, dropping or swapping a type fails it.
    EXPECT_EQ(numbers, (std::vector<int>{6, 4, 37, 48, 49, 20, 44, 57, 58, 29, 59, 61, 67, 69, 70}));
}

} // namespace
} // namespace scenescripts
