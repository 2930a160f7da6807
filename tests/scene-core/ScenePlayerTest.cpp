#include "state/GameData.h"
#include "core2/Delegate.h"
#include "game/scene/RemoveGameObjectAction.h"
#include "game/scene/SceneRecords.h"
#include "game/scene/MusicPlayer.h"
#include "support/scene/SceneHarness.h"
#include <gtest/gtest.h>

using namespace ISpy;
using namespace State;

namespace {

using namespace testsupport::scene;
using ISpy::CScreenValueData;
using ISpy::ScreenValueType;

class ScenePlayerTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        Folder("Deck_0")
            .Layer({"it_key", "it_key.png", 3, 100, 100, 40, 40})
            .Layer({"it_key", "it_key.png", 4, 300, 100, 40, 40})
            .Layer({"it_box", "it_box.png", 2, 500, 100, 40, 40})
            .Write();
    }
};

struct FlagsCounter {
    void OnFlags(ISpy::CISpyScreen*) { ++calls; }
    int calls = 0;
};

TEST_F(ScenePlayerTest, PoppingAWordRemovesEveryCopy)
{
    auto& player = StartPlayer("Deck_0");
    FlagsCounter counter;
    player.FlagsChangedEvent.Add(Core::MakeDelegate(&counter, &FlagsCounter::OnFlags));
    player.PushFlags(4);
    player.PushFlags(4);
    player.PushFlags(8);
    player.PopFlags(4);
    EXPECT_EQ(player.GetFlags(), 8u);
    EXPECT_FALSE(player.TestFlags(4));
    player.PopFlags(32); // never pushed: nothing changes, the event still fires
    EXPECT_EQ(player.GetFlags(), 8u);
    EXPECT_EQ(counter.calls, 5);
}

TEST_F(ScenePlayerTest, TestFlagsNeedsEveryBitWhilePressesNeedOnlyOne)
{
    auto& player = StartPlayer("Deck_0");
    player.PushFlags(4);
    EXPECT_FALSE(player.TestFlags(0x44));
    EXPECT_TRUE(player.TestFlags(4));
    EXPECT_TRUE(player.TestFlags(0));
    Frame({200, 200, true});
    Frame({200, 200, false, true});
    EXPECT_EQ(Recorder().Types(), (std::vector<int>{ISpy::MouseMove}));
    player.PopFlags(4);
    player.PushFlags(64);
    Frame({200, 200, true});
    EXPECT_EQ(Recorder().Types(), (std::vector<int>{ISpy::MouseMove}));
}

TEST_F(ScenePlayerTest, ARefusingStrategyLeavesOnceAndGetsNoValue)
{
    auto refusing = RecordingStrategy::Create({ISpy::SceneMouseDown, ISpy::AnyValue}, false);
    auto& player = StartPlayer("Deck_0", {refusing});
    EXPECT_EQ(refusing->starts, 1);
    EXPECT_EQ(refusing->leaves, 1);
    EXPECT_EQ(player.GetStrategies().size(), 1u); // only the recorder
    player.SendValue(ISpy::SceneMouseDown, CScreenValueData(1.0f, 2.0f));
    player.Update(0.1f);
    EXPECT_TRUE(refusing->values.empty());
    EXPECT_EQ(refusing->updates, 0);
    EXPECT_EQ(refusing->GetScreen(), &player);
}

