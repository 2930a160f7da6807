// The demo's item texts name the row's tooltips, and the headless check of the row: the key on
// place 1 and the coin with "1/3" on place 2, a press on the key picks it up, a press beside the
// row puts it back, and the pointer rolls the panel in 0.3 seconds.
#include "support/scene/InventoryFixture.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include <filesystem>

using namespace ISpy;

namespace sceneinventory {

using namespace testsupport::scene;

namespace {

using V = std::vector<int>;

class DemoTest : public InventoryTest {
protected:
    void SetUp() override
    {
        InventoryTest::SetUp();
        // The texts as the game reads them, from the demo content's data folder.
        std::filesystem::copy(std::string(QUENLITH_BINARY_DIR "/content/data"), ContentRoot() + "/data",
                              std::filesystem::copy_options::recursive);
        Core::LoadTextTable("");
    }
    void TearDown() override
    {
        Core::GetTextTable().Clear();
        InventoryTest::TearDown();
    }
};

TEST_F(DemoTest, TheDemoTextsNameTheItems)
{
    struct Case {
        const char* id;
        const wchar_t* text;
    };
    for (const Case& c :
         {Case{"key", L"Key"}, Case{"blueprints", L"Blueprints"}, Case{"coin", L"Coin"}, Case{"axe", L"Axe"}}) {
        SCOPED_TRACE(c.id);
        const auto item = CreateInventoryItem(c.id, 1);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetToolTipText(), c.text);
    }
}

TEST_F(DemoTest, HeadlessRowWithKeyAndCoin)
{
    Scenario().Item("key").Item("coin", 1);
    Start();
    const auto key = Item("key");
    const auto coin = Item("coin");
    ASSERT_TRUE(key && coin);
    EXPECT_FLOAT_EQ(key->GetPosition().x, -250);
    EXPECT_FLOAT_EQ(key->GetPosition().y, 20);
    EXPECT_FLOAT_EQ(coin->GetPosition().x, -150);
    ASSERT_TRUE(coin->GetCounterLabel());
    EXPECT_EQ(coin->GetCounterLabel()->GetText(), L"1/3");

    // The item's own press event reaches the strategy.
    Recorder().Clear();
    key->GetMouseDownEvent().Invoke(Core::THolder<Core::UI::CControlBase>(key), key->GetPosition(),
                                    Core::Input::KeyLButton);
    EXPECT_EQ(Recorder().Types(), (V{ISpy::InventoryItemPicked, ISpy::SetCursor}));
    EXPECT_EQ(Recorder().Last(ISpy::SetCursor)->data.Text, "locked_hand");

    EXPECT_EQ(HudPress({-200, -30}).front(), ISpy::DropHeldItem);
    EXPECT_TRUE(key->IsVisible());

    Player().SendValue(ISpy::HudPointerEnter, ISpy::CScreenValueData());
    Step(0.3f);
    EXPECT_FLOAT_EQ(strategy->GetRoller()->GetPanelTime(), 0.3f);
    Player().SendValue(ISpy::HudPointerLeave, ISpy::CScreenValueData());
    Step(0.3f);
    EXPECT_NEAR(strategy->GetRoller()->GetPanelTime(), 0.0f, 1e-5f);
}

} // namespace
} // namespace sceneinventory
