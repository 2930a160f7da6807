// The hidden-object part on the panel: switching between the inventory and the cards, and found
// objects crossed off and remembered in the scene's record.
#include "support/scene/InventoryFixture.h"
#include "game/scene/ISpyGameObject.h"

using namespace ISpy;
using namespace State;

namespace itemflights {
namespace {

using namespace testsupport::scene;
using ISpy::CScreenValueData;

// The scene's record is the shared state here: the strategy reads it at the start and writes the
// search mode and the finds back to it.
class CardsTest : public InventoryTest {
protected:
    CAnimController& Roller() { return *strategy->GetRoller(); }
    bool Visible(const wchar_t* caption) { return cards->FindChild(caption)->IsVisible(); }
    void Post(ISpy::ScreenValueType type) { Player().SendValue(type, CScreenValueData()); }
    SceneState& Record() { return Scenario().SceneStateOf("Deck_0"); }
};

// Prefixes are removed from the front for as long as one matches, then sh_ is put before the rest.
// So it_im_i_x loses three and becomes sh_x, while box_it_ keeps its ending.
TEST_F(CardsTest, ShadowNamesDropEveryPrefix)
{
    const std::pair<const char*, const char*> cases[] = {
        {"im_woman's hat", "sh_woman's hat"},
        {"it_box", "sh_box"},
        {"i_key", "sh_key"},
        {"plain", "sh_plain"},
        {"it_im_i_x", "sh_x"},
        {"box_it_", "sh_box_"},
    };
    for (const auto& [name, shadow] : cases)
        EXPECT_EQ(ISpy::ShadowNameOf(name), shadow) << name;
}

// The record's kind and the captions switch with the event itself. The panel needs time, so its
// lock and position are checked after a step: 0.3 is fully up and 0 fully down.
TEST_F(CardsTest, TheSearchRaisesAndLocksThePanelWithTheCardsAndItsEndLetsItGo)
{
    Scenario().Item("key");
    Start(0);
    Post(ISpy::HiddenObjectPartBegin);
    EXPECT_EQ(Record().kind, 1);
    EXPECT_EQ(strategy->GetHiddenObjectPart(), 1);
    EXPECT_TRUE(Visible(L"CountLabel"));
    EXPECT_FALSE(Visible(L"InventoryLabel"));
    Step(1.5f);
    EXPECT_TRUE(Roller().IsLocked());
    EXPECT_FLOAT_EQ(Roller().GetPanelTime(), 0.3f);
    EXPECT_FALSE(Item("key")->IsVisible());
    EXPECT_FALSE(Player().TestFlags(4));

    Post(ISpy::HiddenObjectPartEnd);
    EXPECT_EQ(Record().kind, 0);
    EXPECT_TRUE(Visible(L"InventoryLabel"));
    EXPECT_FALSE(Visible(L"CountLabel"));
    Step(1.5f);
    EXPECT_FALSE(Roller().IsLocked());
    EXPECT_FLOAT_EQ(Roller().GetPanelTime(), 0.0f);
    EXPECT_TRUE(Item("key")->IsVisible());
    EXPECT_FALSE(Player().TestFlags(4));
}

TEST_F(CardsTest, AFoundObjectIsRememberedWithItsShadowAndLeavesItsTaskList)
{
    // Set before the start so that the strategy takes up these lists as a search already under
    // way.
    Record().itemGroups = {{"it_cup"}, {"it_box", "it_pot"}};
    Start(1);
    const auto box = Player().FindGameObject("it_box");
    ASSERT_TRUE(box);
    CScreenValueData data;
    data.Object = box;
    Player().SendValue(ISpy::ListedObjectClicked, std::move(data));
    // One find writes two names, the shadow's first, so both can be hidden on a later visit. The
    // object's list stays because it_pot is still in it.
    EXPECT_EQ(Record().sceneItems, (std::vector<std::string>{"sh_box", "it_box"}));
    EXPECT_EQ(Record().itemGroups, (std::vector<std::vector<std::string>>{{"it_cup"}, {"it_pot"}}));
}

} // namespace
} // namespace itemflights