TEST_F(ScenePlayerTest, AnInnerPostReachesAllItsReceiversFirst)
{
    std::vector<std::string> calls;
    auto first = RecordingStrategy::Create({ISpy::ScriptEvent});
    auto second = RecordingStrategy::Create({ISpy::ScriptEvent, ISpy::StartDialog});
    auto third = RecordingStrategy::Create({ISpy::StartDialog});
    first->onValue = [&](ScreenValueType type, const CScreenValueData&) {
        calls.push_back("first " + std::to_string(type));
        first->GetScreen()->SendValue(ISpy::StartDialog, CScreenValueData("inner"));
    };
    second->onValue = [&](ScreenValueType type, const CScreenValueData&) {
        calls.push_back("second " + std::to_string(type));
    };
    third->onValue = [&](ScreenValueType type, const CScreenValueData&) {
        calls.push_back("third " + std::to_string(type));
    };
    auto& player = StartPlayer("Deck_0", {first, second, third});
    player.SendValue(ISpy::ScriptEvent, CScreenValueData("outer"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first 49", "second 47", "third 47", "second 49"}));
    // The recorder on type 1 hears each post after that type's own receivers.
    EXPECT_EQ(Recorder().Types(), (std::vector<int>{ISpy::StartDialog, ISpy::ScriptEvent}));
}

TEST_F(ScenePlayerTest, AStrategyListingATypeTwiceHearsItTwice)
{
    auto twice = RecordingStrategy::Create({ISpy::HintRequested, ISpy::HintRequested});
    auto& player = StartPlayer("Deck_0", {twice});
    player.SendValue(ISpy::HintRequested, CScreenValueData(0));
    EXPECT_EQ(twice->values.size(), 2u);
    auto base = Core::THolder<ISpy::CScreenStrategyBase>(new ISpy::CScreenStrategyBase());
    EXPECT_TRUE(base->Attach(&player));
    EXPECT_TRUE(base->GetValueTypes().empty());
}

TEST_F(ScenePlayerTest, UpdateIsGatedByBitsOneAndTwo)
{
    auto& player = StartPlayer("Deck_0");
    int ran = 0;
    struct Counting : Core::CActionBase {
        explicit Counting(int& ran) : ran(ran) {}
        void Update(const float&) override { ++ran; }
        int& ran;
    };
    player.GetActions().AddAction(Core::THolder<Core::CActionBase>(new Counting(ran)));
    const struct {
        std::uint32_t flags;
        int actions, strategies;
    } cases[] = {{0, 1, 1}, {1, 0, 1}, {2, 1, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        ran = 0;
        Recorder().updates = 0;
        if (c.flags) player.PushFlags(c.flags);
        player.Update(0.5f);
        EXPECT_EQ(ran, c.actions) << "flags " << c.flags;
        EXPECT_EQ(Recorder().updates, c.strategies) << "flags " << c.flags;
        if (c.flags) player.PopFlags(c.flags);
    }
}

TEST_F(ScenePlayerTest, FindGameObjectTakesTheLastAndFindChildTheFirst)
{
    auto& player = StartPlayer("Deck_0");
    auto scene = player.GetSceneAnimation();
    ASSERT_TRUE(scene);
    EXPECT_EQ(player.FindGameObject("it_key")->GetLayer(), 4);
    EXPECT_EQ(scene->FindChild(std::string("it_key"))->GetLayer(), 3);
    EXPECT_FALSE(player.FindGameObject("It_key"));
    EXPECT_FALSE(player.FindGameObject("it_ke"));
}

TEST_F(ScenePlayerTest, OnlyTheExactHiddenObjectKeyPostsItsTutorial)
{
    for (const std::string key : {"ProfessorsRoom_HO_0", "ProfessorsRoom_HO_", "ProfessorsRoom_HO_00",
                                  "professorsRoom_HO_0", "ProfessorsRoom_0"}) {
        Folder(key).Write();
        StartPlayer(key);
        const bool expected = key == "ProfessorsRoom_HO_0";
        const RecordedValue* tutorial = Recorder().Last(ISpy::ShowTutorial);
        ASSERT_EQ(tutorial != nullptr, expected) << key;
        if (tutorial) {
            EXPECT_EQ(tutorial->data.Text, "HiddenObjectPlay");
        }
    }
}

TEST_F(ScenePlayerTest, StartBindsTheSceneStateAndTheRoot)
{
    auto& player = StartPlayer("Deck_0");
    ASSERT_NE(player.GetSceneState(), nullptr);
    EXPECT_EQ(player.GetSceneState()->sceneKey, "Deck_0");
    EXPECT_EQ(player.GetSceneState(), &Scenario().SceneStateOf("Deck_0"));
    ASSERT_TRUE(player.GetRoot());
    EXPECT_EQ(Core::ParentContainerOf(*player.GetSceneAnimation()), player.GetRoot());
    EXPECT_TRUE(player.GetSceneAnimation()->GetForceRemoveFlag());
    EXPECT_EQ(player.GetSceneName(), "Deck_0");
}

struct LocationListener {
    void OnChange(std::string target, bool music)
    {
        targets.push_back(target);
        musics.push_back(music);
    }
    std::vector<std::string> targets;
    std::vector<bool> musics;
};

TEST_F(ScenePlayerTest, ChangeLocationFiresItsEventAndAsksForShortMusic)
{
    auto& player = StartPlayer("Deck_0");
    LocationListener listener;
    player.ChangeLocationEvent.Add(Core::MakeDelegate(&listener, &LocationListener::OnChange));
    MusicPlayer::Instance().SetMode(4);
    player.ChangeLocation("Bridge", false);
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), 4);
    player.ChangeLocation("Comic1", true);
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), 2);
    EXPECT_EQ(listener.targets, (std::vector<std::string>{"Bridge", "Comic1"}));
    EXPECT_EQ(listener.musics, (std::vector<bool>{false, true}));
}

