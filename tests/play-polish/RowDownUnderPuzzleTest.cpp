// A row raised by the pointer or left up by a flight comes down when a puzzle or a close-up opens,
// so it never lies over the lower edge of what opened; a row the player locked up stays.
#include "RoomRowRun.h"

namespace {

struct RowCase {
    ISpy::ScreenValueType opened;
    bool lockedByPlayer;
    float panelTimeAfter;
};

class RowDownUnderPuzzleTest : public playpolish::RoomRowRun, public testing::WithParamInterface<RowCase> {};

TEST_P(RowDownUnderPuzzleTest, TheRowComesDownUnlessLocked)
{
    const RowCase& c = GetParam();
    ASSERT_TRUE(EnterRoom());
    Pointer(512, 740, 30); // into the bottom strip: the row rises
    if (c.lockedByPlayer) Send(ISpy::InventoryLockToggle, ISpy::CScreenValueData(0));
    RunFrames(30);
    ASSERT_FLOAT_EQ(roller->GetPanelTime(), 0.3f);
    ISpy::CScreenValueData data(0);
    data.Object2 = Core::THolder<Core::CComponent>(room);
    Send(c.opened, std::move(data));
    RunFrames(60);
    EXPECT_FLOAT_EQ(roller->GetPanelTime(), c.panelTimeAfter);
}

INSTANTIATE_TEST_SUITE_P(Openings, RowDownUnderPuzzleTest,
                         testing::Values(RowCase{ISpy::MinigameOpened, false, 0.0f},
                                         RowCase{ISpy::InsetOpened, false, 0.0f},
                                         RowCase{ISpy::MinigameOpened, true, 0.3f}));

} // namespace
