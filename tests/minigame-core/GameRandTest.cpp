// The puzzles' random generator: the same run for the same seed, within 0..32767.
#include "game/minigames/GameRand.h"
#include <gtest/gtest.h>
#include <vector>

using namespace Minigames;

namespace {

// Seeds before the first draw, so the result depends on the seed alone and not on what was drawn
// earlier.
std::vector<int> Draw(unsigned seed, int count)
{
    SeedGameRand(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(GameRand());
    return values;
}

TEST(GameRand, RepeatsForASeedAndStaysInRange)
{
    const auto first = Draw(12345, 1000);
    EXPECT_EQ(Draw(12345, 1000), first);
    EXPECT_NE(Draw(1, 1000), first);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 32767);
    }
    // Pins exact numbers: a generator that only repeated itself and kept the range would still
    // fail here.
    EXPECT_EQ(Draw(1, 3), (std::vector<int>{41, 18467, 6334}));
}

} // namespace
