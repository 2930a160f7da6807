// The demo adventure scene played headless: the key is taken, refused at the door and used on the
// box, and the remarks show in the bubble.
#include "ActivationFixture.h"
#include "families/layouts/Hud.h"
#include "core2/Label.h"
#include "core2/TextTable.h"

using namespace ISpy;
using namespace State;

namespace sceneactivation {
namespace {

// Builds on the plain SceneTest, so unlike ActivationTest it has no Start that clears the
// recorder; the test clears it before each step it checks.
class DemoActivationTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_TRUE(UseDemoContent());
        Core::LoadTextTable(""); // from the demo content root
    }
    // Gives an empty text when there is no bubble or when Tip is not a CTip.
    std::wstring Shown(ISpy::CInteractiveItemsStrategy& strategy)
    {
        auto tip = Core::DynamicCast<Anims::CTip>(strategy.Tip);
        return tip ? tip->GetRole<Core::CLabel>(L"Text")->GetText() : L"";
    }
    void Run(float seconds)
    {
        // Steps of 0.01 seconds let fades and timers progress as in play. Run(0.3f) is about
        // thirty frames; float rounding can add one more.
        for (; seconds > 0; seconds -= 0.01f)
            Frame({900, 100}, 0.01f);
    }
};

TEST_F(DemoActivationTest, KeyIsTakenRefusedAtTheDoorAndOpensTheBox)
{
    auto strategy = ISpy::CInteractiveItemsStrategy::Create();
    auto& player = StartPlayer("ProfessorsRoom_0", {strategy});
    strategy->ActivateObject(player.FindGameObject("it_box"));
    EXPECT_EQ(Shown(*strategy), L"The box is locked. I need a key.");

    strategy->RunEventKey("after_ProfessorsRoom_HO");
    // The box's remark is still up, so the new text appears only once the old bubble has faded.
    Run(0.3f);
    EXPECT_EQ(Shown(*strategy), L"Something glints where the search was. A key?");

    Recorder().Clear();
    // The holder is kept for the whole take, so the key's alpha and visibility can still be asked
    // while it fades.
    Core::THolder<CISpyGameObject> key = player.FindGameObject("it_key");
    strategy->ActivateObject(key);
    const RecordedValue* taken = Recorder().Last(ISpy::ItemToInventory);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->data.Text, "key");
    EXPECT_EQ(taken->data.Object2, Core::THolder<Core::CComponent>(key));
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().inventory.at("key").count, 1);
    // The key fades rather than vanishing: it still shows after 0.1 seconds and is gone after
    // about 0.25 in all.
    Run(0.1f);
    EXPECT_GT(key->GetAlpha(), 0.0f);
    Run(0.15f);
    EXPECT_FALSE(key->IsVisible());

    Recorder().Clear();
    player.SetHeldItem("key");
    strategy->ActivateObject(player.FindGameObject("it_door"));
    EXPECT_EQ(Recorder().Types(), (std::vector<int>{ISpy::DropHeldItem, ISpy::PlayerRemark}));
    EXPECT_EQ(Recorder().Last(ISpy::PlayerRemark)->data.Text, "incorrectspot");
    Run(0.25f);
    EXPECT_EQ(Shown(*strategy), L"That doesn't work here.");

    Recorder().Clear();
    // The held item is set again so that this use does not depend on what the refusal at the door
    // did to it.
    player.SetHeldItem("key");
    strategy->ActivateObject(player.FindGameObject("it_box"));
    const std::vector<int> types = Recorder().Types();
    // Guards the iterator arithmetic below. Only the first three posts are compared, so the box's
    // event may post more after opening the inset.
    ASSERT_GE(types.size(), 3u);
    EXPECT_EQ((std::vector<int>(types.begin(), types.begin() + 3)),
              (std::vector<int>{ISpy::DropHeldItem, ISpy::ItemSpent, ISpy::OpenInset}));
    EXPECT_EQ(Recorder().Last(ISpy::ItemSpent)->data.Text, "key");
    EXPECT_TRUE(Recorder().Last(ISpy::ItemSpent)->data.Flag2);
    EXPECT_EQ(Recorder().Last(ISpy::OpenInset)->data.Text, "insetWoodenPanel");
}

} // namespace
} // namespace sceneactivation
