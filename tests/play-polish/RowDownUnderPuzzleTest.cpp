// A row raised by the pointer or left up by a flight comes down when a puzzle or a close-up opens,
// so it never lies over the lower edge of what opened; a row the player locked up stays.
#include "support/scene/InventoryFixture.h"

namespace {

using namespace testsupport::scene;
using ISpy::CScreenValueData;

struct RowCase {
    ISpy::ScreenValueType opened;
    bool lockedByPlayer;
    float panelTimeAfter;
};

class RowDownUnderPuzzleTest : public InventoryTest, public testing::WithParamInterface<RowCase> {};

TEST_P(RowDownUnderPuzzleTest, TheRowComesDownUnlessLocked)
{
    const RowCase& c = GetParam();
    Start();
    CAnimController& roller = *strategy->GetRoller();
    Player().SendValue(ISpy::HudPointerEnter, CScreenValueData(0));
    if (c.lockedByPlayer) Player().SendValue(ISpy::InventoryLockToggle, CScreenValueData(0));
    Step(1.0f);
    ASSERT_FLOAT_EQ(roller.GetPanelTime(), 0.3f);
    CScreenValueData data(0);
    data.Object2 = Core::THolder<Core::CComponent>(screen);
    Player().SendValue(c.opened, std::move(data));
    Step(1.0f);
    EXPECT_FLOAT_EQ(roller.GetPanelTime(), c.panelTimeAfter);
}

INSTANTIATE_TEST_SUITE_P(Openings, RowDownUnderPuzzleTest,
                         testing::Values(RowCase{ISpy::MinigameOpened, false, 0.0f},
                                         RowCase{ISpy::InsetOpened, false, 0.0f},
                                         RowCase{ISpy::MinigameOpened, true, 0.3f}));

} // namespace
