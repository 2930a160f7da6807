// The hint that points at a use for an item of the inventory row raises the row and makes the item
// pulse for a moment, then lets the row down again: a line says that the hint only shows which item
// to use, and where to take it from, so that the player does not wait for the row to stay up.
#include "core2/TextTable.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/AnimController.h"
#include "game/scene/InventoryStrategy.h"
#include "support/HintRunTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class RowHintShowsTheItemRunTest : public blindplay::HintRunTest {};

TEST_F(RowHintShowsTheItemRunTest, TheHintSaysToTakeThePulsingItemFromTheRow)
{
    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<ISpy::CInventoryStrategy> inventory;
    // After the search: the key taken from the floor into the row, the row down again.
    ASSERT_NO_FATAL_FAILURE(ProfessorsRoomWithTheKeyInTheRow(room, inventory));
    ASSERT_FALSE(inventory->GetRoller()->IsLocked());
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*room);
    ASSERT_TRUE(hint && hint->IsCharged());

    ClickHintButton(*room);
    RunFrames(10);
    ASSERT_FALSE(hint->IsCharged()) << "the hint showed nothing";
    EXPECT_TRUE(inventory->GetRoller()->IsLocked()) << "the row did not rise for the pulse";
    SavePngIfAsked("row-hint-item-line");
    EXPECT_EQ(Said(*room, Seen::InsideAndUncovered), Core::GetTextByKey(L"Texts.hint_use_item"))
        << "nothing says where to take the item from";
    // The pulse lets the row down again, as it always has.
    RunFrames(60);
    EXPECT_FALSE(inventory->GetRoller()->IsLocked()) << "the row stays up after the pulse";
}

// A hint that points at a thing in the room says nothing of the row.
TEST_F(RowHintShowsTheItemRunTest, AHintWithoutAnItemSaysNothingOfTheRow)
{
    Core::THolder<Screens::CGameScreen> room;
    ASSERT_NO_FATAL_FAILURE(EnterProfessorsRoomPastHelp([&] { Profile().hintRecharge = 0.0f; }, room));
    RunFrames(10);
    room->GetPlayer()->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string()));
    RunFrames(10);
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*room);
    ASSERT_TRUE(hint && hint->IsCharged());
    ClickHintButton(*room);
    RunFrames(10);
    ASSERT_FALSE(hint->IsCharged());
    EXPECT_NE(Said(*room), Core::GetTextByKey(L"Texts.hint_use_item"));
}

} // namespace
