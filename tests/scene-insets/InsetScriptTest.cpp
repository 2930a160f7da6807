/*
 * Runs the real inset script behind the probe strategy. A test writes events, which are lists of
 * actions under a key, and sometimes triggers into the double's definition, opens the inset past
 * its fade and clicks "lock". It then compares the posted event types and the part states in the
 * profile. The recorder is cleared once the inset is shown, so the expected lists begin with the
 * click. Editing records needs a started player, which SetUp provides.
 */
#include "InsetFixture.h"
#include "state/GameData.h"
#include "core2/KeyedMap.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include <functional>

using namespace State;

namespace sceneinsets {

namespace {

// The kind picks the effect, as the tests below show: 5 posts a script event carrying the name, 3
// sets a part's present state, 6 closes the inset. Kinds that take no value leave it at 0.
GroupItem Action(int kind, const std::string& name, bool value = false)
{
    GroupItem item;
    item.kind = kind;
    item.name = name;
    item.value = value ? 1 : 0;
    return item;
}

class InsetScriptTest : public InsetTest {
protected:
    void SetUp() override
    {
        InsetTest::SetUp();
        Start();
        strategy->useScript = true;
    }
    // Returns the live record, so edits reach the strategy. The entry must exist, because the
    // result of find is dereferenced unchecked; PartState has the same precondition.
    InsetDef& Def() { return CGameData::Instance().insets.find(kDoubleName)->second; }
    ObjectState& PartState(const std::string& name)
    {
        return Scenario().Profile().insets.find(kDoubleName)->second.objects.find(name)->second;
    }
    // The key is the part's name, or name_counter_item for a counted part clicked with a held
    // item. A second call with the same key replaces the actions.
    void Event(const std::string& key, std::vector<GroupItem> actions)
    {
        GroupDef& event = Core::InsertKeyed(Def().groups, key);
        event.items = std::move(actions);
    }
    void OpenShown()
    {
        ASSERT_TRUE(strategy->OpenInset(kDoubleName, 0));
        // Ten frames of 0.05 s make 0.5 s, longer than the opening fade. The pointer rests at
        // (900, 100), outside the inset's 80..420 square.
        for (int i = 0; i < 10; ++i)
            Frame({900, 100}, 0.05f);
        Recorder().Clear();
    }
    // (120, 120) lies in "lock" (100..200) but outside "lid" (150..300), so only one part is hit.
    void ClickLock() { strategy->OnInsetClick(nullptr, Core::Vector2{120, 120}, Core::Input::Key{}); }
};

TEST_F(InsetScriptTest, ACountedPartClickedWithAnItemRunsTheEventOfItsKey)
{
    // Counter 2 and the held item "key" lead to the event "lock_2_key". The item is reported spent
    // (39) before the event's own action posts 49.
    PartState("lock").counter = 2;
    Event("lock_2_key", {Action(5, "lockOpened")});
    OpenShown();
    Player().SetHeldItem("key");
    ClickLock();
    EXPECT_EQ(Types(), (std::vector<int>{44, 39, 49}));
    EXPECT_EQ(Recorder().Last(ISpy::ItemSpent)->data.Text, "key");
    EXPECT_EQ(Recorder().Last(ISpy::ScriptEvent)->data.Text, "lockOpened");
}

TEST_F(InsetScriptTest, AnActivePartWithoutAnEventPostsDropTwiceAndAnInactiveOneNothingOfItsOwn)
{
    OpenShown();
    ClickLock();
    // One drop comes from the script for the active part. As there is no event to run, the click
    // counts as not taken and the handler adds its own.
    EXPECT_EQ(Types(), (std::vector<int>{44, 44}));
    Recorder().Clear();
    PartState("lock").present = 0;
    ClickLock(); // only the handler's own drop
    EXPECT_EQ(Types(), (std::vector<int>{44}));
}

TEST_F(InsetScriptTest, AOneShotPartRunsOnce)
{
    Def().objects.find("lock")->second.oneShot = 1;
    Event("lock", {Action(5, "once")});
    OpenShown();
    ClickLock();
    ClickLock();
    int events = 0;
    // Only 49 is counted, because the second click still posts a drop. The first run set `present`
    // to 0, which makes the part inactive.
    for (int type : Types())
        events += type == 49;
    EXPECT_EQ(events, 1);
    EXPECT_EQ(PartState("lock").present, 0);
}

TEST_F(InsetScriptTest, AScriptedCloseFadesForLongerWithoutDropOrSound)
{
    Event("lock", {Action(3, "lid", false), Action(6, "")});
    OpenShown();
    // Taken after opening, so the count below covers sounds from the click on.
    const std::size_t soundsFrom = Sound().Log().size();
    ClickLock();
    EXPECT_EQ(Types(), (std::vector<int>{44}));
    EXPECT_EQ(PartState("lid").present, 0);
    EXPECT_TRUE(Player().GetSceneState()->insetName.empty());
    for (int i = 0; i < 12; ++i)
        Frame({900, 100}, 0.05f); // 0.6 s: still fading
    EXPECT_TRUE(strategy->GetInset());
    // Four more frames bring the total to 0.8 s, so the scripted fade ends between 0.6 s and 0.8
    // s. A close by RequestClose is over within 0.5 s.
    for (int i = 0; i < 4; ++i)
        Frame({900, 100}, 0.05f);
    EXPECT_FALSE(strategy->GetInset());
    EXPECT_EQ(Recorder().Last(ISpy::InsetClosed)->data.Text, kDoubleName);
    EXPECT_EQ(Played("Dialog window closes", soundsFrom), 0);
}

TEST_F(InsetScriptTest, HidingAPartSetsItsStatesAtOnceAndFadesItOutOver200Ms)
{
    Event("lock", {Action(4, "lid", false), Action(9, "extra")});
    OpenShown();
    ClickLock();
    EXPECT_EQ(PartState("lid").enabled, 0);
    EXPECT_EQ(PartState("lid").present, 0);
    // "extra" had no state before the click, so the counting action makes the entry. Kinds 1, 3
    // and 4 skip a part without a state instead.
    EXPECT_EQ(PartState("extra").counter, 1);
    auto lid = strategy->GetInset()->GetNamedChildren().find("lid")->second;
    EXPECT_TRUE(lid->IsVisible());
    Frame({900, 100}, 0.1f);
    EXPECT_TRUE(lid->IsVisible());
    // With the 0.1 s frame above this reaches 0.3 s, past the 200 ms fade.
    for (int i = 0; i < 4; ++i)
        Frame({900, 100}, 0.05f);
    EXPECT_FALSE(lid->IsVisible());
}

// `expected` is the value the listed parts are held against: kind 1 with false on "lid" is met
// once the lid's `present` is 0.
TriggerDef Trigger(int kind, bool expected, std::vector<std::string> parts, const std::string& event)
{
    TriggerDef trigger;
    trigger.kind = kind;
    trigger.flag = expected ? 1 : 0;
    trigger.objects = std::move(parts);
    trigger.event = event;
    return trigger;
}

TEST_F(InsetScriptTest, ATriggerFiresWithinTheClickThatCompletesIt)
{
    // The click sets the lid's `present` to 0, which meets the trigger. "allLocked" posts 49 and
    // sets `present` back to 1, so the condition no longer holds and the trigger runs once.
    Event("lock", {Action(3, "lid", false)});
    Event("allLocked", {Action(5, "done"), Action(3, "lid", true)}); // its condition ends with it
    Def().triggers = {Trigger(1, false, {"lid"}, "allLocked")};
    OpenShown();
    ClickLock();
    EXPECT_EQ(Types(), (std::vector<int>{44, 49}));
}

TEST_F(InsetScriptTest, ATriggerKeepingItsOwnConditionStopsAfterSixteenNestedRuns)
{
    Event("lock", {Action(5, "start")});
    Event("loop", {Action(5, "again")});
    // Nothing in "loop" changes "lid", so the condition still holds after each run and the depth
    // limit alone ends the chain.
    Def().triggers = {Trigger(2, true, {"lid"}, "loop")};
    OpenShown();
    const std::size_t linesFrom = engine->LogLines().size();
    ClickLock();
    int again = 0;
    // Compares the text as well as the type, which leaves out the "start" event of the click
    // itself.
    for (const auto& value : Recorder().values)
        again += value.type == ISpy::ScriptEvent && value.data.Text == "again";
    EXPECT_EQ(again, ISpy::CInteractiveItemsStrategy::kMaxEventDepth);
    std::size_t lines = 0;
    for (std::size_t i = linesFrom; i < engine->LogLines().size(); ++i)
        lines += engine->LogLines()[i].find("\"" + kDoubleName + "\"") != std::string::npos ? 1 : 0;
    // Reaching the limit logs a single line naming the inset, not one for each nested run.
    EXPECT_EQ(lines, 1u);
}

TEST_F(InsetScriptTest, WhatAClickOrAnActionNeedsButLacksIsSkipped)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<int> types; // after the click on "lock"
    };
    const std::vector<Case> cases = {
        {"a part without a definition takes no click: the handler's own drop only",
         [this] {
             Event("lock", {Action(5, "ran")});
             Def().objects.erase("lock");
         },
         {44}},
        {"a part without a state takes no click",
         [this] {
             Event("lock", {Action(5, "ran")});
             Scenario().Profile().insets.find(kDoubleName)->second.objects.erase("lock");
         },
         {44}},
        {"actions on a part without a state or a trigger without its event are skipped",
         [this] {
             // The three actions on "ghost" come before the script event, so the 49 in the
             // expected list shows that skipping them does not end the event.
             Event("lock",
                   {Action(1, "ghost", true), Action(3, "ghost", true), Action(4, "ghost", false), Action(5, "ran")});
             Def().triggers = {Trigger(2, true, {"lid"}, "noSuchEvent")};
         },
         {44, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        // Start makes a new probe with useScript off, so the switch from SetUp has to be repeated
        // for each case.
        strategy->useScript = true;
        // Start empties objects and groups but leaves triggers, which would carry over from one
        // case to the next.
        Def().triggers.clear();
        c.arrange();
        OpenShown();
        ClickLock();
        EXPECT_EQ(Types(), c.types);
        const auto& parts = Scenario().Profile().insets.find(kDoubleName)->second.objects;
        EXPECT_EQ(parts.find("ghost"), parts.end()) << "nothing is made for a missing part";
        strategy->FinishClose();
    }
}

TEST_F(InsetScriptTest, ShowingAPartWithAStateButNoPictureKeepsTheState)
{
    Event("lock", {Action(1, "phantom", true)});
    // Gives "phantom" a state in the profile although the double builds no part of that name.
    ObjectState& phantom = Core::InsertKeyed(Scenario().Profile().insets.find(kDoubleName)->second.objects, "phantom");
    OpenShown();
    ClickLock();
    EXPECT_EQ(phantom.enabled, 1);
    EXPECT_EQ(Types(), (std::vector<int>{44}));
}

TEST_F(InsetScriptTest, TakingAnItemCountsItNamesItAndHidesTheClickedPart)
{
    Event("lock", {Action(2, "blueprints", true)});
    OpenShown();
    ClickLock();
    EXPECT_EQ(Types(), (std::vector<int>{44, 38}));
    const auto* given = Recorder().Last(ISpy::ItemToInventory);
    EXPECT_EQ(given->data.Text, "blueprints");
    EXPECT_TRUE(given->data.Flag1);
    auto lock = strategy->GetInset()->GetNamedChildren().find("lock")->second;
    // The event carries the clicked part itself, not just the item's name. The part is hidden
    // without a frame being stepped, so there is no fade here.
    EXPECT_EQ(given->data.Object2.Get(), lock.Get());
    EXPECT_FALSE(lock->IsVisible());
    EXPECT_EQ(PartState("lock").enabled, 0);
    const auto& inventory = Scenario().Profile().inventory;
    ASSERT_NE(inventory.find("blueprints"), inventory.end());
    EXPECT_EQ(inventory.find("blueprints")->second.count, 1);
    EXPECT_EQ(inventory.find("blueprints")->second.name, "blueprints");
}

TEST_F(InsetScriptTest, HelperCompleteRunsItsEventWithoutAPart)
{
    Event("HelperComplete", {Action(2, "medal", true), Action(5, "solved")});
    OpenShown();
    // The qualified call skips the probe's override, which would only log the report, and reaches
    // the script.
    strategy->CInsetStrategy::OnHelperComplete(true);
    EXPECT_EQ(Types(), (std::vector<int>{38, 49}));
    // No part was clicked, so taking the medal has none to hide and "lock" stays enabled.
    EXPECT_EQ(PartState("lock").enabled, 1);
}

TEST_F(InsetScriptTest, SelectingAJournalEntryTakesTheLastMatch)
{
    auto& entries = CGameData::Instance().journalEntries;
    // The entries belong to the game data singleton, so they are copied here and put back at the
    // end for later tests.
    const auto saved = entries;
    entries = {{L"note", L"a"}, {L"other", L"b"}, {L"note", L"c"}};
    Event("lock", {Action(7, "note")});
    OpenShown();
    ClickLock();
    // "note" stands at indexes 0 and 2; the zero-based index of the later one is stored.
    EXPECT_EQ(Scenario().Profile().journalEntry, 2);
    entries = saved;
}

} // namespace

} // namespace sceneinsets
