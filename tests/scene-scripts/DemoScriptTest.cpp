// The demo adventure scene's script, played headless on the build's content.
#include "ScriptsFixture.h"
#include "core2/Delegate.h"

using namespace State;

namespace scenescripts {
namespace {

// Collects the announced targets in order, so the test can see both that a change is still due and
// that it comes only once.
struct DemoLocationChanges {
    void OnChange(std::string target, bool) { targets.push_back(target); }
    std::vector<std::string> targets;
};

class DemoScriptTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so missing content is
        // reported here and not as a string of wrong states.
        ASSERT_TRUE(UseDemoContent());
    }
    // The lookup would add an empty record if the content had none. The first checks on the
    // pending "entry" would then fail.
    SceneState& Record() { return CProfileManager::Instance().GetCurrentProfile().scenes["ProfessorsRoom_0"]; }
};

TEST_F(DemoScriptTest, TheAdventureSceneRunsItsScript)
{
    SceneState& record = Record();
    EXPECT_TRUE(record.stateChanged);
    EXPECT_EQ(record.stateName, "entry");
    auto strategy = ISpy::CInteractiveItemsStrategy::Create();
    auto& player = StartPlayer("ProfessorsRoom_0", {strategy});
    // The saved start states: the key hidden, the others shown.
    EXPECT_FALSE(player.FindGameObject("it_key")->IsVisible());
    EXPECT_TRUE(player.FindGameObject("it_door")->IsVisible());
    // Shown but not yet present: the door can be seen from the start, and the event "intro_done"
    // is what makes it active.
    EXPECT_FALSE(record.objects["it_door"].present);

    player.SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData("entry"));
    EXPECT_EQ(Recorder().Last(ISpy::StartDialog)->data.Text, "ch0_professorsroom_entry");

    player.SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData("intro_done"));
    EXPECT_TRUE(record.objects["it_door"].present);

    DemoLocationChanges changes;
    player.ChangeLocationEvent.Add(Core::MakeDelegate(&changes, &DemoLocationChanges::OnChange));
    strategy->RunEventKey("it_door");
    EXPECT_TRUE(record.stateChanged);
    EXPECT_EQ(record.stateName, "after_ProfessorsRoom_HO");
    // Twenty frames of 0.01 make 0.2 seconds, still too early for the change. The ten frames below
    // bring the total to 0.3, and by then it has gone out.
    for (int i = 0; i < 20; ++i)
        Frame({900, 700}, 0.01f);
    EXPECT_TRUE(changes.targets.empty());
    for (int i = 0; i < 10; ++i)
        Frame({900, 700}, 0.01f);
    EXPECT_EQ(changes.targets, std::vector<std::string>{"ProfessorsRoom_HO"});

    // Back from the hidden-object part: the pending event opens the way to the key.
    strategy->RunEventKey("after_ProfessorsRoom_HO");
    // The event turns the scene round: the door is switched off and the key, hidden until now,
    // becomes both present and enabled.
    EXPECT_FALSE(record.objects["it_door"].present);
    EXPECT_TRUE(record.objects["it_key"].present);
    EXPECT_TRUE(record.objects["it_key"].enabled);
    EXPECT_TRUE(player.FindGameObject("it_key")->IsVisible());

    strategy->RunEventKey("it_box_key");
    // One use of the key counts the box up and opens its inset from the same list.
    EXPECT_EQ(record.objects["it_box"].counter, 1);
    EXPECT_EQ(Recorder().Last(ISpy::OpenInset)->data.Text, "insetWoodenPanel");
    strategy->RunEventKey("it_crate");
    EXPECT_EQ(Recorder().Last(ISpy::StartMinigame)->data.Text, "tubepuzzle-crate_open-0");
}

} // namespace
} // namespace scenescripts
