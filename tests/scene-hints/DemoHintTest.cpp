// The hint on the build's demo scene, played headless: interactive items first, then the hint with
// a hint-button double. A new profile charges over 30 s of frames; a press points at the door
// first, and with the key held at the box, the key pulsing in the row.
#include "HintFixture.h"
#include "support/AmbienceFixtures.h"
#include "state/GameData.h"
#include "core2/MP_Manager.h"
#include "core2/TextTable.h"
#include "game/scene/InteractiveItemsStrategy.h"

using namespace State;

namespace scenehints {
namespace {

class DemoHintTest : public HintTest {
protected:
    void SetUp() override
    {
        HintTest::SetUp();
        ASSERT_TRUE(UseDemoContent());
    }
    ISpy::CAdventureHintStrategy& StartDemo()
    {
        key = "ProfessorsRoom_0";
        button = ButtonDouble();
        hint = ISpy::CAdventureHintStrategy::Create(button);
        StartPlayer(key, {ISpy::CInteractiveItemsStrategy::Create(), hint});
        // The door opens once the first dialog ends.
        Player().SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData("intro_done"));
        return *hint;
    }
    static Core::THolder<Core::UI::CControlBase> ButtonDouble()
    {
        Core::THolder<Core::UI::CControlBase> control(new Core::UI::CControlBase());
        Core::THolder<Core::CContainer> wheel = Core::CContainer::Create();
        wheel->SetName(L"Wheel");
        control->AddChild(wheel);
        return control;
    }
    // The position of the newest running "Hint" copy, or (-1, -1).
    static Core::Vector2 NewestHint()
    {
        Core::Vector2 found{-1, -1};
        MP_Manager& manager = MP_Manager::GetInstance();
        for (int id : manager.GetIdsInUse()) {
            Core::THolder<MP_Emitter> e = manager.GetEmitter(id);
            if (e && e->IsCopy() && std::string(e->GetName()) == "Hint") found = e->GetPosition();
        }
        return found;
    }
};

TEST_F(DemoHintTest, ANewProfileChargesAndPointsAtTheDoorThenAtTheBoxWithTheKey)
{
    EXPECT_FLOAT_EQ(Scenario().Profile().hintRecharge, 30.0f);
    ISpy::CAdventureHintStrategy& strategy = StartDemo();
    EXPECT_FLOAT_EQ(strategy.GetShownCharge(), 0.15f);
    Play(30.2f);
    ASSERT_TRUE(strategy.IsCharged());

    Answer(ISpy::HintRequested);
    EXPECT_FALSE(strategy.IsCharged());
    EXPECT_EQ(NewestHint(), Player().FindGameObject("it_door")->GetPosition());

    // The hidden-object part is done: the door closes and the key shows; the player takes it.
    Player().SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData("after_ProfessorsRoom_HO"));
    Scenario().Item("key");
    Scenario().SceneStateOf(key).objects["it_key"].present = 0;
    // Using the key opens the wooden panel. This fixture loads the demo scenes but not the game
    // data, so the test gives the panel its record and saved state as the inset logic keeps them:
    // its helper still to do.
    InsetDef panel;
    panel.name = "insetWoodenPanel";
    panel.groups["HelperComplete"].key = "HelperComplete";
    CGameData::Instance().insets[panel.name] = panel;
    Scenario().Profile().insets[panel.name].name = panel.name;
    Play(30.2f);
    ASSERT_TRUE(strategy.IsCharged());
    // The item to use (50), and the line that says to take it from the row (67).
    EXPECT_EQ(Answer(ISpy::HintRequested), (std::vector<int>{50, 67}));
    EXPECT_EQ(Recorder().Last(ISpy::HintItem)->data.Text, "key");
    EXPECT_EQ(Recorder().Last(ISpy::PlayerRemark)->data.Text, "hint_use_item");
    EXPECT_EQ(NewestHint(), Player().FindGameObject("it_box")->GetPosition());
    EXPECT_FALSE(strategy.IsCharged());

    Play(2.0f);
    Player().LeaveStrategies();
    EXPECT_NEAR(Scenario().Profile().hintRecharge, 28.0f, 0.05f);
    CGameData::Instance().insets.clear();
}

TEST_F(DemoHintTest, TheCaptionComesFromTheDemoTexts)
{
    ISpy::CAdventureHintStrategy& strategy = StartDemo();
    ASSERT_TRUE(strategy.GetCaption());
    EXPECT_EQ(strategy.GetCaption()->GetLayer(), 2);
}

// The caption is the text before the first ";", whatever its script.
TEST_F(DemoHintTest, ACaptionOutsideAsciiKeepsItsLetters)
{
    Core::TextRecord record;
    record.id = L"HINT";
    record.text = L"\x041F\x043E\x043C\x043E\x0449\x044C;20;5";
    Core::TextTable::Records& ui = Core::GetTextTable().Group(L"UI");
    const Core::TextTable::Records kept = ui;
    std::erase_if(ui, [](const Core::TextRecord& r) { return r.id == L"HINT"; });
    ui.push_back(record);
    const Core::THolder<Core::CLabel> caption = StartDemo().GetCaption();
    Core::GetTextTable().Group(L"UI") = kept;
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetText(), L"\x041F\x043E\x043C\x043E\x0449\x044C");
}

} // namespace
} // namespace scenehints
