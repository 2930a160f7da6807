// The item row: places, closing up after a removal, the seventh item, the made item's layer and
// the two-count formatter.
#include "support/scene/InventoryFixture.h"
#include "core2/StringUtils.h"

using namespace ISpy;

namespace sceneinventory {

using namespace testsupport::scene;

namespace {

// Gives each test a new controller on the fixture's `cards` panel. It is released before the base
// TearDown, so it does not outlive the fixture it was made on.
class ControllerTest : public InventoryTest {
protected:
    void SetUp() override
    {
        InventoryTest::SetUp();
        controller = Core::Make<CInventoryController>(cards);
    }
    void TearDown() override
    {
        controller = nullptr;
        InventoryTest::TearDown();
    }
    // Takes a count of 0 to 8, the length of the id list. "key" and "coin" come back as seventh
    // and eighth item, which gives the search test its duplicates.
    std::vector<Core::THolder<CInventoryItem>> AddItems(std::size_t count)
    {
        const char* ids[] = {"key", "coin", "blueprints", "axe", "bell", "hat", "key", "coin"};
        std::vector<Core::THolder<CInventoryItem>> made;
        for (std::size_t i = 0; i < count; ++i) {
            made.push_back(CreateInventoryItem(ids[i], 1));
            controller->AddItem(made.back());
        }
        return made;
    }
    Core::THolder<CInventoryController> controller;
};

void ExpectAt(const Core::THolder<CInventoryItem>& item, float x, float y)
{
    // Ends the helper on an empty holder, before the item is dereferenced.
    ASSERT_TRUE(item);
    EXPECT_FLOAT_EQ(item->GetPosition().x, x) << item->GetItemId();
    EXPECT_FLOAT_EQ(item->GetPosition().y, y) << item->GetItemId();
}

TEST_F(ControllerTest, ItemsTakeThePlacesInOrderAndCloseUpAtTheNextUpdate)
{
    const auto items = AddItems(3);
    // The first six places are 100 apart from x = -250, so index i stands at -250 + 100 * i.
    ExpectAt(items[0], -250, 20);
    ExpectAt(items[1], -150, 20);
    ExpectAt(items[2], -50, 20);
    EXPECT_EQ(items[0]->GetParent(), Core::THolder<Core::CTransformParent>(cards));

    controller->RemoveItem(items[1]);
    EXPECT_EQ(controller->GetItems().size(), 2u);
    EXPECT_FALSE(items[1]->GetParent()); // off the panel, still held by its owner
    ExpectAt(items[2], -50, 20);
    // Removal shortens the list at once, but the remaining items move only in Update. A zero time
    // step is enough, so the move is not animated.
    controller->Update(0.0f);
    ExpectAt(items[2], -150, 20);
    EXPECT_FALSE(controller->IsRelayoutPending());
    items[1]->Remove(false); // its owner takes it apart, as the leaving animation's end does
}

TEST_F(ControllerTest, NextPlaceIsTheSixthPlaceThenTheRowsEnd)
{
    struct Case {
        std::size_t listed;
        float x, y;
    };
    // With five listed the next place is the sixth, -250 + 5 * 100 = 250. From six on the answer
    // stays at the row's end.
    for (const Case& c : {Case{0, -250, 20}, Case{5, 250, 20}, Case{6, 250, 20}, Case{7, 250, 20}}) {
        SCOPED_TRACE(c.listed);
        controller = Core::Make<CInventoryController>(cards);
        AddItems(c.listed);
        EXPECT_FLOAT_EQ(controller->NextPlacePosition().x, c.x);
        EXPECT_FLOAT_EQ(controller->NextPlacePosition().y, c.y);
    }
}

TEST_F(ControllerTest, ItemsPastTheSixthShareTheRowAndCloseUpAgain)
{
    const auto items = AddItems(8);
    ExpectAt(items[0], -250, 20);
    // Past six items the row keeps its width of 500 and the gaps shrink. Eight items have seven
    // gaps of about 71.4, which puts index 6 near 178.6 and the last at 250.
    ExpectAt(items[6], -250 + 6 * 500.0f / 7, 20);
    ExpectAt(items[7], 250, 20);
    controller->RemoveItem(items[0]);
    controller->Update(0.0f);
    // Seven items are left with six gaps of about 83.3, and this one is now sixth, near 166.7.
    ExpectAt(items[6], -250 + 5 * 500.0f / 6, 20);
    ExpectAt(items[7], 250, 20);
}

TEST_F(ControllerTest, AMadeItemFliesOnLayer1500UntilAdded)
{
    const auto item = CreateInventoryItem("coin", 2);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetLayer(), 1500);
    EXPECT_EQ(item->GetItemId(), "coin");
    EXPECT_EQ(item->GetFound(), 2);
    EXPECT_EQ(item->GetTotal(), 3);
    EXPECT_FALSE(item->GetParent());
    controller->AddItem(item);
    EXPECT_EQ(item->GetLayer() - cards->GetLayer(), 1); // one above the plate
    ASSERT_TRUE(item->GetCounterLabel());
    EXPECT_EQ(item->GetCounterLabel()->GetText(), L"2/3");
}

TEST_F(ControllerTest, AnIdWithoutAnItemPictureMakesNothing)
{
    // Ids are case-sensitive: "key" makes an item, "Key" does not. A failed creation gives an
    // empty holder, which callers have to check.
    for (const char* id : {"no_such_item", "", "Key"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(CreateInventoryItem(id, 1));
    }
}

TEST_F(ControllerTest, FindTakesTheLastMatchAndHitTestTheListedItems)
{
    const auto items = AddItems(8); // "key" first and seventh
    EXPECT_EQ(controller->FindItem("key"), items[6]);
    EXPECT_FALSE(controller->FindItem("KEY"));
    EXPECT_TRUE(controller->HitTest(OnScreen({-250, 20})));
    EXPECT_FALSE(controller->HitTest(OnScreen({-250, 80})));
    controller->HideItems();
    EXPECT_FALSE(items[0]->IsVisible());
    controller->ShowItems();
    EXPECT_TRUE(items[0]->IsVisible());
    // Shares the panel with the full controller, so the miss below shows that hits are looked up
    // in the controller's own list, not among the panel's children.
    Core::THolder<CInventoryController> empty = Core::Make<CInventoryController>(cards);
    EXPECT_FALSE(empty->FindItem("key"));
    EXPECT_FALSE(empty->HitTest(OnScreen({-250, 20})));
}

TEST_F(ControllerTest, IncreaseCountRewritesTheCounter)
{
    const auto items = AddItems(2);
    // The coin was made with 1 found of 3, so the label goes to "2/3".
    controller->IncreaseCount(items[1]);
    EXPECT_EQ(items[1]->GetFound(), 2);
    ASSERT_TRUE(items[1]->GetCounterLabel());
    EXPECT_EQ(items[1]->GetCounterLabel()->GetText(), L"2/3");
    EXPECT_FALSE(items[0]->GetCounterLabel()); // one piece: no counter
}

TEST(FormatWithTwoInts, FillsBothPlaceholders)
{
    struct Case {
        const wchar_t* pattern;
        int a, b;
        const wchar_t* expected;
    };
    // Placeholders are matched by number, not by position, and each occurrence is replaced:
    // "{0}{0}/{1}" with 1 and 3 gives "11/3". A pattern without placeholders comes back unchanged.
    for (const Case& c :
         {Case{L"{0}/{1}", 2, 5, L"2/5"}, Case{L"{1} of {0}", 2, 5, L"5 of 2"}, Case{L"{0}{0}/{1}", 1, 3, L"11/3"},
          Case{L"none", 2, 5, L"none"}, Case{L"{0}/{1}", -1, 0, L"-1/0"}}) {
        SCOPED_TRACE(testing::Message() << c.pattern);
        EXPECT_EQ(Core::FormatWithTwoInts(c.pattern, c.a, c.b), c.expected);
    }
}

} // namespace
} // namespace sceneinventory
