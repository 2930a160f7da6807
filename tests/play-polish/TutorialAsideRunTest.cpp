// A box whose place the raised inventory panel takes stands aside on the room, wholly on the screen
// and above the panel, over none of the room's objects the player clicks and none of the row's items.
// The boxes about the row alone may stand over the room's objects: their tail must reach the row.
#include "support/ScenePixels.h"
#include "core2/KeyedMap.h"
#include "core2/StringUtils.h"
#include "game/scene/AnimController.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/TutorialStrategy.h"
#include "support/GameRunKit.h"
#include "core2/Rect.h"
#include <gmock/gmock.h>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

using Core::THolder;

std::string DescribeAside(const Core::Rect& r)
{
    return std::to_string(static_cast<int>(r.left)) + "," + std::to_string(static_cast<int>(r.top)) + " - " +
           std::to_string(static_cast<int>(r.right)) + "," + std::to_string(static_cast<int>(r.bottom));
}

class TutorialAsideRunTest : public gamescreentest::GameRunTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        gamescreentest::GameRunTest::SetUp();
        playpolish::GameScreenSize(*engine);
    }
    // The prologue room with three items in the row, the panel raised under the pointer.
    THolder<CGameScreen> RoomWithRaisedRow()
    {
        StartSeasonedPlayer();
        SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
        roomState.stateChanged = 0; // the opening dialog has run
        roomState.stateName.clear();
        Profile().inventory.clear();
        for (const char* item : {"key", "blueprints", "coin"})
            Core::InsertKeyed(Profile().inventory, std::string(item)).count = 1;
        THolder<CGameScreen> room = PressPlay();
        if (room) Pointer(512, 740, 30);
        return room;
    }
};

// The boxes about the row point their tail at it, so they stay just above it; any click closes them.
bool PointsAtTheRow(const std::string& name)
{
    return name == "InventoryItem" || name == "UseInventory" || name == "UseInventory2";
}

// The boxes the file stands on the panel's strip, where the raised row comes.
TEST_P(TutorialAsideRunTest, TheBoxStandsAsideOfTheRoomsObjectsAndTheRow)
{
    const std::string name = GetParam();
    const THolder<CGameScreen> room = RoomWithRaisedRow();
    ASSERT_TRUE(room && room->GetPlayer());
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*room);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(tutorials && inventory);
    Profile().shownTutorials.clear();
    if (name == "UseInventory") // as itself, not as the stand-in for the item's box
        Core::InsertKeyed(Profile().shownTutorials, std::string("InventoryItem")).shown = 1;
    room->GetPlayer()->SendValue(ISpy::ScreenValueType::ShowTutorial, ISpy::CScreenValueData(name));
    ASSERT_TRUE(RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; })) << name;
    const THolder<CAnimController> roller = inventory->GetRoller();
    ASSERT_TRUE(
        RunUntil([&] { return !roller->IsOpening() && !roller->IsClosing() && roller->GetPanelTime() > 0.0f; }));
    RunFrames(2);
    const THolder<Core::CComponent> words = tutorials->GetBox()->GetBox()->GetTextBox();
    ASSERT_TRUE(words);
    const Core::Rect box = words->GetBounds();
    std::vector<std::pair<std::string, THolder<Core::CComponent>>> clear;
    for (const char* object : {"it_door", "it_box", "it_safe", "it_crate", "it_key"})
        if (const auto found = PointsAtTheRow(name) ? nullptr : room->GetPlayer()->FindGameObject(object);
            found && testsupport::PixelCheck::Shown(*found))
            clear.emplace_back(object, found);
    for (const auto& item : inventory->GetController()->GetItems())
        if (item && testsupport::PixelCheck::Shown(*item)) clear.emplace_back("row item " + item->GetItemId(), item);
    EXPECT_GE(clear.size(), PointsAtTheRow(name) ? 3u : 6u);
    for (const auto& [what, part] : clear)
        EXPECT_FALSE(box.Overlaps(part->GetBounds()))
            << name << " at " << DescribeAside(box) << " (whole " << DescribeAside(tutorials->GetBox()->GetBounds())
            << ") lies over " << what << " at " << DescribeAside(part->GetBounds());
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    EXPECT_THAT(check.CheckInside(name, words), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered(name, THolder<Core::CComponent>(tutorials->GetBox())), testing::IsEmpty());
    SavePngIfAsked("aside-" + name);
}

INSTANTIATE_TEST_SUITE_P(PanelStrip, TutorialAsideRunTest,
                         testing::Values("InventoryItem", "UseInventory", "UseInventory2", "AdventureHints",
                                         "MapTutorial1"));

} // namespace
