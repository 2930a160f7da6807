// The photo jigsaw's pieces are cut into textures of their own (the loading screen cuts those of
// all three levels). Nothing draws them while no board is open: they go when the loading screen
// leaves and with a closed board, and a board that opens cuts its level's pieces again.
#include "game/minigames/MiniGameCoreBase.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "game/scene/MinigameStrategy.h"
#include "LivePictures.h"
#include "state/GameData.h"
#include "support/GameRunKit.h"

#include <string>
#include <vector>

namespace {

using Core::THolder;
using Minigames::CPhotoPuzzleCore;
using State::CGameData;
using namespace Screens;

class PhotoPiecesTest : public gamescreentest::GameRunTest {
protected:
    // How many of the given levels' pieces have a texture on the card now.
    static int PiecesOnCard(const std::vector<int>& levels)
    {
        const auto& records = CGameData::Instance().newGameState.photopuzzleLevels;
        int count = 0;
        for (const int level : levels)
            for (const State::PhotoPieceState& piece : records.at(static_cast<std::size_t>(level)).pieceStates)
                count += CPhotoPuzzleCore::HasPieceTexture(piece.name) ? 1 : 0;
        return count;
    }

    static int Pieces(int level)
    {
        return static_cast<int>(CGameData::Instance()
                                    .newGameState.photopuzzleLevels.at(static_cast<std::size_t>(level))
                                    .pieceStates.size());
    }

    // The photo opened from the parlor and left by its exit button; the count of piece textures
    // on the card while it was open, or -1 when it did not open or did not close.
    int OpenAndExit(const CGameScreen& room)
    {
        ClickObject(room, "it_photo");
        const auto host = Strategy<ISpy::CMinigameStrategy>(room);
        RunFrames(40);
        int open = -1;
        {
            const THolder<Minigames::CMiniGameCoreBase> core = host ? host->GetCore() : nullptr;
            if (!core) return -1;
            const auto live = [&] { return core->ExitButton() && core->ExitButton()->GetWorldAlpha() >= 1.0f; };
            for (int i = 0; i < 10 && !live(); ++i) {
                ClickAt(512, 384);
                RunFrames(20);
            }
            open = PiecesOnCard({0, 1, 2});
            core->OnExitButton(core->ExitButton(), Core::Vector2{}, Core::Input::Key{});
        }
        RunUntil([&] { return !host->GetCore(); }, 80);
        RunFrames(10);
        return host->GetCore() ? -1 : open;
    }
};

TEST_F(PhotoPiecesTest, ThePiecesTheLoadingScreenCutAreOffTheCardOnTheTitle)
{
    StartSeasonedPlayer();
    ASSERT_TRUE(RunUntilTop<CMainMenuScreen>());
    EXPECT_EQ(PiecesOnCard({0, 1, 2}), 0);
}

TEST_F(PhotoPiecesTest, ThePiecesGoWithTheClosedBoardAndAreCutAgainForTheNextVisit)
{
    THolder<CGameScreen> room = PlayRoom("FirstClassParlorSuite", 5);
    ASSERT_TRUE(room);
    ASSERT_TRUE(PressThroughHelp());
    Settle();
    RunFrames(30);
    CPhotoPuzzleCore::PreparePieceTextures(); // as the loading screen does
    const int all = Pieces(0) + Pieces(1) + Pieces(2);
    ASSERT_GT(Pieces(0), 0);
    ASSERT_EQ(PiecesOnCard({0, 1, 2}), all);
    const int texturesBefore = engine->TextureCount();

    EXPECT_EQ(OpenAndExit(*room), all);
    EXPECT_EQ(PiecesOnCard({0, 1, 2}), 0) << "the closed board's pieces stay on the card";
    EXPECT_LE(engine->TextureCount(), texturesBefore - all);

    // The next visit shows its level's pieces again (the first level: the demo's photo is unsolved).
    EXPECT_EQ(OpenAndExit(*room), Pieces(0));
    EXPECT_EQ(PiecesOnCard({0, 1, 2}), 0);
}

} // namespace
