// A saved puzzle state is checked against its level's data before a board is built from it; one
// that does not fit (more coins than the level has) gives way to the level's new-game state.
#include "anims/pieces/CoinPianoPieces.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/ListLengths.h"
#include "support/minigame/MinigameHarness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;

CoinPuzzleLevelState Coins(int count)
{
    CoinPuzzleLevelState level;
    for (int i = 0; i < count; ++i)
        level.coins.push_back({.homeSlot = i + 2,
                               .targetBit = static_cast<std::uint8_t>(i % 2),
                               .slot = i + 2,
                               .kind = static_cast<std::uint8_t>(i % 2)});
    return level;
}

class SavedPuzzleState : public MinigameTest {};

TEST_F(SavedPuzzleState, ACoinLevelWithMoreOrFewerCoinsThanItsLevelIsReset)
{
    for (const int saved : {8, 12, 4}) {
        SCOPED_TRACE(saved);
        NewGameState().coinpuzzleLevels = {Coins(6)};
        ProfileState().coinpuzzleLevels = {Coins(saved)}; // unique slots on its own arc: passes alone
        Record("coinpuzzle").level = 0;
        auto& core = dynamic_cast<CCoinPuzzleCore&>(Host("coinpuzzle"));
        EXPECT_FALSE(core.IsBusy());
        EXPECT_EQ(core.Coins().size(), 6u);
        EXPECT_EQ(ProfileState().coinpuzzleLevels[0].coins.size(), 6u);
        Unhost();
    }
}

TEST_F(SavedPuzzleState, ASavedLevelThatFitsItsLevelIsKept)
{
    NewGameState().coinpuzzleLevels = {Coins(6)};
    CoinPuzzleLevelState played = Coins(6);
    std::swap(played.coins[0].slot, played.coins[5].slot);
    played.moves = 3;
    ProfileState().coinpuzzleLevels = {played};
    Record("coinpuzzle").level = 0;
    Host("coinpuzzle");
    EXPECT_EQ(ProfileState().coinpuzzleLevels[0].moves, 3);
    EXPECT_EQ(ProfileState().coinpuzzleLevels[0].coins[0].slot, 7);
    Unhost();
}

// The rule every puzzle's saved state is held to: each list, and each list inside an element, as
// long as in the level's data.
TEST(PuzzleListLengths, EveryListAndEveryNestedListMustMatchTheLevelsData)
{
    DoorHandleLevelState doors;
    doors.screws.resize(4);
    FirstAidLevelState aid;
    aid.pieces.resize(2);
    aid.pieces[1].cells = {1, 2, 3};
    aid.cells.resize(9);
    PipeValveState valve;
    valve.links = {1, 2};
    PipeMiniGameLevelState pipes;
    pipes.valves = {valve, valve};

    EXPECT_TRUE(Minigames::SameListLengths(doors, doors));
    EXPECT_TRUE(Minigames::SameListLengths(aid, aid));
    DoorHandleLevelState moreScrews = doors;
    moreScrews.screws.resize(40);
    EXPECT_FALSE(Minigames::SameListLengths(moreScrews, doors));
    FirstAidLevelState longerPiece = aid;
    longerPiece.pieces[1].cells.push_back(4);
    EXPECT_FALSE(Minigames::SameListLengths(longerPiece, aid));
    PipeMiniGameLevelState moreLinks = pipes;
    moreLinks.valves[0].links.push_back(0);
    EXPECT_FALSE(Minigames::SameListLengths(moreLinks, pipes));
    SlidePuzzleLevelState slide, biggerSlide;
    slide.cells.resize(16);
    biggerSlide.cells.resize(1 << 20);
    EXPECT_FALSE(Minigames::SameListLengths(biggerSlide, slide));
}

} // namespace
