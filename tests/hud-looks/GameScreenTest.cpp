// The game screen's layout: the whole heads-up tree after its constructor, the panel's timeline
// lowering the task-card panel and turning the gears, the drawing layers, the lock and the plate;
// made on its own, the HUD alone, with no scene loaded.
#include "HudFixture.h"
#include "families/layouts/Hud.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/GameScreen.h"
#include "core2/Label.h"
#include "core2/Sprite.h"

#include <map>
#include <set>
#include <vector>

using namespace Screens;

namespace hudlooks {
namespace {

using Core::THolder;

// Builds the game screen's layout without the game around it and checks its parts, poses, layers
// and control links. Each test on the screen starts from a fresh tree: the screen is made first,
// the UI layer is looked up in it and the inventory panel in that layer. The timelines stand still
// until a test sets a position, so poses can be compared without running frames. The lock is
// tested alone, and a second UI layer is built through the warm-up queue to compare it with the
// one built at once.
class GameScreenTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        screen = Core::DynamicCast<Anims::CGameScreenLayout>(Anims::MakeGameScreenLayout());
        // A failed assertion here ends SetUp and skips the test's body, so the bodies may use all
        // three holders unchecked.
        ASSERT_TRUE(screen);
        ui = screen->GetRole<Anims::CGameScreenAnim>(L"UI");
        ASSERT_TRUE(ui);
        panel = ui->GetRole<Anims::CInventoryPanel>(L"InventoryPanel");
        ASSERT_TRUE(panel);
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that failed, when there may be no screen. The tree is
        // taken apart while the fixture still holds it, and the holders are let go before the base
        // fixture ends.
        if (screen) screen->Remove(false);
        screen = nullptr;
        ui = nullptr;
        panel = nullptr;
        HudTest::TearDown();
    }

    THolder<Anims::CGameScreenLayout> screen;
    THolder<Anims::CGameScreenAnim> ui;
    THolder<Anims::CInventoryPanel> panel;
};

// The order is that of the panel's kept slots, counted from 0: Panel is slot 5, MapButton slot 8
// and Lock slot 12. Moving a name here breaks the slot numbers used in the tests below.
const wchar_t* const kPanelMembers[] = {
    L"Line",       L"Mechanism",   L"BigGear",      L"LeftGear",      L"CenterGear", L"Panel",
    L"LeftHandle", L"RightHandle", L"MapButton",    L"JournalButton", L"HintButton", L"MenuButton",
    L"Lock",       L"HintRopes",   L"MainGearLeft", L"MainGearRight",
};

TEST_F(GameScreenTest, ConstructorLeavesTheWholeTreeBuilt)
{
    EXPECT_EQ(screen->GetAssetName(), L"GameScreen");
    EXPECT_EQ(screen->FindChild(L"UI"), THolder<Core::CComponent>(ui));
    // GetLayer includes the layers of the parents, so the difference gives what a part adds by
    // itself.
    EXPECT_EQ(ui->GetLayer() - screen->GetLayer(), 0);
    EXPECT_EQ(panel->GetLayer() - ui->GetLayer(), 1000);
    EXPECT_FLOAT_EQ(ui->GetPosition().x, -1.0f);
    for (std::size_t slot = 0; slot < std::size(kPanelMembers); ++slot) {
        SCOPED_TRACE(slot + 1);
        const THolder<Core::CComponent> member = panel->GetKept(slot);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->GetName(), kPanelMembers[slot]);
        EXPECT_EQ(Core::ParentContainerOf(*member), THolder<Core::CContainer>(panel));
    }
    // One more than the sixteen names in the table: the layer test finds a child called
    // tempComponent12 that is not among them.
    EXPECT_EQ(panel->GetChildCount(), 17u);

    // Buttons: members 9 to 12 in order; sub-panels: member 6 alone.
    const auto buttons = panel->GetButtons();
    ASSERT_EQ(buttons.size(), 4u);
    std::size_t slot = 8;
    // The slot starts at 8 and moves on with each button, so this checks the order as well as the
    // objects, from MapButton to MenuButton.
    for (const auto& button : buttons)
        EXPECT_EQ(THolder<Core::CComponent>(button), panel->GetKept(slot++));
    const auto parts = panel->GetParts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(THolder<Core::CComponent>(parts.front()), panel->GetKept(5));
    EXPECT_TRUE(Core::DynamicCast<Anims::CPanel>(parts.front()));
    EXPECT_TRUE(Core::DynamicCast<Anims::CHintButton>(panel->GetKept(10)));
    EXPECT_TRUE(Core::DynamicCast<Anims::CLock>(panel->GetKept(12)));
}

