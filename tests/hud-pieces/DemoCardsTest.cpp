// The task cards and the item counter over the build's demo content, as the running program shows
// them: the hidden-object demo scene's two cards, the plate effect and the coin's found-of-total.
#include "state/GameData.h"
#include "core2/FramedAnimation.h"
#include "core2/MemoryInputStream.h"
#include "core2/Xml/XmlDocument.h"
#include "game/scene/InventoryItem.h"
#include "support/scene/CardsPanelTest.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

using namespace ISpy;
using namespace State;

using namespace testsupport::scene;

namespace {

// Looks through the direct children of the card's look. Children of other kinds fail the cast and
// are passed over.
bool HasPlate(const CShopperCard& card, const std::string& sequence)
{
    for (const auto& child : card.GetLook()->GetChildren()) {
        const auto* plate = dynamic_cast<const CFramedAnimation*>(&*child);
        if (plate && plate->GetCurrentSequenceName() == sequence) return true;
    }
    return false;
}

class DemoCardsTest : public CardsPanelTest {
protected:
    void TearDown() override
    {
        // The coin definition sits in the shared game data, which outlives the test. Erasing it
        // here also covers a test that stopped half way through.
        CGameData::Instance().inventoryItems.erase("coin");
        CardsPanelTest::TearDown();
    }

    // The cards of the demo scene's data file, built and enqueued as the inventory strategy does.
    std::vector<Core::THolder<CShopperCard>> DemoCards()
    {
        const auto doc =
            Core::Xml::CXmlDocument::FromFile(".\\Scenes\\ProfessorsRoom_HO_0\\ProfessorsRoom_HO_0_1(data).xml");
        std::vector<Core::THolder<CShopperCard>> cards;
        for (const auto& element : doc.RootElement().FirstChildElement("ShopperCards").Children()) {
            auto data = CShopperCardData::Read(element);
            // Read gives null for an element that lacks a part, and such an element yields no
            // card.
            if (!data) continue;
            auto card = Core::Make<CShopperCard>(data);
            card->Build(panel->GetCardContainer());
            for (const auto& name : data->items) {
                auto object = CISpyGameObject::Create();
                object->SetObjectName(name);
                card->AddItem(object);
            }
            // The caption depends on the number of objects left, so it is set after the last
            // AddItem.
            card->UpdateCaption();
            cards.push_back(card);
        }
        for (auto& card : cards)
            panel->Enqueue(card);
        // Centring depends on how many cards there are, so it comes after the last Enqueue.
        panel->CenterFewCards();
        return cards;
    }
};

TEST_F(DemoCardsTest, TheDemoScenesTwoCardsSitAtPlusMinus115AndRollAwayWithThePlate)
{
    const auto cards = DemoCards();
    ASSERT_EQ(cards.size(), 2u);
    // A step of no time moves the queued cards into their slots without advancing the animations.
    panel->Update(0.0f);
    EXPECT_FLOAT_EQ(cards[0]->GetLook()->GetPosition().x, -115.0f);
    EXPECT_FLOAT_EQ(cards[1]->GetLook()->GetPosition().x, 115.0f);
    EXPECT_TRUE(HasPlate(*cards[0], "DoUnRoll")) << "the demo's plate has both sequences";

    // A copy, because ItemFound takes objects off the card's own list while the loop runs.
    const std::vector<Core::THolder<CISpyGameObject>> objects = cards[0]->GetItems();
    ASSERT_EQ(objects.size(), 3u);
    for (const auto& object : objects)
        EXPECT_TRUE(panel->ItemFound(object));
    EXPECT_TRUE(cards[0]->IsComplete());
    EXPECT_TRUE(HasPlate(*cards[0], "DoRoll"));
    // The sound log of attempted loads stands as evidence that the card's completion asked for its
    // sound.
    bool played = false;
    for (const auto& line : Sound().LoadAttempts())
        played = played || line.find("new task") != std::string::npos;
    EXPECT_TRUE(played);

    panel->Update(0.3f);
    EXPECT_EQ(panel->GetSlots()[0]->GetCard(), cards[0]);
    // 0.3 + 0.06 = 0.36 s, just past the 0.35 s after which the slot lets its card go. The second
    // slot keeps its unfinished card.
    panel->Update(0.06f);
    EXPECT_FALSE(panel->GetSlots()[0]->GetCard()) << "freed 0.35 s after the roll";
    EXPECT_EQ(panel->GetSlots()[1]->GetCard(), cards[1]);
}

TEST_F(DemoCardsTest, TheDemoCoinShowsFoundOfTotal)
{
    std::ifstream file(std::string(QUENLITH_BINARY_DIR "/content/gamedata.bin"), std::ios::binary);
    // Despite the braces this is the range constructor, since stream iterators do not convert to
    // bytes. A file that cannot be opened gives an empty vector.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Core::CMemoryInputStream in(std::move(bytes));
    // The file is loaded into a local object, so the shared game data stays as it was until the
    // coin is stored below.
    CGameData demo;
    ASSERT_TRUE(LoadGameData(in, demo));
    // The first element names its type so that the list's type can be deduced; the others are
    // converted to it.
    for (auto [name, counted, total] : {std::tuple{"key", 1, 1}, {"blueprints", 0, 1}, {"coin", 1, 3}}) {
        ASSERT_EQ(demo.inventoryItems.count(name), 1u) << name;
        EXPECT_EQ(demo.inventoryItems.at(name).countable, counted) << name;
        EXPECT_EQ(demo.inventoryItems.at(name).requiredCount, total) << name;
    }
    // The item looks its total up in the shared game data, so the definition must be there before
    // SetItemId. With a total of 3 and one found, the label reads 1/3.
    CGameData::Instance().inventoryItems.Store(demo.inventoryItems.at("coin"));

    auto item = Core::Make<CInventoryItem>();
    item->SetItemId("coin");
    item->UpdateCounter();
    item->SetFoundCount(1);
    ASSERT_TRUE(item->GetCounterLabel());
    EXPECT_EQ(item->GetCounterLabel()->GetText(), L"1/3");
    item->Remove(false);
}

} // namespace
