// Pieces that a puzzle moves by itself stay where the player can see and take them: a genuine coin
// answered into the counterfeit's cup brings the coins back apart on the table, one on each place as
// the puzzle began, each in sight; a first-aid piece dropped off the grid is parked wholly on the
// screen.
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/PuzzleParts.h"

#include <gmock/gmock.h>

using namespace Minigames;

namespace {

using Core::Vector2;

const Vector2 kCentre{512, 384};

using PiecesAfterResetTest = testsupport::DevRouteTest;

TEST_F(PiecesAfterResetTest, AWrongAnswerLaysTheCoinsApartAgain)
{
    auto core = Core::DynamicCast<CFindTheCounterfeitCore>(StartPuzzle("findthecounterfeit-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_FALSE(core->IsBusy());
    std::vector<Vector2> opening;
    for (std::size_t p = 0; p < 12; ++p)
        opening.push_back(core->PlacePositions()[p]);
    std::size_t genuine = 0;
    while (genuine < 12 && core->Places()[genuine].front()->weight != CFindTheCounterfeitCoin::kGenuine)
        ++genuine;
    ASSERT_LT(genuine, 12u);
    // First one coin moved beside another, then the genuine one answered into the cup.
    CScalesAnim::Part cupPlace;
    ASSERT_TRUE(core->Scales()->GetCupPlace(cupPlace));
    Drag(kCentre + core->Places()[genuine].front()->Position(), kCentre + cupPlace->GetPosition());
    EXPECT_FALSE(core->IsSolved());
    RunFrames(20);
    ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 200));
    for (std::size_t p = 0; p < 12; ++p) {
        ASSERT_EQ(core->Places()[p].size(), 1u) << "place " << p;
        EXPECT_NEAR(core->Places()[p].front()->Position().x, opening[p].x, 6) << "place " << p;
        EXPECT_NEAR(core->Places()[p].front()->Position().y, opening[p].y, 1) << "place " << p;
    }
    EXPECT_TRUE(core->Places()[12].empty() && core->Places()[13].empty());
    EXPECT_TRUE(core->FindCounterfeit());
    EXPECT_EQ(core->WeighingsLeft(), 3);
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    std::size_t coins = 0;
    for (const auto& part : testsupport::PuzzleParts(*core))
        coins += part.name.starts_with("coin") ? 1 : 0;
    EXPECT_EQ(coins, 12u);
}

TEST_F(PiecesAfterResetTest, AFirstAidPieceDroppedOffTheGridIsParkedWhollyOnTheScreen)
{
    auto core = Core::DynamicCast<CFirstAidFitPuzzleCore>(StartPuzzle("firstaidfitpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_FALSE(core->IsBusy());
    const auto loose =
        std::find_if(core->RecordOrder().begin(), core->RecordOrder().end(), [](const auto& p) { return !p->placed; });
    ASSERT_NE(loose, core->RecordOrder().end());
    const auto piece = (*loose)->piece;
    // Dropped low in the board's band, right of the middle: pushed aside to the right and down.
    for (const Vector2 drop : {Vector2{60, 260}, Vector2{-60, -330}}) {
        Drag(kCentre + piece->GetPosition(), kCentre + drop);
        RunFrames(10);
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 100));
        EXPECT_FALSE((*loose)->placed);
        const Core::Rect bounds = piece->GetBounds();
        EXPECT_GE(bounds.left, 0) << drop.x << "," << drop.y;
        EXPECT_LE(bounds.right, 1024) << drop.x << "," << drop.y;
        EXPECT_GE(bounds.top, 0) << drop.x << "," << drop.y;
        EXPECT_LE(bounds.bottom, 768) << drop.x << "," << drop.y;
    }
}

} // namespace
