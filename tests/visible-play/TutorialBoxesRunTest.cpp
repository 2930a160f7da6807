// Every box of the tutorial file, called up one after another by the cheat key "K" in the demo room:
// each shows its own words and stands wholly on the screen; nothing lies over a box, with the
// inventory panel down and with it raised under the pointer. A box that takes the place of one
// holding the panel up lets it down.
#include "game/scene/AnimController.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "core2/StringUtils.h"
#include "support/CheatMode.h"
#include "support/ScreenRunTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

using Core::THolder;
using testing::IsEmpty;

class TutorialBoxesRunTest : public gamescreentest::ScreenRunTest {
protected:
    void TearDown() override
    {
        testsupport::SetCheatMode(false);
        GameRunTest::TearDown();
    }
};

TEST_F(TutorialBoxesRunTest, EachBoxShowsItsWordsOnTheScreen)
{
    StartSeasonedPlayer();
    SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
    roomState.stateChanged = 0; // the opening dialog has run
    roomState.stateName.clear();
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(tutorials && inventory);
    const THolder<CAnimController> roller = inventory->GetRoller();
    // At rest, the panel's clock is 0 when it is down and its full length when it is raised.
    const auto settled = [&] { return !roller->IsOpening() && !roller->IsClosing(); };
    testsupport::SetCheatMode(true);
    const std::vector<std::wstring> names = CTutorialCore::Names();
    ASSERT_GE(names.size(), 9u);
    for (const std::wstring& wide : names) {
        const std::string name = Core::WideToUtf8(wide);
        room->GetPlayer()->SendValue(ISpy::HudPointerLeave, ISpy::CScreenValueData());
        Pointer(300, 300, 2);
        Type(L"K");
        ASSERT_TRUE(RunUntil([&] {
            return tutorials->GetBox() && tutorials->GetBox()->name == wide &&
                   tutorials->GetBox()->GetWorldAlpha() > 0.99f;
        })) << name;
        const THolder<CTutorialCore> box = tutorials->GetBox();
        EXPECT_FALSE(box->text.empty()) << name;
        Pointer(300, 300, 40);
        ASSERT_TRUE(RunUntil(settled)) << name;
        ASSERT_EQ(tutorials->GetBox(), box) << name << " was taken off";
        SavePngIfAsked(name);
        testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
        EXPECT_THAT(check.CheckInside(name, THolder<Core::CComponent>(box->GetBox()->GetTextBox())), IsEmpty());
        EXPECT_THAT(check.CheckUncovered(name, THolder<Core::CComponent>(box)), IsEmpty());
        room->GetPlayer()->SendValue(ISpy::HudPointerEnter, ISpy::CScreenValueData()); // as the pointer on the panel
        ASSERT_TRUE(RunUntil([&] { return settled() && roller->GetPanelTime() > 0.0f; })) << name;
        ASSERT_EQ(tutorials->GetBox(), box) << name << " was taken off";
        SavePngIfAsked(name + "-raised");
        testsupport::PixelCheck raised(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
        EXPECT_THAT(raised.CheckInside(name, THolder<Core::CComponent>(box->GetBox()->GetTextBox())), IsEmpty());
        EXPECT_THAT(raised.CheckUncovered(name + " over the raised panel", THolder<Core::CComponent>(box)), IsEmpty());
    }
}

} // namespace
