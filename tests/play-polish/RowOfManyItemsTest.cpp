// More items than the row has places: every item keeps a place of its own on the raised panel, none
// drawn over another, and each still answers a press where it shows.
#include "support/ScenePixels.h"
#include "core2/KeyedMap.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "support/GameRunKit.h"
#include <gmock/gmock.h>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

const char* const kItems[] = {"key",     "blueprints",  "coin",          "wrench",      "crowbar",
                              "lantern", "mailslotkey", "steambathskey", "screwdriver", "panelkey"};

class RowOfManyItemsTest : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        gamescreentest::GameRunTest::SetUp();
        playpolish::GameScreenSize(*engine);
    }
    // The prologue room with that many items in the profile, the panel raised under the pointer.
    THolder<CGameScreen> RoomWith(std::size_t count)
    {
        StartSeasonedPlayer();
        SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
        roomState.stateChanged = 0;
        roomState.stateName.clear();
        Profile().inventory.clear();
        for (std::size_t i = 0; i < count; ++i)
            Core::InsertKeyed(Profile().inventory, std::string(kItems[i])).count = 1;
        THolder<CGameScreen> room = PressPlay();
        if (!room || !room->GetPlayer()) return room;
        Pointer(512, 740, 30);
        return room;
    }
};

class RowCases : public RowOfManyItemsTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(RowCases, EveryItemShowsOnAPlaceOfItsOwn)
{
    const std::size_t count = GetParam();
    {
        const THolder<CGameScreen> room = RoomWith(count);
        ASSERT_TRUE(room && room->GetPlayer());
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
        ASSERT_TRUE(inventory);
        const auto& items = inventory->GetController()->GetItems();
        ASSERT_EQ(items.size(), count);

        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        std::vector<THolder<CInventoryItem>> row(items.begin(), items.end());
        for (std::size_t i = 0; i < row.size(); ++i) {
            const THolder<Core::CComponent> item(row[i]);
            EXPECT_THAT(check.CheckVisible(row[i]->GetItemId(), item), testing::IsEmpty());
            EXPECT_THAT(check.CheckOnScreen(row[i]->GetItemId(), item), testing::IsEmpty());
            // Neighbours' boxes do not meet.
            if (i + 1 < row.size())
                EXPECT_LT(row[i]->GetBounds().right, row[i + 1]->GetBounds().left)
                    << row[i]->GetItemId() << " and " << row[i + 1]->GetItemId();
        }
        EXPECT_TRUE(testsupport::SaveFramePng(
            *engine, [&] { RunFrames(1); }, playpolish::FramePath("row-" + std::to_string(count))));
        // A press where an item shows picks that item up.
        const THolder<CInventoryItem> last = row.back();
        ClickAt(last->LocalToWorld({0, 0}));
        RunFrames(5);
        EXPECT_EQ(room->GetPlayer()->GetHeldItem(), last->GetItemId());
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, RowCases, testing::Values(6u, 7u, 8u, 10u));

} // namespace
