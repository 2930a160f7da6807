// An item's flight holds the row up while it lands; once it has landed the row comes down unless the
// pointer then lies over the row, wherever the pointer went meanwhile, and whatever else left the row
// in the same moment.
#include "RoomRowRun.h"
#include "state/ProfileManager.h"

#include <functional>

namespace {

constexpr float kRoom = 300, kStrip = 740;

// Where the pointer rests: before the item is taken, while it flies, and after it has landed.
struct FlightCase {
    const char* name;
    float startY, flyingY, endY;
    float panelTimeAfter; // 0 down, 0.3 up
};

class RowDownAfterFlightTest : public playpolish::RoomRowRun, public testing::WithParamInterface<FlightCase> {};

TEST_P(RowDownAfterFlightTest, TheRowFollowsThePointerOnceTheItemHasLanded)
{
    const FlightCase& c = GetParam();
    ASSERT_TRUE(EnterRoom());
    Pointer(512, c.startY, 30);
    Profile().inventory["key"].count = 1;
    Send(ISpy::ItemToInventory, ISpy::CScreenValueData("key"));
    Pointer(512, c.flyingY, 10);
    Pointer(512, c.endY, 120);
    EXPECT_FLOAT_EQ(roller->GetPanelTime(), c.panelTimeAfter) << c.name;
    EXPECT_FALSE(roller->IsLocked()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Pointers, RowDownAfterFlightTest,
                         testing::Values(FlightCase{"in the room throughout", kRoom, kRoom, kRoom, 0.0f},
                                         FlightCase{"over the row and back", kRoom, kStrip, kRoom, 0.0f},
                                         FlightCase{"off the row while it flies", kStrip, kRoom, kRoom, 0.0f},
                                         FlightCase{"onto the row at the end", kRoom, kRoom, kStrip, 0.3f},
                                         FlightCase{"over the row throughout", kStrip, kStrip, kStrip, 0.3f}));

// An item taken while another leaves the row (used on the scene, floating off it): whichever comes
// first and however far apart, once both have flown the row is down and free.
struct CrossingCase {
    bool arrivalFirst;
    int framesApart;
};

class RowDownAfterCrossingFlightsTest : public playpolish::RoomRowRun,
                                        public testing::WithParamInterface<CrossingCase> {};

TEST_P(RowDownAfterCrossingFlightsTest, TheRowComesDownOnceBothHaveFlown)
{
    const CrossingCase& c = GetParam();
    ASSERT_TRUE(EnterRoom([&] { Profile().inventory["binoculars"].count = 1; }));
    Pointer(512, kRoom, 30);
    ASSERT_FLOAT_EQ(roller->GetPanelTime(), 0.0f);
    const std::function<void()> arrive = [&] {
        Profile().inventory["key"].count = 1;
        Send(ISpy::ItemToInventory, ISpy::CScreenValueData("key"));
    };
    const std::function<void()> spend = [&] { Send(ISpy::ItemSpent, ISpy::CScreenValueData("binoculars")); };
    (c.arrivalFirst ? arrive : spend)();
    if (c.framesApart > 0) Pointer(512, kRoom, c.framesApart);
    (c.arrivalFirst ? spend : arrive)();
    Pointer(512, kRoom, 160);
    EXPECT_FLOAT_EQ(roller->GetPanelTime(), 0.0f);
    EXPECT_FALSE(roller->IsLocked());
}

INSTANTIATE_TEST_SUITE_P(Orders, RowDownAfterCrossingFlightsTest,
                         testing::Values(CrossingCase{true, 0}, CrossingCase{true, 1}, CrossingCase{true, 10},
                                         CrossingCase{false, 0}, CrossingCase{false, 1}, CrossingCase{false, 10},
                                         CrossingCase{false, 30}));

} // namespace
