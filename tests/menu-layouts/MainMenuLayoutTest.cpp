// The main-menu layout: its members by build step, the stepwise build's late logo, the icebergs'
// drift, the buttons' hit boxes and glow, and the sea overlay.
#include "MenuFixture.h"
#include "families/layouts/MainMenu.h"
#include "core2/Label.h"
#include "core2/Sprite.h"

#include <vector>

namespace {

using namespace menulayouts;
using Core::THolder;

// Counts the finished events of a looping animation, one for each pass. It is bound by address, so
// it has to be taken off the event before it goes out of scope.
struct FinishCounter {
    int fired = 0;
    void OnFinished(THolder<Core::CAnimation>) { ++fired; }
};

class MainMenuLayout : public MenuFixture {};

TEST_F(MainMenuLayout, MembersHoldTheChildrenOfTheirSteps)
{
    // The build steps whose child the layout keeps as a member, in member order. Slots and steps
    // part after the first gap: slot 3 holds step 3, but slot 4 holds step 6.
    const std::vector<int> keptSteps = {0, 1, 2, 3, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23};
    THolder<Anims::CMainMenuScreenLayout> menu =
        Show(THolder<Anims::CMainMenuScreenLayout>(new Anims::CMainMenuScreenLayout()));
    EXPECT_EQ(menu->GetAssetName(), L"MainMenuScreen");
    EXPECT_EQ(Anims::CMainMenuScreenLayout::kBuildSteps, 24);
    // An assertion rather than an expectation, because the loop below uses the list's size to
    // index the members.
    ASSERT_EQ(Anims::CMainMenuScreenLayout::kKeptCount, keptSteps.size());
    for (std::size_t slot = 0; slot < keptSteps.size(); ++slot) {
        const int step = keptSteps[slot];
        THolder<Core::CComponent> member = menu->GetKept(slot);
        ASSERT_TRUE(member) << "member " << slot + 1;
        // The expected name comes from the layout row of the same step, so a member filled from a
        // neighbouring step is caught here.
        EXPECT_EQ(member->GetName(), Anims::RowChildName(Anims::kMainMenuScreenRows[step], step))
            << "member " << slot + 1;
        // Each kept child must hang directly on the menu, not inside another of its children.
        EXPECT_EQ(Core::ParentContainerOf(*member).Get(), menu.Get()) << "member " << slot + 1;
    }
    // The five steps without a member; with the 19 kept ones they make up all 24. Their children
    // are found by a name made from the step's number.
    for (int step : {4, 5, 7, 11, 15})
        EXPECT_TRUE(menu->FindChild(L"tempComponent" + std::to_wstring(step))) << step;
    EXPECT_EQ(menu->GetChildCount(), 24u);
    THolder<Core::CSprite> professor;
    ASSERT_TRUE(menu->GetProfessorLogo(professor));
    EXPECT_EQ(professor->GetName(), L"professor");
    // The timeline plays, but at 0.00005 s per second.
    EXPECT_TRUE(menu->IsPlaying());
    // At this speed one pass of the 50 second timeline takes 50 / 0.00005 = 1,000,000 seconds, so
    // the menu counts as playing while hardly moving.
    EXPECT_FLOAT_EQ(menu->GetSpeed(), 0.00005f);
    EXPECT_EQ(menu->GetLoops(), -1);
    EXPECT_FLOAT_EQ(menu->GetEnd(), 50.0f);
}

TEST_F(MainMenuLayout, TheProfessorLogoComesWithTheLastStep)
{
    // Built with true, the menu does not have all its children at once: its steps run from the
    // warm-up queue, which the test works by hand.
    THolder<Anims::CMainMenuScreenLayout> menu(new Anims::CMainMenuScreenLayout(true));
    WarmUpQueue& queue = WarmUpQueue::Instance();
    THolder<Core::CSprite> professor;
    EXPECT_FALSE(menu->GetProfessorLogo(professor));
    // Steps count from 0, so once the current step reads 22, 23 of them have run. The next call
    // runs step 23, the last, which brings the logo.
    while (menu->GetCurrentBuildStep() < 22)
        queue.ProcessOne();
    EXPECT_FALSE(menu->GetProfessorLogo(professor)) << "after 23 steps";
    EXPECT_TRUE(menu->GetRole(L"ButtonBonus"));
    queue.ProcessOne();
    EXPECT_TRUE(menu->GetProfessorLogo(professor)) << "after 24 steps";
    // The queue is one shared instance, so whatever is still waiting is worked off here and not
    // left for the next test.
    while (!queue.IsEmpty())
        queue.ProcessOne();
    menu->Remove(false);
}

TEST_F(MainMenuLayout, IcebergsDriftFromTheLeftEdgeToBelowTheScreen)
{
    struct Last {
        float x, y;
    };
    // Where each iceberg ends, measured from the middle of the screen. The highest one, at y 520,
    // is then at 520 + 384 = 904, below the 768 high screen.
    const Last last[] = {{-158, 556}, {-139.0001f, 554}, {-173, 520}, {-147.9999f, 535},
                         {-141, 544}, {-136, 542},       {-120, 555}, {-157, 531}};
    THolder<Anims::CIceBergs> icebergs = Show(Anims::CIceBergs::Create());
    ASSERT_EQ(icebergs->GetIcebergPlaces().size(), 8u);
    EXPECT_TRUE(icebergs->IsPlaying());
    EXPECT_FLOAT_EQ(icebergs->GetEnd(), 500.0f);
    icebergs->SetPosition(0.0f);
    for (std::size_t i = 0; i < 8; ++i) {
        const THolder<Core::CComponent>& anchor = icebergs->GetIcebergPlaces()[i];
        EXPECT_EQ(anchor->GetName(), L"IcebergPlace" + std::to_wstring(i + 1));
        // The list of places and the kept members must give the same objects, slot by slot, since
        // both ways lead to the anchors.
        EXPECT_EQ(anchor.Get(), icebergs->GetKept(i).Get());
        // All eight start at one point: 512 - 737 = -225, left of the screen's edge.
        EXPECT_FLOAT_EQ(anchor->GetPosition().x, -737) << i;
        EXPECT_FLOAT_EQ(anchor->GetPosition().y, -145) << i;
        EXPECT_FLOAT_EQ(anchor->GetScale().x, 0.5f) << i;
    }
    // The position is a share of the timeline, not seconds: 1 is the end of the 500 second drift.
    icebergs->SetPosition(1.0f);
    for (std::size_t i = 0; i < 8; ++i) {
        const THolder<Core::CComponent>& anchor = icebergs->GetIcebergPlaces()[i];
        EXPECT_FLOAT_EQ(anchor->GetPosition().x, last[i].x) << i;
        EXPECT_FLOAT_EQ(anchor->GetPosition().y, last[i].y) << i;
        EXPECT_GT(anchor->GetPosition().y + 384, 768 - 300) << i; // below the menu's lower half
        EXPECT_FLOAT_EQ(anchor->GetScale().x, 0.9f) << i;
        EXPECT_FLOAT_EQ(anchor->GetScale().y, 0.9f) << i;
    }
    FinishCounter counter;
    icebergs->GetFinishedEvent().Add(Core::MakeDelegate(&counter, &FinishCounter::OnFinished));
    // The position still stands at the end from the checks above, so playing has to begin a new
    // pass: 499 seconds later no event may have come.
    icebergs->Play();
    icebergs->Update(499.0f);
    EXPECT_EQ(counter.fired, 0);
    // 501 seconds in all pass the end at 500 once. The 500 that follow make 1001 and pass it a
    // second time, and the drift still plays on.
    icebergs->Update(2.0f);
    EXPECT_EQ(counter.fired, 1);
    icebergs->Update(500.0f);
    EXPECT_EQ(counter.fired, 2);
    EXPECT_TRUE(icebergs->IsPlaying());
    icebergs->GetFinishedEvent().Remove(Core::MakeDelegate(&counter, &FinishCounter::OnFinished));
}

// Per button: where its hit box is, in the button's pixels at scale 1.
struct ButtonCase {
    const char* name;
    // Makes a fresh button, so that each test can go through the table with buttons of its own.
    THolder<Core::UI::CButton> (*make)();
    const wchar_t* key;
    // The box's middle, measured from the button's, and its full sides. For Play, shown at (512,
    // 384), the middle is (510, 371) and the box runs from 388 to 632 across and from 333 to 409
    // down.
    float x, y, w, h;
};
template <class T>
THolder<Core::UI::CButton> MakeButton()
{
    // Holding the button by its base type gives every instance the same signature, which lets one
    // table point to them all.
    return THolder<Core::UI::CButton>(T::Create());
}
const ButtonCase kButtons[] = {
    {"Play", &MakeButton<Anims::CButtonPlay>, L"UI.MenuPlay", -2, -13, 244, 76},
    {"Options", &MakeButton<Anims::CButtonOptions>, L"UI.MenuOptions", -1, -11, 372, 78},
    {"Profiles", &MakeButton<Anims::CButtonProfiles>, L"UI.MenuProfiles", -1, -9, 380, 72},
    {"Exit", &MakeButton<Anims::CButtonExit>, L"UI.MenuExit", -7, -10, 290, 72},
    {"Bonus", &MakeButton<Anims::CButtonBonus>, L"UI.MenuBonus", -1, -9, 380, 72},
};

TEST_F(MainMenuLayout, ButtonsAreHitOnlyOnTheirHitBox)
{
    for (const ButtonCase& c : kButtons) {
        THolder<Core::UI::CButton> button = Show(c.make());
        THolder<Core::CComponent> target = button->GetHitTarget();
        ASSERT_TRUE(target) << c.name;
        EXPECT_EQ(target->GetName(), L"HitBox") << c.name;
        const float cx = 512 + c.x, cy = 384 + c.y;
        const struct {
            float x, y;
            // Whether the button must react there. For Play, (390, 335) just inside the upper left
            // corner hits, while (510, 407) does not, though the box goes down to 409: the area
            // that reacts ends above the box's lower edge.
            bool hit;
        } points[] = {
            {cx, cy, true},
            {cx - c.w / 2 + 2, cy - c.h / 2 + 2, true},
            {cx + c.w / 2 - 2, cy, true},
            {cx, cy + c.h / 2 - 2, false}, // in the box, but well below the caption, towards the next button
            {cx - c.w / 2 - 3, cy, false},
            {cx + c.w / 2 + 3, cy, false},
            {cx, cy + c.h / 2 + 3, false},
            {512 + 400, 384 + 50, false}, // on the caption's box, outside the hit area
        };
        for (const auto& p : points) {
            button->ProcessMouse({p.x, p.y});
            EXPECT_EQ(button->IsHovered(), p.hit) << c.name << " at " << p.x << ", " << p.y;
        }
        // The pointer leaves and the button is removed before the next one is shown, as they all
        // stand in the same place.
        button->ProcessMouse({0, 0});
        button->Remove(false);
    }
}

TEST_F(MainMenuLayout, TheGlowLabelIsDarkAtBothEndsAndLitWhileHovered)
{
    for (const ButtonCase& c : kButtons) {
        THolder<Core::UI::CButton> button = Show(c.make());
        THolder<Core::CLabel> label = Core::DynamicCast<Core::CLabel>(button->FindChild(L"Label"));
        THolder<Core::CComponent> glow = button->FindChild(L"Label2");
        ASSERT_TRUE(label && glow) << c.name;
        // The button does not play by itself, so the alphas below are read at exactly the
        // positions set.
        EXPECT_FALSE(button->IsPlaying()) << c.name;
        EXPECT_GT(glow->GetLayer(), label->GetLayer()) << c.name;
        // The glow rises over the first quarter, stays full from 0.25 to 0.75 and fades over the
        // last quarter; halfway up the slope, at 0.125, it is 0.5. The label beneath keeps its
        // full alpha all along.
        const struct {
            float position, alpha;
        } keys[] = {{0, 0}, {0.125f, 0.5f}, {0.25f, 1}, {0.5f, 1}, {0.75f, 1}, {0.875f, 0.5f}, {1, 0}};
        for (const auto& k : keys) {
            button->SetPosition(k.position);
            EXPECT_NEAR(glow->GetAlpha(), k.alpha, 1e-5f) << c.name << " at " << k.position;
            EXPECT_FLOAT_EQ(label->GetAlpha(), 1.0f) << c.name;
        }
        button->Remove(false);
    }
}

TEST_F(MainMenuLayout, TheSeaOverlaySlidesItsTiltedSeaAndLoops)
{
    THolder<Anims::CSea_Animation> overlay = Show(Anims::CSea_Animation::Create());
    THolder<Core::CComponent> holder = overlay->GetRole(L"sea_rotate");
    ASSERT_TRUE(holder);
    // The role gives a plain component, but the sea is a role of the inner animation, so the cast
    // is needed to ask for it. The raw pointer is good only as long as the holder keeps the
    // object.
    auto* rotate = dynamic_cast<Anims::Csea_rotate*>(holder.Get());
    ASSERT_NE(rotate, nullptr);
    THolder<Core::CComponent> sea = rotate->GetRole(L"Sea");
    ASSERT_TRUE(sea);
    EXPECT_FLOAT_EQ(sea->GetAngle(), -0.3231167f);
    EXPECT_FLOAT_EQ(holder->GetAngle(), 0.1860694f);
    EXPECT_EQ(overlay->GetLoops(), -1);
    EXPECT_FLOAT_EQ(overlay->GetEnd(), 30.0f);
    overlay->SetPosition(1.0f);
    EXPECT_FLOAT_EQ(holder->GetPosition().x, -42.5f);
    EXPECT_FLOAT_EQ(holder->GetPosition().y, 148.0f);
    // The same angle as before the move: the holder slides but does not turn, and the tilt comes
    // from fixed angles.
    EXPECT_FLOAT_EQ(holder->GetAngle(), 0.1860694f);
    EXPECT_FLOAT_EQ(holder->GetScale().x, 1.366956f);
}

} // namespace