TEST_F(GameScreenTest, TimelinesWaitForTheirOwners)
{
    // The casts give the list a single element type, as the three pointers are of different
    // classes.
    for (Core::CAnimation* a : {static_cast<Core::CAnimation*>(screen.Get()), static_cast<Core::CAnimation*>(ui.Get()),
                                static_cast<Core::CAnimation*>(panel.Get())}) {
        EXPECT_FLOAT_EQ(a->GetLength(), 1.0f);
        EXPECT_FLOAT_EQ(a->GetEnd(), 1.0f);
        EXPECT_EQ(a->GetLoops(), 0);
        EXPECT_FALSE(a->IsPlaying());
    }
    // Every child of the panel carries a track.
    EXPECT_EQ(panel->GetAnimators().size(), 17u);
    // Tiny but not zero: EXPECT_FLOAT_EQ allows a few units in the last place, so a comparison
    // with plain 0 would fail.
    const float zero = -4.371139e-8f;
    EXPECT_FLOAT_EQ(panel->FindChild(L"MainGearLeft")->GetAngle(), zero);
    EXPECT_FLOAT_EQ(panel->FindChild(L"MainGearRight")->GetAngle(), zero);
}

// Only the game's CGameScreen::Create plays a scene. Had a copy made on its own loaded one, this
// fixture's missing scene would have sent it on to the main menu.
TEST_F(GameScreenTest, MadeOnItsOwnItIsTheHudAloneAndLoadsNoScene)
{
    THolder<CGameScreen> byName = Anims::CreateLayout<CGameScreen>(CGameScreen::kLayout);
    ASSERT_TRUE(byName);
    EXPECT_TRUE(Core::DynamicCast<Anims::CGameScreenLayout>(byName)) << "the layout derives from the game screen";
    for (const THolder<CGameScreen>& made : {THolder<CGameScreen>(screen), byName}) {
        // Counted before Activate, so that a scene joining during activation would show as an
        // extra child.
        const std::size_t children = made->GetChildCount();
        made->Activate();
        EXPECT_FALSE(made->GetPlayer());
        EXPECT_EQ(made->GetChildCount(), children) << "no scene joined the HUD";
        EXPECT_TRUE(TransitionQueue().GetRunningActions().empty()) << "no way out of a scene was taken";
    }
    // The fixture takes apart its own screen only, so this second one has to be removed here.
    byName->Remove(false);
}

