// A thing taken in a room flies into the inventory row, which rises for it: a click on the row's
// place where it lands, or on the thing on its way, made at once (before the row has finished rising),
// takes it up as it lands, as a later click does.
#include "game/scene/AnimController.h"
#include "game/scene/InventoryStrategy.h"
#include "KeyArrivalRun.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct QuickArrival {
    const char* name;
    int framesAfterTaking; // after the click on the key
    bool onTheFlyingKey;   // else on its place in the row
    // Named in gtest's output by its name.
    friend std::ostream& operator<<(std::ostream& os, const QuickArrival& c) { return os << c.name; }
};

class RowQuickClickCatchesArrivalRunTest : public blindlast::KeyArrivalRun,
                                           public testing::WithParamInterface<QuickArrival> {};

TEST_P(RowQuickClickCatchesArrivalRunTest, AQuickClickTakesTheKeyAsItLands)
{
    const QuickArrival c = GetParam();
    const auto room = RoomWithTheKey();
    ASSERT_TRUE(room);
    const auto key = room->GetPlayer()->FindGameObject("it_key");
    ASSERT_TRUE(key);
    const Core::Rect b = key->GetBounds();
    ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    RunFrames(c.framesAfterTaking);
    ASSERT_FALSE(inventory->GetController()->FindItem("key")) << "the key has landed already";
    const bool rising = inventory->GetRoller()->IsOpening() || inventory->GetRoller()->IsLocking();
    const auto row = RowPanel(*room);
    ASSERT_TRUE(row);
    Core::Vector2 at{};
    if (c.onTheFlyingKey) {
        ASSERT_TRUE(FlyingItemAt(*room, "key", at)) << "no key flies";
    } else {
        // Where its place stands now, the row on its way up.
        at = row->LocalToWorld(inventory->GetController()->NextPlacePosition());
        ASSERT_LT(at.y, 768.0f) << "the row's place is not on the screen yet";
    }
    Pointer(at.x, at.y, 1, true);
    Pointer(at.x, at.y, 1, false, true);
    ASSERT_TRUE(RunUntil([&] { return bool(inventory->GetController()->FindItem("key")); }, 60))
        << "the key never landed";
    RunFrames(2);
    SavePngIfAsked(std::string("row-quick-click-") + c.name);
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "key")
        << "the quick click took nothing (the row was " << (rising ? "still rising" : "up") << ")";
    EXPECT_NE(Said(*room), Core::GetTextByKey(L"Texts.incorrectspot"));
}

INSTANTIATE_TEST_SUITE_P(Clicks, RowQuickClickCatchesArrivalRunTest,
                         testing::Values(QuickArrival{"PlaceAtOnce", 2, false},
                                         QuickArrival{"PlaceAfterAFifth", 3, false},
                                         QuickArrival{"FlyingKeyAtOnce", 2, true}),
                         [](const testing::TestParamInfo<QuickArrival>& info) { return info.param.name; });

} // namespace
