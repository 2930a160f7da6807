// A puzzle opened in a room over the raised inventory row: the row drops once the puzzle's pieces
// have come in, so that it lies over no part of the puzzle, and the win's "Solved!" covers no item
// of the row, even when the pointer raises the row again at the screen's foot.
#include "anims/controls/Anchors.h"
#include "core2/Label.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "support/PixelCheck.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>

using namespace Minigames;

namespace {

using Core::THolder;

class PuzzleRowDropsTest : public gamescreentest::ScreenRunTest {
protected:
    static bool RowDown(const ISpy::CInventoryStrategy& inventory)
    {
        const auto& roller = inventory.GetRoller();
        return !roller->IsOpening() && roller->GetPanelTime() <= 0.0f;
    }
};

TEST_F(PuzzleRowDropsTest, TheRowDropsOverThePuzzleAndSolvedCoversNoItem)
{
    StartSeasonedPlayer();
    Profile().location = "FirstClassStaircase";
    Profile().chapter = 3;
    for (const char* item : {"coin", "screwdriver", "crowbar"}) // the row holds things
        Profile().inventory[item].count = 1;
    const auto room = PressPlay();
    ASSERT_TRUE(room && PressThroughRoomDialogs(*room));
    const auto tiles = room->GetPlayer()->FindGameObject("it_slide");
    ASSERT_TRUE(tiles);
    const Core::Rect b = tiles->GetBounds();
    ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(RunUntil([&] { return bool(host->GetCore()); }));
    const auto core = Core::DynamicCast<CSlidePuzzleCore>(host->GetCore());
    ASSERT_TRUE(core);
    ASSERT_TRUE(RunUntil([&] { return core->FrameAnim()->GetWorldAlpha() >= 1.0f && !core->IsBusy(); }, 400));
    RunFrames(30);
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    ASSERT_TRUE(inventory);
    EXPECT_TRUE(RowDown(*inventory)) << "the inventory row stays raised over the puzzle";
    SavePngIfAsked("slide-open-row");
    const std::pair<int, int> clicks[] = {{2, 1}, {2, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}};
    for (auto [c, r] : clicks) {
        ClickAt(testsupport::kScreenCentre + core->CellPosition(c, r));
        RunFrames(12);
    }
    ASSERT_TRUE(RunUntil([&] { return core->HasWinBanner(); }, 100));
    Pointer(512, 760, 40); // the pointer at the screen's foot raises the row
    THolder<Core::CLabel> words;
    ASSERT_TRUE(core->WinBanner()->GetLabel(words));
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    ASSERT_FALSE(inventory->GetController()->GetItems().empty());
    for (const auto& item : inventory->GetController()->GetItems())
        EXPECT_THAT(
            check.CheckApart("Solved!", THolder<Core::CComponent>(words), "row item", THolder<Core::CComponent>(item)),
            testing::IsEmpty());
    SavePngIfAsked("slide-solved-row");
}

} // namespace
