// Both puzzles in the running program through the developer route ("DevMinigame"), headless over
// the build's demo content: a scripted drag solves the demo's level 0 and the solve logs the
// completion event.
#include "state/ProfileManager.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "game/minigames/RushHourCore.h"
#include "support/DevRouteTest.h"

using namespace Minigames;
using namespace State;

namespace {

using Core::Vector2;

const Vector2 kCentre{512, 384};

class RushHourPhotoRoute : public testsupport::DevRouteTest {
protected:
    void Input(Vector2 at, bool press, bool release) { Pointer(at.x, at.y, 1, press, release); }
    // Presses at `from`, moves there in four steps, releases at `to`.
    void DragAlong(Vector2 from, Vector2 to)
    {
        Input(from, true, false);
        for (int i = 1; i <= 4; ++i)
            Input(from + (to - from) * (static_cast<float>(i) / 4), false, false);
        Input(to, false, true);
    }
};

TEST_F(RushHourPhotoRoute, TheTargetShipIsDraggedUpOneCellAndWins)
{
    auto core = Core::DynamicCast<CRushHourCore>(StartPuzzle("rushhourpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_FALSE(core->IsBusy());
    ASSERT_FALSE(core->Pieces().empty());
    const auto& look = core->Pieces()[0]->look;
    const Vector2 ship = Core::DynamicCast<Core::CContainer>(look)->GetChildren()[1]->GetPosition();
    const Vector2 from = kCentre + look->GetPosition() + ship;
    DragAlong(from, from + Vector2{0, -70});
    RunFrames(10);
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    FinishThroughTheWinExit();
    EXPECT_TRUE(Logged("minigame finished: devdone"));
    const auto& saved = CProfileManager::Instance().GetCurrentProfile().gameState.rushhourpuzzleLevels.at(0);
    EXPECT_EQ(saved.solved, 1);
    EXPECT_EQ(saved.pieces.at(0).row, 0);
}

TEST_F(RushHourPhotoRoute, TheLoosePhotoPieceSnapsLightsUpAndWins)
{
    // The pieces are cut from the card as drawn: the headless engine draws pixels for this run.
    auto core = Core::DynamicCast<CPhotoPuzzleCore>(
        StartPuzzle("photopuzzle-devdone-0", [this] { engine->SetDrawPixels(true); }));
    ASSERT_TRUE(core);
    RunFrames(40);
    ASSERT_FALSE(core->IsBusy());
    ASSERT_EQ(core->Pieces().size(), 4u);
    const auto loose = core->Pieces().back();
    ASSERT_FALSE(loose->placed);
    ASSERT_TRUE(CPhotoPuzzleCore::HasPieceTexture(loose->GetName()));
    EXPECT_GE(core->Pieces()[0]->component->GetWorldAlpha(), 0.95f);
    EXPECT_TRUE(loose->component->HitTest(kCentre + loose->component->GetPosition()));
    DragAlong(kCentre + loose->component->GetPosition(), kCentre + loose->target + Vector2{12, -9});
    EXPECT_TRUE(loose->placed);
    RunFrames(10);
    EXPECT_EQ(loose->component->GetPosition(), loose->target);
    EXPECT_EQ(loose->sprite->GetColor(), 0xFFFFFFFFu);
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
    FinishThroughTheWinExit();
    EXPECT_TRUE(Logged("minigame finished: devdone"));
    const auto& saved = CProfileManager::Instance().GetCurrentProfile().gameState.photopuzzleLevels.at(0);
    EXPECT_EQ(saved.solved, 1);
    for (const PhotoPieceState& piece : saved.pieceStates)
        EXPECT_EQ(piece.placed, 1) << piece.name;
}

} // namespace
