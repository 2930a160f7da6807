// The demo room's safe opened for real: a click on "it_safe" opens "insetSafe" with its generated
// dial look, dragging the dial's ring through the default combination opens it, and the inset's
// "HelperComplete" gives the coin and closes it.
#include "families/insets/InsetPuzzles.h"
#include "anims/registry/TextureTable.h"
#include "core2/Delegate.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/scene/DialDrag.h"
#include "support/scene/SceneHarness.h"

#include <cmath>

using namespace ISpy;

namespace puzzlelooks {
namespace {

using namespace testsupport::scene;

class DemoSafeTest : public SceneTest {
protected:
    void TearDown() override
    {
        if (strategy) strategy->FinishClose();
        strategy = nullptr;
        SceneTest::TearDown();
    }
    void Wait(float seconds)
    {
        const long frames = std::lround(seconds / 0.1f);
        for (long i = 0; i < frames; ++i)
            HudFrame({1010, 10}, 0.1f);
    }
    int Count(ISpy::ScreenValueType type) { return Recorder().Count(type); }

public:
    void OnReport(bool solved) { reports += solved ? 1 : 100; }

protected:
    Core::THolder<ISpy::CInsetStrategy> strategy;
    int reports = 0;
};

TEST_F(DemoSafeTest, TheDemoSafesOwnDialOpensOnTheDefaultCombinationAndGivesTheCoin)
{
    ASSERT_TRUE(UseDemoContent());
    Anims::InitTextureResources(); // as the game does at start-up: the pictures hit-test their shapes
    auto items = ISpy::CInteractiveItemsStrategy::Create();
    strategy = ISpy::CInsetStrategy::Create();
    auto& player = StartPlayer("ProfessorsRoom_0", {items, strategy});
    items->ActivateObject(player.FindGameObject("it_safe"));
    ASSERT_EQ(strategy->GetInsetName(), "insetSafe");
    auto* dial = dynamic_cast<Anims::CSafeLockAnim*>(strategy->GetHelperSpecial().Get());
    ASSERT_TRUE(dial) << "the safe's helper is its generated look";
    dial->SolvedEvent.Add(Core::MakeDelegate(this, &DemoSafeTest::OnReport));
    // The HUD double stands at the screen's origin: bring the inset where the pointer reaches it.
    strategy->GetInset()->SetPositionXY(512, 384);
    Wait(1.0f);
    Recorder().Clear();

    // Drag the ring of the dial's "Lock" picture through each number, let go once it settled.
    CSafeLock::PartHolder lock;
    ASSERT_TRUE(dial->GetLock(lock));
    const Core::Vector2 centre = lock->LocalToWorld(Core::Vector2{0, 0});
    DragDial(centre, {-0.8f, 4.968f, -4.58f}, [&](const testsupport::Step& step) { HudFrame(step); });
    EXPECT_TRUE(dial->IsOpened());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Count(ISpy::ItemToInventory), 1);
    ASSERT_TRUE(Recorder().Last(ISpy::ItemToInventory));
    EXPECT_EQ(Recorder().Last(ISpy::ItemToInventory)->data.Text, "coin");
    Wait(0.8f);
    EXPECT_EQ(Count(ISpy::InsetClosed), 1);
    EXPECT_FALSE(strategy->GetInset());
    EXPECT_EQ(Scenario().Profile().inventory.find("coin")->second.count, 1);
}

} // namespace
} // namespace puzzlelooks