TEST_F(GameScreenTest, PanelPositionOneLowersThePlateAndTurnsTheGears)
{
    // The poses are taken before the timeline is moved and are kept by name, which works as long
    // as no two children share one.
    std::map<std::wstring, Pose> built;
    for (const auto& child : panel->GetChildren())
        built[child->GetName()] = PoseOf(*child);

    // The timeline is 1 long, so this is its end. The plate goes from y 304 to 402.5, which is
    // 98.5 lower. The fifth number of a pose is the angle in radians: 7.853981 is one and a
    // quarter turns, 4.712389 three quarters of a turn, and the opposite signs turn the gears of a
    // pair against each other.
    panel->SetPosition(1.0f);
    const struct {
        const wchar_t* part;
        Pose pose;
    } lowered[] = {
        {L"Panel", {3, 402.5f, 1, 1, 0, 1}},
        {L"MainGearLeft", {-381, 362.5f, 30, 30, 7.853981f, 1}},
        {L"MainGearRight", {387, 362.5f, 30, 30, -7.853981f, 1}},
        {L"BigGear", {-419.5f, 346.5f, 66, 66, -2.356194f, 1}},
        {L"LeftGear", {-512, 345, 66, 66, -4.712389f, 1}},
        {L"CenterGear", {-470.5f, 327, 66, 66, 4.712389f, 1}},
        {L"Line", {0, 375, 1024, 17, 0, 1}},
        {L"Lock", {0, -0.5f, 1, 1, 0, 1}},
    };
    for (const auto& c : lowered)
        ExpectPose(*panel->FindChild(c.part), c.pose);

    // Going back must restore every child, so a pose has to follow from the position alone and not
    // add up from one move to the next.
    panel->SetPosition(0.0f);
    for (const auto& child : panel->GetChildren())
        ExpectPose(*child, built[child->GetName()]);
    // A fixed pose besides the recorded ones: the loop above would also pass if the plate had been
    // built in the wrong place.
    ExpectPose(*panel->FindChild(L"Panel"), {3, 304, 1, 1, 0, 1});
}

TEST_F(GameScreenTest, LayersAddUpDownTheTree)
{
    // Taking the panel's own layer off keeps the expected numbers free of the 1000 it adds above
    // the UI layer.
    const int base = panel->GetLayer();
    const THolder<Core::CComponent> plate = panel->FindChild(L"Panel");
    const THolder<Core::CComponent> ropes = PartAt(*panel, {L"Panel", L"tempComponent1"});
    ASSERT_TRUE(ropes);
    // A nested part's number includes its parent's: the ropes at 34 add 10 to the plate's 24,
    // while tempComponent0 adds nothing. The line at 30 falls between the plate and its ropes.
    const struct {
        THolder<Core::CComponent> part;
        int layer;
    } cases[] = {
        {plate, 24},
        {ropes, 34},
        {panel->FindChild(L"Line"), 30},
        {panel->FindChild(L"tempComponent12"), 29},
        {PartAt(*panel, {L"Panel", L"tempComponent0"}), 24},
        {PartAt(*panel, {L"HintButton", L"Glow"}), 9},
        {PartAt(*panel, {L"Lock", L"right_latch"}), 15},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.part);
        EXPECT_EQ(c.part->GetLayer() - base, c.layer)
            << std::string(c.part->GetName().begin(), c.part->GetName().end());
    }
}

TEST_F(GameScreenTest, PlateHandsOutItsPlacesAndShowsTheDemoCaptions)
{
    const THolder<Anims::CPanel> plate = panel->GetRole<Anims::CPanel>(L"Panel");
    ASSERT_TRUE(plate);
    const auto& cards = plate->GetCardPlaces();
    const auto& items = plate->GetItemPlaces();
    ASSERT_EQ(cards.size(), 6u);
    ASSERT_EQ(items.size(), 6u);
    // Card places are the plate's kept slots 1 to 6 and item places slots 9 to 14, while their
    // names count from 1. The same objects must be handed out, in that order.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(cards[i], plate->GetKept(1 + i));
        EXPECT_EQ(items[i], plate->GetKept(9 + i));
        EXPECT_EQ(cards[i]->GetName(), L"CardPlace" + std::to_wstring(i + 1));
        EXPECT_EQ(items[i]->GetName(), L"ItemPlace" + std::to_wstring(i + 1));
        // The items stand 100 apart and centred on the plate's origin, from -250 for the first to
        // 250 for the sixth.
        EXPECT_FLOAT_EQ(items[i]->GetPosition().x, -250.0f + 100.0f * static_cast<float>(i));
    }
    EXPECT_EQ(plate->GetRole<Core::CLabel>(L"InventoryLabel")->GetText(), L"Inventory");
    EXPECT_EQ(plate->GetRole<Core::CLabel>(L"CountLabel")->GetText(), L"Objects found");
    EXPECT_TRUE(Core::DynamicCast<Anims::CControlPlace>(plate->GetRole(L"Toggle")));
}