TEST_F(ScenePlayerTest, HudPressesPassEveryFlagAndSceneClicksStop)
{
    auto& player = StartPlayer("Deck_0", {}, Core::Rect(0, 1024, 700, 768));
    EXPECT_TRUE(player.IsOutsideHud({10, 10}));
    EXPECT_FALSE(player.IsOutsideHud({10, 710}));
    player.PushFlags(4);
    Frame({10, 710, true});
    Frame({10, 100, false, true});
    Frame({20, 100, true});
    EXPECT_EQ(Recorder().Types(),
              (std::vector<int>{ISpy::HudMouseDown, ISpy::MouseMove, ISpy::MouseMove, ISpy::MouseMove}));
    EXPECT_FLOAT_EQ(Recorder().values[0].data.Position.y, 710.0f);
    EXPECT_FLOAT_EQ(player.GetPressPosition().x, 20.0f);
    EXPECT_TRUE(player.IsPressed());
    player.SetHudPanel(nullptr);
    EXPECT_TRUE(player.IsOutsideHud({10, 710}));
}

TEST_F(ScenePlayerTest, TurbineRoomCheck)
{
    const struct {
        const char* name;
        const char* key;
        bool oilDone;
        std::vector<std::string> items;
        std::vector<bool> results; // two checks in a row
        int dialogs;
    } cases[] = {
        {"another scene", "Deck_0", false, {"firstaidkit"}, {true, true}, 0},
        {"already done", "TurbineEngineRoom_6", true, {"firstaidkit"}, {true, true}, 0},
        {"kit alone", "TurbineEngineRoom_6", false, {"firstaidkit"}, {false, true}, 1},
        {"both", "TurbineEngineRoom_6", false, {"firstaidkit", "whiskey"}, {true, true}, 0},
        {"neither", "TurbineEngineRoom_6", false, {}, {true, true}, 0},
    };
    for (const auto& c : cases) {
        Scenario().Profile() = ProfileRecord{};
        if (c.oilDone) Scenario().State(c.key, "it_oil", true, false);
        for (const std::string& item : c.items)
            Scenario().Item(item);
        Folder(c.key).Write();
        auto& player = StartPlayer(c.key);
        EXPECT_EQ(player.MayLeaveForMap(), c.results[0]) << c.name;
        EXPECT_EQ(player.MayLeaveForMap(), c.results[1]) << c.name;
        int dialogs = 0;
        for (const RecordedValue& v : Recorder().values) {
            if (v.type == ISpy::StartDialog) {
                ++dialogs;
                EXPECT_EQ(v.data.Text, "ch6_turbineengineroom_amberlinemeet");
            }
        }
        EXPECT_EQ(dialogs, c.dialogs) << c.name;
        // Only the dialog's own step writes the entry; reading never adds one.
        EXPECT_EQ(player.GetSceneState()->objects.contains("it_oil"), c.oilDone || c.dialogs > 0) << c.name;
    }
}

TEST_F(ScenePlayerTest, TheRemovalActionDropsEveryEqualEntryAtOnce)
{
    auto& player = StartPlayer("Deck_0");
    auto scene = player.GetSceneAnimation();
    auto box = player.FindGameObject("it_box");
    scene->AppendObject(box); // listed twice now
    const std::size_t children = scene->GetChildCount();
    const std::size_t listed = scene->GetObjects().size();
    auto action = player.GetActions().AddAction(ISpy::CRemoveGameObjectAction::Create(&player, box));
    EXPECT_TRUE(action->IsFinished());
    EXPECT_FALSE(player.FindGameObject("it_box"));
    EXPECT_EQ(scene->GetObjects().size(), listed - 2);
    EXPECT_EQ(scene->GetChildCount(), children);
    EXPECT_EQ(Core::ParentContainerOf(*box), scene);
    player.GetActions().AddAction(ISpy::CRemoveGameObjectAction::Create(&player, box)); // no longer listed
    EXPECT_EQ(scene->GetObjects().size(), listed - 2);
    player.Update(0.1f);
    EXPECT_TRUE(player.GetActions().GetRunningActions().empty());
}

TEST_F(ScenePlayerTest, ReadHelpersNeverInsert)
{
    SceneState state;
    const ObjectState& missing = ISpy::ReadObjectState(state, "it_key");
    EXPECT_FALSE(missing.present);
    EXPECT_FALSE(missing.enabled);
    EXPECT_TRUE(state.objects.empty());
    ISpy::WriteObjectState(state, "it_key").enabled = 1;
    EXPECT_EQ(state.objects.at("it_key").name, "it_key");
    EXPECT_TRUE(ISpy::ReadObjectState(state, "it_key").enabled);

    const SceneDef& def = ISpy::FindSceneDef("Nowhere_3");
    EXPECT_EQ(def.kind, 0);
    EXPECT_TRUE(def.objects.empty());
    EXPECT_FALSE(CGameData::Instance().scenes.contains("Nowhere_3"));
    Scenario().Scene("Deck_0", 1, "Deck");
    EXPECT_EQ(ISpy::FindSceneDef("Deck_0").nextName, "Deck");
}

} // namespace
