// The demo room's wooden panel played headless on the build's content: the key used on the box in
// the scene opens the inset, the panel is clicked open and the blueprints taken, and the inset
// closes by its script. The HUD is stepped as the game screen steps its controls, so clicks reach
// the inset as they do in the game.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "anims/registry/TextureTable.h"
#include "game/scene/CollectItemStrategy.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/scene/SceneHarness.h"

using namespace State;

namespace sceneinsets {

namespace {

using namespace testsupport::scene;

const std::string kPanel = "insetWoodenPanel";
constexpr float kStep = 0.05f;

Core::Vector2 CentreOf(Core::CComponent& component)
{
    const Core::Rect bounds = component.GetBounds();
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

class DemoInsetTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_TRUE(UseDemoContent());
        Anims::InitTextureResources(); // the inset's pictures, hit-tested by their alpha
        inset = ISpy::CInsetStrategy::Create();
        StartPlayer("ProfessorsRoom_0",
                    {ISpy::CInteractiveItemsStrategy::Create(), inset, ISpy::CCollectItemStrategy::Create()});
        // The game screen's HUD panel works in coordinates from the screen's centre.
        Hud().SetPosition(Core::Vector2(512, 384));
        // In place of the inventory strategy: a dropped item is no longer held.
        Recorder().onValue = [this](ISpy::ScreenValueType type, const ISpy::CScreenValueData&) {
            if (type == ISpy::DropHeldItem) Player().SetHeldItem("");
        };
    }
    void TearDown() override
    {
        inset->FinishClose();
        inset = nullptr;
        SceneTest::TearDown();
    }
    // One frame: the scene player fed as by the game screen, then the HUD and its controls.
    void Step(const testsupport::Step& step, float dt = kStep) { HudFrame(step, dt); }
    void Wait(float seconds)
    {
        for (; seconds > 0; seconds -= kStep)
            Step({900, 100});
    }
    void Click(Core::Vector2 point)
    {
        Step({point.x, point.y});
        Step({point.x, point.y, true});
        Step({point.x, point.y, false, true});
    }
    Core::Vector2 Part(const std::string& name)
    {
        return CentreOf(*inset->GetInset()->GetNamedChildren().find(name)->second);
    }
    ObjectState& PartState(const std::string& name)
    {
        return CProfileManager::Instance().GetCurrentProfile().insets.find(kPanel)->second.objects.find(name)->second;
    }
    std::vector<int> InsetTypes()
    {
        std::vector<int> kept;
        for (int type : Recorder().Types())
            if (type == 34 || type == 52 || type == 44 || type == 38 || type == 37) kept.push_back(type);
        return kept;
    }
    Core::THolder<ISpy::CInsetStrategy> inset;
};

TEST_F(DemoInsetTest, TheDemoDataDefinesThePanelAndANewProfileItsStartStates)
{
    const auto& defs = CGameData::Instance().insets;
    ASSERT_TRUE(defs.contains(kPanel));
    EXPECT_TRUE(defs.at(kPanel).objects.at("woodenpanel").oneShot);
    struct Start {
        const char* part;
        bool active, visible;
    };
    for (const Start& s : {Start{"woodenpanel", true, true}, Start{"panelopened", false, false},
                           Start{"blueprints", false, false}, Start{"blueprints_shadow", false, false}}) {
        SCOPED_TRACE(s.part);
        EXPECT_EQ(PartState(s.part).present != 0, s.active);
        EXPECT_EQ(PartState(s.part).enabled != 0, s.visible);
    }
}

TEST_F(DemoInsetTest, TheKeyOnTheBoxOpensThePanelItsBlueprintsAreTakenAndItOpensAgainAsRemembered)
{
    Scenario().Item("key");
    Player().SetHeldItem("key");
    Recorder().Clear();
    Click(CentreOf(*Player().FindGameObject("it_box")));
    ASSERT_EQ(inset->GetInsetName(), kPanel);
    // The inset strategy posts 52 as 34 reaches it, before the recorder of every type hears 34.
    EXPECT_EQ(InsetTypes(), (std::vector<int>{44, 52, 34}));
    EXPECT_EQ(Recorder().Last(ISpy::OpenInset)->data.Text, kPanel);
    EXPECT_EQ(Player().GetSceneState()->insetName, kPanel);
    const auto& parts = inset->GetInset()->GetNamedChildren();
    for (const char* hidden : {"panelopened", "blueprints", "blueprints_shadow"})
        EXPECT_FALSE(parts.find(hidden)->second->IsVisible()) << hidden;

    // Still fading in: the panel does not answer.
    Recorder().Clear();
    Click(Part("woodenpanel"));
    EXPECT_TRUE(InsetTypes().empty());
    EXPECT_TRUE(PartState("woodenpanel").enabled);

    Wait(0.3f);
    Click(Part("woodenpanel"));
    EXPECT_FALSE(PartState("woodenpanel").enabled);
    EXPECT_FALSE(PartState("woodenpanel").present);
    EXPECT_TRUE(PartState("panelopened").enabled);
    EXPECT_TRUE(PartState("blueprints").enabled);
    EXPECT_TRUE(PartState("blueprints").present);
    Wait(0.3f);
    EXPECT_FALSE(parts.find("woodenpanel")->second->IsVisible());
    EXPECT_TRUE(parts.find("blueprints")->second->IsVisible());

    Recorder().Clear();
    Click(Part("blueprints"));
    EXPECT_EQ(InsetTypes(), (std::vector<int>{44, 38}));
    EXPECT_EQ(Recorder().Last(ISpy::ItemToInventory)->data.Text, "blueprints");
    EXPECT_TRUE(Player().GetSceneState()->insetName.empty());
    Wait(0.6f);
    EXPECT_TRUE(inset->GetInset()); // fading out over 0.7 s
    Wait(0.15f);
    EXPECT_FALSE(inset->GetInset());
    EXPECT_EQ(InsetTypes(), (std::vector<int>{44, 38, 37}));
    EXPECT_FALSE(Player().TestFlags(ISpy::CInsetStrategy::kInsetOpenFlag));

    // The profile keeps what happened.
    EXPECT_FALSE(PartState("blueprints").present);
    EXPECT_FALSE(PartState("blueprints").enabled);
    EXPECT_FALSE(PartState("blueprints_shadow").enabled);
    const auto& inventory = CProfileManager::Instance().GetCurrentProfile().inventory;
    ASSERT_TRUE(inventory.contains("blueprints"));
    EXPECT_EQ(inventory.at("blueprints").name, "blueprints");
    EXPECT_EQ(inventory.at("blueprints").count, 1);

    // Opened again from the box, the panel shows as the profile remembers it, and a click on the
    // scene beside it closes it.
    Click(CentreOf(*Player().FindGameObject("it_box")));
    ASSERT_EQ(inset->GetInsetName(), kPanel);
    const auto& again = inset->GetInset()->GetNamedChildren();
    EXPECT_FALSE(again.find("woodenpanel")->second->IsVisible());
    EXPECT_TRUE(again.find("panelopened")->second->IsVisible());
    EXPECT_FALSE(again.find("blueprints")->second->IsVisible());
    EXPECT_FALSE(again.find("blueprints_shadow")->second->IsVisible());
    Wait(0.3f);
    Recorder().Clear();
    const std::size_t loadsBefore = Sound().LoadAttempts().size();
    Click({40, 600});
    Wait(0.35f);
    EXPECT_FALSE(inset->GetInset());
    EXPECT_EQ(InsetTypes(), (std::vector<int>{44, 37}));
    bool closingSound = false;
    for (std::size_t i = loadsBefore; i < Sound().LoadAttempts().size(); ++i)
        closingSound = closingSound || Sound().LoadAttempts()[i].find("Dialog window closes") != std::string::npos;
    EXPECT_TRUE(closingSound);
}

} // namespace

} // namespace sceneinsets
