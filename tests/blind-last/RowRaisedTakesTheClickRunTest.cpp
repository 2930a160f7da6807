// A thing taken in a room flies into the inventory row, which rises at once to take it and stays up
// while it flies: a click on the raised row where the thing is landing, or on the thing on its way,
// takes it up as it lands, as a click on an item of a raised row does.
#include "game/scene/AnimController.h"
#include "game/scene/InventoryStrategy.h"
#include "KeyArrivalRun.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct ArrivalCase {
    const char* name;
    int framesAfterTaking; // after the double click on the key
    bool onTheFlyingKey;   // else on its place in the row
};

void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class RowRaisedTakesTheClickRunTest : public blindlast::KeyArrivalRun,
                                      public testing::WithParamInterface<ArrivalCase> {};

TEST_P(RowRaisedTakesTheClickRunTest, TheClickTakesTheKeyAsItLands)
{
    const ArrivalCase c = GetParam();
    const auto room = RoomWithTheKey();
    ASSERT_TRUE(room);
    const auto key = room->GetPlayer()->FindGameObject("it_key");
    ASSERT_TRUE(key);
    const Core::Rect b = key->GetBounds();
    const Core::Vector2 onKey{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    // A double click, as a player takes a thing.
    Pointer(onKey.x, onKey.y, 2);
    for (int press = 0; press < 2; ++press) {
        Pointer(onKey.x, onKey.y, 1, true);
        Pointer(onKey.x, onKey.y, 1, false, true);
    }
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    RunFrames(c.framesAfterTaking);
    ASSERT_FALSE(inventory->GetController()->FindItem("key")) << "the key has landed already";
    ASSERT_TRUE(inventory->GetRoller()->IsLocked() && !inventory->GetRoller()->IsOpening())
        << "the row is not up as the key flies";
    const auto row = RowPanel(*room);
    ASSERT_TRUE(row);
    ASSERT_LT(row->GetBounds().top, 700.0f) << "the row is not raised on the screen";
    Core::Vector2 at{};
    if (c.onTheFlyingKey) {
        // The flight draws the key over the HUD.
        ASSERT_TRUE(FlyingItemAt(*room, "key", at)) << "no key flies";
    } else {
        at = row->LocalToWorld(inventory->GetController()->NextPlacePosition());
    }
    Pointer(at.x, at.y, 1);
    Pointer(at.x, at.y, 1, true);
    Pointer(at.x, at.y, 1, false, true);
    ASSERT_TRUE(RunUntil([&] { return bool(inventory->GetController()->FindItem("key")); }, 60))
        << "the key never landed";
    RunFrames(2);
    SavePngIfAsked(std::string("row-raised-click-") + c.name);
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "key") << "the click on the raised row took nothing";
    EXPECT_NE(Said(*room), Core::GetTextByKey(L"Texts.incorrectspot"));
}

INSTANTIATE_TEST_SUITE_P(Clicks, RowRaisedTakesTheClickRunTest,
                         testing::Values(ArrivalCase{"PlaceSoon", 6, false},
                                         ArrivalCase{"PlaceAfterASecond", 16, false},
                                         ArrivalCase{"FlyingKey", 14, true}),
                         [](const testing::TestParamInfo<ArrivalCase>& info) { return info.param.name; });

// A press in the room after the one on the row is the player going on: the key lands and stays in
// the row.
TEST_F(RowRaisedTakesTheClickRunTest, AClickInTheRoomAfterwardsLeavesTheKeyInTheRow)
{
    const auto room = RoomWithTheKey();
    ASSERT_TRUE(room);
    const auto key = room->GetPlayer()->FindGameObject("it_key");
    const Core::Rect b = key->GetBounds();
    ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    RunFrames(8);
    const Core::Vector2 place = RowPanel(*room)->LocalToWorld(inventory->GetController()->NextPlacePosition());
    ClickAt(place);
    ClickAt(512, 200);
    ASSERT_TRUE(RunUntil([&] { return bool(inventory->GetController()->FindItem("key")); }, 60));
    RunFrames(2);
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "");
}

} // namespace