// Derives straight from the base fixture, so no game screen is built and the lock stands without a
// parent.
class LockTest : public HudTest {};

TEST_F(LockTest, LatchesSwingWithTheLockTimeline)
{
    THolder<Anims::CLock> lock = Anims::CLock::CreateChild(false);
    const THolder<Core::CComponent> left = lock->GetRole(L"left_latch");
    const THolder<Core::CComponent> right = lock->GetRole(L"right_latch");
    ASSERT_TRUE(Core::DynamicCast<Anims::Clatch>(left));
    ASSERT_TRUE(Core::DynamicCast<Anims::Clatch>(right));
    ExpectPose(*left, {-367, 355, 1, 1, -4.371139e-8f, 1});
    // The scale of -1 across mirrors the right latch, while the left one has 1.
    ExpectPose(*right, {372, 354, -1, 1, 0, 1});
    lock->SetPosition(1.0f);
    // The latches swing 0.08726646 radians, about 5 degrees, in opposite directions. The right one
    // also shifts by half a unit each way, which the left one does not.
    ExpectPose(*left, {-367, 355, 1, 1, -0.08726646f, 1});
    ExpectPose(*right, {372.5f, 354.5f, -1, 1, 0.08726646f, 1});
    lock->SetPosition(0.0f);
    ExpectPose(*right, {372, 354, -1, 1, 0, 1});
    // Setting a position by hand must not start the timeline playing.
    EXPECT_FALSE(lock->IsPlaying());
    lock->Remove(false);
}

// A heads-up layer built stepwise joins each child control as its step adds it, as one built at
// once does on activation: the panel routes the mouse to its buttons either way.
TEST_F(GameScreenTest, StepwiseBuildJoinsTheChildControls)
{
    THolder<Anims::CGameScreenAnim> stepwise = Anims::CGameScreenAnim::CreateChild(true);
    // The panel and its controls are there only once their steps have run, so the queue is emptied
    // before anything is looked up.
    while (!WarmUpQueue::Instance().IsEmpty())
        WarmUpQueue::Instance().ProcessOne();
    const THolder<Anims::CInventoryPanel> built = stepwise->GetRole<Anims::CInventoryPanel>(L"InventoryPanel");
    ASSERT_TRUE(built);
    // The panel built at once and the one built stepwise must meet the same expectations, which is
    // what shows that the two ways agree.
    for (auto* tree : {panel.Get(), built.Get()}) {
        // Built stepwise, each joins once its own tree is finished.
        std::set<std::wstring> linked;
        for (const auto& control : tree->GetControls())
            linked.insert(control->GetName());
        EXPECT_EQ(linked,
                  (std::set<std::wstring>{L"Panel", L"MapButton", L"JournalButton", L"HintButton", L"MenuButton"}));
        // Each panel must hang on the UI layer of its own tree; a link to the other tree's layer
        // would fail here.
        EXPECT_EQ(tree->GetParentControl().Get(), tree == built.Get()
                                                      ? static_cast<Core::UI::CControlBase*>(stepwise.Get())
                                                      : static_cast<Core::UI::CControlBase*>(ui.Get()));
    }
    // Deeper down too: the plate's toggle area.
    const auto plate = built->GetRole<Anims::CPanel>(L"Panel");
    // Checked with an assertion because the next line reads the first element.
    ASSERT_EQ(plate->GetControls().size(), 1u);
    EXPECT_EQ(plate->GetControls().front()->GetName(), L"Toggle");
    // This tree is not part of the fixture's screen, so TearDown would not take it apart.
    stepwise->Remove(false);
}

} // namespace
} // namespace hudlooks
