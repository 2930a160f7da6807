// The matches: no level opens already being the figure, so a match dropped on no edge (which goes
// back and changes nothing) never counts as mending it; the move that does mend level 0 still wins.
#include "core2/TextTable.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/MatchMoves.h"

#include <gtest/gtest.h>

#include <string>

using Core::Vector2;
using Minigames::CMatchstickPuzzleCore;

namespace {

struct RefusedDropCase {
    const char* name;
    const char* startText;
};

const RefusedDropCase kRefusedDrops[] = {
    {"LevelZero", "matchstickpuzzle-devdone-0"},
    {"LevelOne", "matchstickpuzzle-devdone-1"},
};

class MatchesRefusedDropNotSolvedRunTest : public testsupport::MatchMoves<testsupport::DevRouteTest>,
                                           public testing::WithParamInterface<RefusedDropCase> {};

// The top left match (horizontal slot 3) let go on the open board below the centre square, far
// from every empty edge: it goes back, the line says why, and the figure is not taken as mended.
TEST_P(MatchesRefusedDropNotSolvedRunTest, AMatchThatWentBackMendsNothing)
{
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, GetParam().startText));
    EXPECT_FALSE(core->IsFigureSolved()) << "the matches are laid out as the figure already";
    Move(Slot(*core, 0, 3), {500, 480});
    EXPECT_EQ(NoteWords(*core), Core::GetTextByKey(CMatchstickPuzzleCore::kBackText));
    EXPECT_GE(core->Occupancy()[0][3], 0) << "the match did not go back";
    EXPECT_EQ(core->Moves(), 0);
    EXPECT_FALSE(core->IsSolved()) << "a match that went back solved the puzzle";
    EXPECT_FALSE(core->HasWinBanner());
}

INSTANTIATE_TEST_SUITE_P(Levels, MatchesRefusedDropNotSolvedRunTest, testing::ValuesIn(kRefusedDrops),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 0 as the player's line tells it: the lone top left match dragged into the groove at the right
// end mends the figure, in one move.
TEST_F(MatchesRefusedDropNotSolvedRunTest, TheLoneMatchIntoTheGrooveMendsLevelZero)
{
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "matchstickpuzzle-devdone-0"));
    Move(Slot(*core, 0, 3), Slot(*core, 1, 7));
    EXPECT_GE(core->Occupancy()[1][7], 0) << "the match did not go into the groove";
    EXPECT_TRUE(core->IsSolved());
    EXPECT_TRUE(core->HasWinBanner());
}

} // namespace
