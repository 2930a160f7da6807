// A row raised by the pointer or left up by a flight comes down when a puzzle or a close-up opens,
// so it never lies over the lower edge of what opened; a row the player locked up stays.
#include "ScenePixels.h"
#include "game/scene/InventoryStrategy.h"
#include "support/GameRunKit.h"

using namespace ISpy;
using namespace Screens;

namespace {

using Core::THolder;

struct RowCase {
    ISpy::ScreenValueType opened;
    bool lockedByPlayer;
    float panelTimeAfter;
};

class RowDownUnderPuzzleTest : public gamescreentest::GameRunTest, public testing::WithParamInterface<RowCase> {
protected:
    void SetUp() override
    {
        gamescreentest::GameRunTest::SetUp();
        playpolish::GameScreenSize(*engine);
    }
};

TEST_P(RowDownUnderPuzzleTest, TheRowComesDownUnlessLocked)
{
    const RowCase& c = GetParam();
    StartSeasonedPlayer();
    Profile().scenes["ProfessorsRoom_0"].stateChanged = 0;
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room && room->GetPlayer());
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    CAnimController& roller = *inventory->GetRoller();
    Pointer(512, 740, 30); // into the bottom strip: the row rises
    if (c.lockedByPlayer) room->GetPlayer()->SendValue(ISpy::InventoryLockToggle, ISpy::CScreenValueData(0));
    RunFrames(30);
    ASSERT_FLOAT_EQ(roller.GetPanelTime(), 0.3f);
    ISpy::CScreenValueData data(0);
    data.Object2 = THolder<Core::CComponent>(room);
    room->GetPlayer()->SendValue(c.opened, std::move(data));
    RunFrames(60);
    EXPECT_FLOAT_EQ(roller.GetPanelTime(), c.panelTimeAfter);
}

INSTANTIATE_TEST_SUITE_P(Openings, RowDownUnderPuzzleTest,
                         testing::Values(RowCase{ISpy::MinigameOpened, false, 0.0f},
                                         RowCase{ISpy::InsetOpened, false, 0.0f},
                                         RowCase{ISpy::MinigameOpened, true, 0.3f}));

} // namespace
