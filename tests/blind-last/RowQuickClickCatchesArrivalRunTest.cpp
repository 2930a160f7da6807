// A thing taken in a room flies into the inventory row, which rises for it: a click on the row's
// place where it lands, or on the thing on its way, made at once (before the row has finished rising),
// takes it up as it lands, as a later click does.
#include "game/scene/AnimController.h"
#include "game/scene/InventoryItem.h"
#include "game/scene/InventoryStrategy.h"
#include "support/RemarkRunTest.h"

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

class RowQuickClickCatchesArrivalRunTest : public blindplay::RemarkRunTest,
                                           public testing::WithParamInterface<QuickArrival> {
protected:
    // The professor's room as its search leaves it: the key on the floor.
    Core::THolder<Screens::CGameScreen> RoomWithTheKey()
    {
        StartSeasonedPlayer();
        Profile().location = "ProfessorsRoom";
        Profile().chapter = 0;
        const auto room = PressPlay();
        if (!room || !room->GetPlayer()) return {};
        PressThroughRoomDialogs(*room);
        Settle();
        if (!PressThroughHelp()) return {};
        room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("after_ProfessorsRoom_HO")));
        RunFrames(100);
        room->GetPlayer()->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string()));
        RunFrames(20);
        return room;
    }
};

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
    const auto bar = Core::DynamicCast<Core::CContainer>(room->HudPart(L"InventoryPanel"));
    const auto row = bar ? bar->FindChild(L"Panel") : nullptr;
    ASSERT_TRUE(row);
    Core::Vector2 at{};
    if (c.onTheFlyingKey) {
        bool found = false;
        for (const auto& part : room->GetPlayer()->GetHudPanel()->GetChildren())
            if (const auto item = Core::DynamicCast<ISpy::CInventoryItem>(part); item && item->GetItemId() == "key") {
                at = item->LocalToWorld({0, 0});
                found = true;
            }
        ASSERT_TRUE(found) << "no key flies";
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
