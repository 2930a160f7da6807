// An item on its way to the inventory row when the program is taken down: it belongs to no row yet,
// so the scene's leaving takes it apart, or its parts, counting it as their parent, keep it for ever.
#include "game/scene/InventoryItem.h"
#include "support/RemarkRunTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Items = std::vector<Core::THolder<ISpy::CInventoryItem>>;

// Held only by the test once the program is down: freed when the test lets go.
void ExpectOnlyHeldHere(const Items& items, const char* what)
{
    for (const auto& item : items) {
        EXPECT_EQ(item->GetRefCount(), 1) << what << ": " << item->GetItemId() << " is still held";
        EXPECT_TRUE(item->GetChildren().empty()) << what << ": " << item->GetItemId() << " keeps its parts";
    }
}

// The program taken down as a player quits, with nothing of it held by the test but `items`.
template <class Fixture>
void EndProgram(Fixture& test)
{
    Application::Instance().Shutdown();
    test.Ended();
}

struct ArrivalCase {
    const char* name;
    bool fromTheRoom; // flies from a place in the room, or appears in the row
    int framesBeforeTheEnd;
};

class ArrivalTakenApartRunTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<ArrivalCase> {
public:
    void Ended()
    {
        room = nullptr;
        m_started = false;
    }

protected:
    // The professor's room past its opening dialog.
    bool EnterRoom()
    {
        StartSeasonedPlayer();
        Profile().scenes["ProfessorsRoom_0"].stateChanged = 0;
        room = PressPlay();
        return room && room->GetPlayer();
    }
    void Send(ISpy::ScreenValueType type, const ISpy::CScreenValueData& data)
    {
        room->GetPlayer()->SendValue(type, data);
    }

    Core::THolder<Screens::CGameScreen> room;
};

TEST_P(ArrivalTakenApartRunTest, AnItemOnItsWayIsFreedWithTheScene)
{
    const ArrivalCase& c = GetParam();
    ASSERT_TRUE(EnterRoom());
    Pointer(512, 300, 30);
    Profile().inventory["key"].count = 1;
    ISpy::CScreenValueData arrival("key");
    if (c.fromTheRoom) {
        const auto place = Core::CContainer::Create();
        place->SetPosition({600, 300});
        arrival.Object2 = place;
    }
    Send(ISpy::ItemToInventory, arrival);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    const Items arriving = inventory->GetArrivingItems();
    ASSERT_EQ(arriving.size(), 1u) << c.name;
    Pointer(512, 300, c.framesBeforeTheEnd);
    ASSERT_EQ(inventory->GetArrivingItems().size(), 1u) << c.name << ": landed before the end";
    EndProgram(*this);
    ExpectOnlyHeldHere(arriving, c.name);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, ArrivalTakenApartRunTest,
                         testing::Values(ArrivalCase{"flight not yet begun", true, 0},
                                         ArrivalCase{"in flight", true, 20},
                                         ArrivalCase{"appearing in the row", false, 10}));

class SafeCoinTakenApartRunTest : public blindplay::RemarkRunTest {
public:
    void Ended() { m_started = false; }
};

// The safe opened on its third number gives its coin; the program ends before the coin is in the row.
TEST_F(SafeCoinTakenApartRunTest, TheSafesCoinOnItsWayIsFreedWithTheScene)
{
    SafeDial safe;
    ASSERT_NO_FATAL_FAILURE(OpenSafeDial(safe));
    const std::vector<float> numbers = safe.special->GetCombination();
    ASSERT_EQ(numbers.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        DragRing(safe, numbers[static_cast<std::size_t>(n)], 4.71f, 12, 40);
        RunFrames(n < 2 ? 400 : 5);
    }
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*safe.room);
    ASSERT_TRUE(inventory);
    const Items arriving = inventory->GetArrivingItems();
    ASSERT_EQ(arriving.size(), 1u) << "the coin is not on its way";
    safe = SafeDial{};
    EndProgram(*this);
    ExpectOnlyHeldHere(arriving, "the safe's coin");
}

} // namespace
