// A hint taken from a task card during a search: the press names the card where it lies on the
// screen, and the hint shows over the card's object where that object lies on the screen.
#include "support/AmbienceFixtures.h"
#include "core2/MP_Manager.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/ShopperCard.h"
#include "game/scene/ShopperCardSlot.h"
#include "support/scene/InventoryFixture.h"

#include <algorithm>
#include <optional>
#include <string>

using namespace ISpy;

namespace {

using namespace testsupport::scene;
using Core::THolder;

class CardHintTest : public InventoryTest {
protected:
    void SetUp() override
    {
        InventoryTest::SetUp();
        ambience_test::LoadedManager();
        ambience_test::TexturesReady();
    }
    void TearDown() override
    {
        TakeDownSearch();
        InventoryTest::TearDown();
    }
    // The hint button and the strategies that hold it; its parts count it back, so only its
    // Remove lets it go (a test starting a second search must take down the first).
    void TakeDownSearch()
    {
        if (PlayerHolder()) Player().LeaveStrategies();
        if (button) button->Remove(false);
        button = nullptr;
        hint = nullptr;
    }

    // A search scene with one card that lists the key, the inventory and the hint strategies, the
    // hint charged.
    void StartSearch(const LayerSpec& key)
    {
        TakeDownSearch();
        Scenario().Scene("Deck_0", 1);
        Scenario().Profile().hintRecharge = 0.0f;
        Folder("Deck_0")
            .Layer(key)
            .Layer({"it_box", "it_box.png", 2, 600, 400, 60, 60})
            .Data({key.name, {"ClickableObject", "GameObject"}})
            .Data({"it_box", {"ClickableObject", "GameObject"}})
            .Card({1, {"c"}, {key.name}})
            .Write();
        Scenario().SceneStateOf("Deck_0").kind = 1;
        strategy = ISpy::CInventoryStrategy::Create(panel);
        button = THolder<Core::UI::CControlBase>(new Core::UI::CControlBase());
        THolder<Core::CContainer> wheel = Core::CContainer::Create();
        wheel->SetName(L"Wheel");
        button->AddChild(wheel);
        hint = ISpy::CAdventureHintStrategy::Create(button);
        StartPlayer("Deck_0", {strategy, hint});
        Player().SendValue(ISpy::HiddenObjectPartBegin, {});
        Step(2.0f); // the card rolls into its slot
    }

    // The card that lists the object, where its picture lies on the screen.
    THolder<CShopperCard> CardOf(const std::string& name)
    {
        for (const auto& slot : strategy->GetCardPanel()->GetSlots())
            if (const auto card = slot->GetCard())
                for (const auto& item : card->GetItems())
                    if (item && item->GetObjectName() == name) return card;
        return nullptr;
    }

    // Where the newest running copy of the effect sits on the screen, if there is one.
    std::optional<Core::Vector2> NewestEffect(const char* name)
    {
        std::optional<Core::Vector2> found;
        MP_Manager& manager = MP_Manager::GetInstance();
        for (int id : manager.GetIdsInUse()) {
            THolder<MP_Emitter> e = manager.GetEmitter(id);
            if (e && e->IsCopy() && std::string(e->GetName()) == name)
                found = Player().GetSceneAnimation()->LocalToWorld(e->GetPosition());
        }
        return found;
    }

    THolder<Core::UI::CControlBase> button;
    THolder<ISpy::CAdventureHintStrategy> hint;
};

TEST_F(CardHintTest, AHintFromACardPointsWhereTheCardsObjectLiesOnTheScreen)
{
    for (const LayerSpec& key : {LayerSpec{"it_key", "it_key.png", 3, 150, 120, 30, 30},
                                 LayerSpec{"it_key", "it_key.png", 3, 820, 520, 40, 20}}) {
        SCOPED_TRACE(std::to_string(key.x) + ", " + std::to_string(key.y));
        StartSearch(key);
        const THolder<CShopperCard> card = CardOf("it_key");
        ASSERT_TRUE(card && card->GetLook());
        const Core::Vector2 onScreen = card->GetLook()->LocalToWorld(Core::Vector2{0, 0});
        ASSERT_TRUE(strategy->GetCardPanel()->SlotAt(onScreen)) << "the card's picture takes the press";

        EXPECT_EQ(Answer(ISpy::HintRequested, {}).back(), ISpy::HintChoiceBegin);
        const std::vector<int> answer = HudPress(cards->WorldToLocal(onScreen));
        ASSERT_NE(std::find(answer.begin(), answer.end(), ISpy::TaskEntryPressed), answer.end());
        const RecordedValue* pressed = Recorder().Last(ISpy::TaskEntryPressed);
        ASSERT_TRUE(pressed && pressed->data.Objects.size() == 1);
        const Core::Vector2 told = pressed->data.Objects.front()->Position;
        EXPECT_NEAR(told.x, onScreen.x, 0.01f);
        EXPECT_NEAR(told.y, onScreen.y, 0.01f);

        const THolder<CISpyGameObject> object = Player().FindGameObject("it_key");
        const Core::Vector2 objectOnScreen = object->LocalToWorld(Core::Vector2{0, 0});
        const std::optional<Core::Vector2> shown = NewestEffect("Hint_HO");
        ASSERT_TRUE(shown);
        EXPECT_NEAR(shown->x, objectOnScreen.x, 0.5f);
        EXPECT_NEAR(shown->y, objectOnScreen.y, 0.5f);
        EXPECT_FALSE(hint->IsCharged());
        Step(4.0f); // the copy fades in, stays, fades out and is taken out again
    }
}

} // namespace
