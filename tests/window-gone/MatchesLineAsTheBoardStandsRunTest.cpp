// The matches' opening line on level 0 speaks of the board it opens on: where the centre square's
// corner to be left open has only one outer match, the line must not ask for "both" to be gone.
#include "core2/TextTable.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using Minigames::CMatchstickPuzzleCore;

namespace {

// The two outer edges meeting at each corner of the centre square (horizontal slot, vertical slot):
// top left, top right, bottom left, bottom right.
constexpr std::array<std::array<std::size_t, 2>, 4> kOuterAtCorner = {{{3, 1}, {5, 2}, {6, 9}, {8, 10}}};

class MatchesLineAsTheBoardStandsRunTest : public testsupport::DevRouteTest {
protected:
    Core::THolder<CMatchstickPuzzleCore> core;
};

TEST_F(MatchesLineAsTheBoardStandsRunTest, TheLevelZeroLineFitsItsCorners)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "matchstickpuzzle-devdone-0", 60));
    const auto& occupancy = core->Occupancy();
    int cornersWithOne = 0;
    for (const auto& corner : kOuterAtCorner) {
        const int present = (occupancy[0][corner[0]] >= 0 ? 1 : 0) + (occupancy[1][corner[1]] >= 0 ? 1 : 0);
        if (present == 1) ++cornersWithOne;
    }
    ASSERT_GT(cornersWithOne, 0) << "level 0 no longer has a corner with one outer match";
    const std::wstring line = Core::GetTextByKey(L"Texts.matchstickpuzzle_entry");
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.find(L"both outer matches"), std::wstring::npos) << "the line asks for both outer matches gone";
    EXPECT_NE(line.find(L"opposite corner"), std::wstring::npos) << "the line no longer names the corner left open";
}

} // namespace
