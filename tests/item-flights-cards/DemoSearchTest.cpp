// Scripted: the demo's hidden-object scene with a new profile, played by clicks as the game screen
// plays it: its two cards, the count caption, the found objects that fade, the level that completes
// once, and a search left half done that comes back with what is still to find.
#include "support/scene/InventoryFixture.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/CollectItemStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"

using namespace ISpy;
using namespace State;

namespace itemflights {
namespace {

using namespace testsupport::scene;

constexpr const char* kScene = "ProfessorsRoom_HO_0";

// A place to click on the screen. The clicks go through the pointer, so a centre must lie on its
// visible object.
struct Spot {
    const char* name;
    float x, y;
};
// The objects' centres, the first card's three and then the second's.
constexpr Spot kDesk[] = {{"im_cup", 232, 404}, {"im_book", 465, 330}, {"im_globe", 681, 241}};
// Order matters in kDesk: the second test clicks entries 0 and 1 before leaving and entry 2 after
// coming back.
constexpr Spot kWalls[] = {{"im_pipe", 735, 535}, {"im_clock", 150, 180}, {"im_lamp", 905, 175}};

class DemoSearchTest : public InventoryTest {
protected:
    void SetUp() override
    {
        InventoryTest::SetUp();
        // Without the demo content the set-up stops here as a failure.
        ASSERT_TRUE(UseDemoContent());
        Core::LoadTextTable("");
    }
    void TearDown() override
    {
        // The text table is global and would carry the demo's texts into later tests.
        Core::GetTextTable().Clear();
        InventoryTest::TearDown();
    }
    void Enter()
    {
        // Each call makes a new strategy, so a second Enter within a test is a re-entry that has
        // only the scene's saved record to go by.
        strategy = ISpy::CInventoryStrategy::Create(panel);
        StartPlayer(kScene,
                    {ISpy::CInteractiveItemsStrategy::Create(), strategy, ISpy::CCollectItemStrategy::Create()});
        Rest(0.5f);
    }
    void Rest(float seconds)
    {
        // Passes the time in short frames as a running game would, with the pointer parked at one
        // place away from the listed objects.
        for (float t = 0; t < seconds; t += 0.05f)
            Frame({512, 60}, 0.05f);
    }
    void Click(const Spot& spot)
    {
        // Move, press and release take a frame each, so the object is under the pointer before the
        // button goes down.
        Frame({spot.x, spot.y});
        Frame({spot.x, spot.y, true});
        Frame({spot.x, spot.y, false, true});
        Rest(1.5f); // the fade and the card's roll
    }
    std::wstring Caption() const
    {
        // A missing or hidden label gives a text no real caption has, so the comparison fails
        // readably.
        const auto label = Core::DynamicCast<Core::CLabel>(cards->FindChild(L"CountLabel"));
        return label && label->IsVisible() ? label->GetText() : L"(hidden)";
    }
    SceneState& Record() { return Scenario().SceneStateOf(kScene); }
    Core::THolder<CShopperCard> CardListing(const std::string& name) const
    {
        // Slots may be empty, so a slot without a card is skipped. The result is an empty holder
        // when no card lists the name.
        Core::THolder<CShopperCard> found;
        for (const auto& slot : strategy->GetCardPanel()->GetSlots())
            if (const auto& card = slot->GetCard())
                for (const auto& object : card->GetItems())
                    if (object->GetObjectName() == name) found = card;
        return found;
    }
};

// The caption counts finished cards, not objects: three clicks finish the first card and give 1/2,
// six give 2/2. The caption key ending in 3 matches the three objects still on the card.
TEST_F(DemoSearchTest, SixClicksFinishBothCardsAndCompleteTheLevelOnce)
{
    Enter();
    EXPECT_EQ(Caption(), L"0/2");
    ASSERT_TRUE(CardListing("im_cup"));
    EXPECT_EQ(CardListing("im_cup")->GetCaptionKey(), L"Texts.demo_card1_3");
    for (const Spot& spot : kDesk)
        Click(spot);
    EXPECT_EQ(Caption(), L"1/2");
    EXPECT_EQ(Recorder().Count(ISpy::ListedObjectTaken), 3);
    for (const Spot& spot : kWalls)
        Click(spot);
    EXPECT_EQ(Caption(), L"2/2");
    for (const Spot& spot : kWalls)
        EXPECT_FALSE(Player().FindGameObject(spot.name)->IsVisible()) << spot.name;
    Rest(1.0f);
    EXPECT_EQ(Recorder().Count(ISpy::LevelComplete), 1);
    EXPECT_EQ(Player().GetState(), ISpy::ScreenStateDone);
}

// Two of the first card's three objects are found, so neither list is empty and both cards return.
// The count stays 0/2, and the caption key falls from 3 to 1 with the single object left.
TEST_F(DemoSearchTest, ASearchLeftAfterTwoFindsComesBackWithWhatIsLeft)
{
    Enter();
    Click(kDesk[0]);
    Click(kDesk[1]);
    EXPECT_EQ(Record().itemGroups.size(), 2u);

    Enter();
    EXPECT_EQ(Caption(), L"0/2");
    const auto desk = CardListing("im_globe");
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->GetItems().size(), 1u);
    EXPECT_EQ(desk->GetCaptionKey(), L"Texts.demo_card1_1");
    // The object may be absent or merely hidden after the return; either counts as gone.
    for (const char* name : {"im_cup", "im_book", "sh_cup"})
        EXPECT_FALSE(Player().FindGameObject(name) && Player().FindGameObject(name)->IsVisible()) << name;
    EXPECT_TRUE(Player().FindGameObject("im_globe")->IsVisible());
    Click(kDesk[2]);
    EXPECT_EQ(Caption(), L"1/2");
    EXPECT_EQ(Recorder().Count(ISpy::LevelComplete), 0);
}

} // namespace
} // namespace itemflights
