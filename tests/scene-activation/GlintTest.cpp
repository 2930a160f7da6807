// Glints on objects that lead elsewhere and on the HUD's map and journal buttons.
#include "ActivationFixture.h"
#include "support/AmbienceFixtures.h"

namespace sceneactivation {
namespace {

class GlintTest : public ActivationTest {
protected:
    void SetUp() override
    {
        ActivationTest::SetUp();
        // The effects have to be loaded before Start, which makes the glints.
        ambience_test::LoadedManager(); // the project's effects, as start-up loads them
    }
    // An empty name stands for an object without a glint. Returning a std::string also makes the
    // checks compare text.
    std::string GlintOf(const std::string& name)
    {
        if (!strategy->Glints.contains(name)) return "";
        return strategy->Glints.at(name)->GetName();
    }
};

// The action of type 3 is what earns a glint, even as the second action in a list or under a key
// with a counter such as "it_box_2". Its flag picks the effect: true gives "BlikA", false gives
// "Blik".
TEST_F(GlintTest, OnlyActiveObjectsWithoutItemsThatLeadElsewhereGlint)
{
    Event("it_key", {Action(27, "x"), Action(3, "Cabin", true)});
    Event("it_box_2", {Action(3, "Hold", false)});
    Scenario().ObjectDef("Deck_0", "it_cup", {"key"});
    Start();
    EXPECT_EQ(GlintOf("it_key"), "BlikA");
    EXPECT_EQ(GlintOf("it_box"), "Blik");
    EXPECT_EQ(strategy->Glints.at("it_key")->GetParent(),
              Core::THolder<Core::CTransformParent>(Player().GetSceneAnimation()));
    // The glint hangs on the scene animation, not on the object, so its layer has to be set from
    // the object's: five above it.
    EXPECT_EQ(strategy->Glints.at("it_key")->GetLayer(), Object("it_key")->GetLayer() + 5);
    EXPECT_EQ(strategy->Glints.size(), 2u);
}

// Both objects have an action of type 3 and would glint otherwise. The key is dark because present
// is 0, the box because its definition lists an item. Both are set before Start, when glints are
// decided.
TEST_F(GlintTest, InactiveObjectsAndObjectsWaitingForAnItemStayDark)
{
    Event("it_key", {Action(3, "Cabin")});
    Event("it_box_2", {Action(3, "Hold")});
    Scenario().ObjectDef("Deck_0", "it_box", {"key"});
    StateOf("it_key").present = 0;
    Start();
    EXPECT_TRUE(strategy->Glints.empty());
}

// Using up a one-shot object also removes its entry from Glints, so the map holds no glint for an
// object that can no longer be clicked in the usual way.
TEST_F(GlintTest, OneShotActivationStopsTheGlint)
{
    Event("it_key", {Action(3, "Cabin")});
    Scenario().Def("Deck_0").objects["it_key"].oneShot = 1;
    Start();
    ASSERT_EQ(GlintOf("it_key"), "Blik");
    Activate("it_key");
    EXPECT_FALSE(strategy->Glints.contains("it_key"));
}

// No event is registered here, so the door's glint does not come from an action of type 3 as in
// the tests above.
TEST_F(GlintTest, ProfessorsRoomDoorGlintsAtCounterOne)
{
    Scenario().Location("ProfessorsRoom", 0).Scene("ProfessorsRoom_0", 0);
    data = {{"it_door", {"ClickableObject", "InteractiveObject"}}};
    layers = {{"it_door", "it_door.png", 3, 200, 200, 40, 40}};
    Scenario().State("ProfessorsRoom_0", "it_door", false, true, 1).ObjectDef("ProfessorsRoom_0", "it_door");
    Start("ProfessorsRoom_0");
    EXPECT_EQ(GlintOf("it_door"), "BlikA");
}

TEST_F(GlintTest, MapRevealsGlintEachTimeOpenLocationOnce)
{
    Start();
    auto map = HudDouble::Create(Core::Rect(0, 40, 0, 40));
    Hud().AddChild(map);
    Player().SetMapButton(map);
    // Counted after the map button is added, so the differences below are glints only: two reveals
    // add two, and two OpenLocation calls add one between them, three in all.
    const std::size_t before = Hud().GetChildren().size();
    strategy->RevealMapButton(Action(16, ""));
    strategy->RevealMapButton(Action(16, ""));
    EXPECT_EQ(Hud().GetChildren().size(), before + 2);
    EXPECT_TRUE(map->IsVisible());
    strategy->OpenLocation(Action(6, "Cabin"));
    strategy->OpenLocation(Action(6, "Hold"));
    EXPECT_EQ(Hud().GetChildren().size(), before + 3);
    ASSERT_TRUE(strategy->MapGlint);
    EXPECT_STREQ(strategy->MapGlint->GetName(), "Map");
    Advance(0.5f); // the two fades run one after the other
    EXPECT_FLOAT_EQ(map->GetAlpha(), 1.0f);
}

// The name "nothing" matches no journal entry, yet the glint appears, so making it does not depend
// on finding the entry.
TEST_F(GlintTest, JournalGlintIsMadeOnceEvenForUnknownEntries)
{
    Start();
    auto journal = HudDouble::Create(Core::Rect(0, 40, 0, 40));
    Hud().AddChild(journal);
    Player().SetJournalButton(journal);
    strategy->AddJournalRecord(Action(13, "nothing"));
    strategy->AddJournalRecord(Action(13, "nothing"));
    ASSERT_TRUE(strategy->JournalGlint);
    EXPECT_STREQ(strategy->JournalGlint->GetName(), "Journal");
}

} // namespace
} // namespace sceneactivation
