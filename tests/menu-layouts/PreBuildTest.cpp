// The loading screen's pre-build: the main menu built stepwise through the warm-up queue beside the
// loading layout, whose bar the queue's remaining steps move until the fill is full.
#include "MenuFixture.h"
#include "families/layouts/FrontEndScreens.h"
#include "families/layouts/MainMenu.h"
#include "game/screens/LoadingBarDrive.h"

#include <string>
#include <vector>

using namespace Screens;

namespace {

using namespace menulayouts;
using Core::THolder;

struct BuiltOrder {
    std::vector<std::wstring> names;
    // An unnamed container is listed under its asset name; any other unnamed component leaves an
    // empty string, which would then show up in the comparison.
    void OnBuilt(THolder<Core::CComponent> built)
    {
        auto* container = dynamic_cast<Core::CContainer*>(built.Get());
        names.push_back(built->GetName().empty() && container ? container->GetAssetName() : built->GetName());
    }
};

class PreBuild : public MenuFixture {};

TEST_F(PreBuild, TheQueueBuildsTheMenuThenItsChildLayoutsInCreationOrder)
{
    BuiltOrder order;
    WarmUpQueue& queue = WarmUpQueue::Instance();
    // The delegate points at the local order, so it is removed again below, before order goes out
    // of scope and before teardown drains the queue.
    queue.GetBuiltEvent().Add(Core::MakeDelegate(&order, &BuiltOrder::OnBuilt));
    THolder<Anims::CMainMenuScreenLayout> menu(new Anims::CMainMenuScreenLayout(true));
    // Built with true, the menu has its 24 steps counted but no children yet; they appear only as
    // the queue is processed.
    EXPECT_EQ(menu->GetBuildStepCount(), 24);
    EXPECT_EQ(menu->GetChildCount(), 0u);
    // The cap of 1000 keeps a queue that does not empty from hanging the run; the order check then
    // fails instead.
    for (int frames = 0; !queue.IsEmpty() && frames < 1000; ++frames)
        queue.ProcessOne();
    queue.GetBuiltEvent().Remove(Core::MakeDelegate(&order, &BuiltOrder::OnBuilt));
    // The hit boxes come after sea_rotate and not beside their buttons: a layout's own child
    // layouts join the back of the queue. A depth-first build would fail here.
    const std::vector<std::wstring> expected = {
        L"MainMenuScreen",
        L"IceBergs",
        L"Sea_Animation",
        L"Smoke_1",
        L"Smoke_2",
        L"Smoke_3",
        L"korvane_waves_v",
        L"korvane_waves_trail",
        L"korvane_waves_bigtrail",
        L"ButtonPlay",
        L"ButtonOption",
        L"ChangeUserButton",
        L"ButtonExit",
        L"ButtonBonus",
        L"IcebergPlace1",
        L"IcebergPlace2",
        L"IcebergPlace3",
        L"IcebergPlace4",
        L"IcebergPlace5",
        L"IcebergPlace6",
        L"IcebergPlace7",
        L"IcebergPlace8",
        L"sea_rotate",
        L"HitBox",
        L"HitBox",
        L"HitBox",
        L"HitBox",
        L"HitBox",
        L"Sea",
    };
    EXPECT_EQ(order.names, expected);
    EXPECT_EQ(menu->GetChildCount(), 24u);
    THolder<Core::CSprite> professor;
    EXPECT_TRUE(menu->GetProfessorLogo(professor));
    // The menu was not put under root, so the fixture's teardown does not reach it.
    menu->Remove(false);
}

TEST_F(PreBuild, TheLoadingBarFillsAsTheQueueEmpties)
{
    THolder<Anims::CLoadingScreenLayout> loading =
        Show(THolder<Anims::CLoadingScreenLayout>(new Anims::CLoadingScreenLayout()));
    THolder<Anims::CLoadingProgressBar> bar = loading->GetRole<Anims::CLoadingProgressBar>(L"Progress");
    ASSERT_TRUE(bar);
    bar->Init();
    THolder<Anims::CMainMenuScreenLayout> menu(new Anims::CMainMenuScreenLayout(true));
    WarmUpQueue& queue = WarmUpQueue::Instance();
    CLoadingBarDrive drive;
    std::vector<float> widths;
    for (int frames = 0; frames < 1000; ++frames) {
        queue.ProcessOne();
        // The remaining steps are read after the queue has moved and before drawing, so the last
        // pass draws the bar for an empty queue.
        drive.Frame(*bar, queue.RemainingSteps());
        // Stays -1 when no quad has the fill's colour, so a missing bar fails the checks below.
        float width = -1;
        for (const auto& q : Draw())
            if (q.quad.v[0].col == 0xFFFF80FFu) width = BoxOf(q).Width();
        widths.push_back(width);
        if (queue.IsEmpty()) break;
    }
    ASSERT_TRUE(queue.IsEmpty());
    EXPECT_GE(drive.Largest(), 24);
    // Must stop the test when short, since the lines below index into the list and read its last
    // entry.
    ASSERT_GE(widths.size(), 24u);
    EXPECT_GT(widths[widths.size() / 2], 0.0f) << "drawn while filling";
    EXPECT_LT(widths[widths.size() / 2], 300.0f);
    EXPECT_NEAR(widths.back(), 300.0f, 0.01f);
    menu->Remove(false);
}

} // namespace
