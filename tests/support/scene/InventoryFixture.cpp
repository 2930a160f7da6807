#include "support/scene/InventoryFixture.h"
#include "anims/registry/Folders.h"
#include "state/GameData.h"
#include <cmath>
#include <filesystem>

using namespace ISpy;
using namespace State;

namespace testsupport::scene {

namespace {

struct ItemDoubles : Anims::Items {
    void Enter()
    {
        (void)Anims::Items::GetFactory("key"); // the folder's own rows first, so the doubles win
        for (const char* id : {"key", "coin", "blueprints", "attachekey", "axe", "bell", "hat"})
            Add<CTestItem>(id);
    }
};

const bool kInstalled = [] {
    AddLookDoubles([] { ItemDoubles().Enter(); });
    return true;
}();

} // namespace

bool CTestItem::HitTest(const Core::Vector2& point)
{
    const Core::Vector2 local = WorldToLocal(point);
    return std::abs(local.x) <= kHalf && std::abs(local.y) <= kHalf;
}

void InventoryTest::SetUp()
{
    SceneTest::SetUp();
    (void)kInstalled;
    // The counter label's font comes from the demo content.
    const std::filesystem::path fonts = std::string(QUENLITH_BINARY_DIR) + "/content/fonts";
    if (std::filesystem::exists(fonts))
        std::filesystem::copy(fonts, ContentRoot() + "/fonts", std::filesystem::copy_options::recursive);
    screen = Core::DynamicCast<Anims::CGameScreenLayout>(Anims::MakeGameScreenLayout());
    ASSERT_TRUE(screen);
    const auto ui = screen->GetRole<Anims::CGameScreenAnim>(L"UI");
    ASSERT_TRUE(ui);
    panel = ui->GetRole<Anims::CInventoryPanel>(L"InventoryPanel");
    ASSERT_TRUE(panel);
    cards = panel->GetRole<Anims::CPanel>(L"Panel");
    ASSERT_TRUE(cards);
    Scenario().Location("Deck", 0).Scene("Deck_0", 0);
    CGameData::Instance().inventoryItems["coin"].requiredCount = 3;
}

void InventoryTest::TearDown()
{
    strategy = nullptr;
    SceneTest::TearDown();
    if (screen) screen->Remove(false);
    screen = nullptr;
    panel = nullptr;
    cards = nullptr;
}

ISpy::CInventoryStrategy& InventoryTest::Start(int hiddenObjectPart)
{
    Folder("Deck_0").Layer({"it_box", "it_box.png", 2, 400, 300, 60, 60}).Data({"it_box", {"ClickableObject"}}).Write();
    Scenario().SceneStateOf("Deck_0").kind = hiddenObjectPart;
    strategy = ISpy::CInventoryStrategy::Create(panel);
    StartPlayer("Deck_0", {strategy});
    return *strategy;
}

std::vector<int> InventoryTest::Answer(ISpy::ScreenValueType type, ISpy::CScreenValueData data)
{
    Recorder().Clear();
    Player().SendValue(type, std::move(data));
    std::vector<int> types = Recorder().Types();
    // The recorder hears every event after its own receivers: the posted one comes last.
    if (!types.empty()) types.pop_back();
    return types;
}

Core::Vector2 InventoryTest::OnScreen(Core::Vector2 panelPoint) { return cards->LocalToWorld(panelPoint); }

std::vector<int> InventoryTest::HudPress(Core::Vector2 panelPoint)
{
    const Core::Vector2 point = OnScreen(panelPoint);
    return Answer(ISpy::HudMouseDown, ISpy::CScreenValueData(point.x, point.y));
}

Core::THolder<CInventoryItem> InventoryTest::Item(const std::string& id)
{
    return strategy ? strategy->GetController()->FindItem(id) : nullptr;
}

void InventoryTest::Step(float seconds)
{
    constexpr float kDt = 0.05f;
    for (float t = 0; t < seconds - 1e-4f; t += kDt)
        Player().Update(kDt);
}

} // namespace testsupport::scene
