// A measuring run plays a headless run's moves into the window: with QUENLITH_PUZZLE_SEED set (read
// once; the tests set the seed it gives), every
// puzzle opens on the same draw of the puzzles' generator, however many numbers the puzzles before
// it drew (a drifting hat draws as long as it is shown), so that the moves solve the same lay-out.
// Without it the generator runs on from where it stood.
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/HatFishingCore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using Minigames::GameRand;
using Minigames::SeedGameRand;

std::vector<int> Draws(int count)
{
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(GameRand());
    return draws;
}

// The puzzles as their looks make them, without the looks.
template <class Puzzle>
class Bare : public Puzzle {
public:
    typename Puzzle::ChildMap& GetChildMap() override { return m_children; }

private:
    typename Puzzle::ChildMap m_children;
};

template <class Puzzle>
void Open()
{
    const Core::THolder<Bare<Puzzle>> puzzle(new Bare<Puzzle>());
}

class PuzzleSeedTest : public ::testing::Test {
protected:
    void TearDown() override { Minigames::PuzzleSeed().reset(); }
};

TEST_F(PuzzleSeedTest, EachPuzzleOpensOnTheSeedsDrawWhateverWasDrawnBefore)
{
    SeedGameRand(7);
    const std::vector<int> fromSeven = Draws(5);
    Minigames::PuzzleSeed() = 7u;
    for (const int before : {0, 1, 13, 400}) {
        SeedGameRand(12345);
        Draws(before);
        Open<Minigames::CFindTheCounterfeitCore>();
        EXPECT_EQ(Draws(5), fromSeven) << before << " numbers drawn before";
    }
    Draws(3);
    Open<Minigames::CHatFishingCore>();
    EXPECT_EQ(Draws(5), fromSeven) << "another puzzle";
}

TEST_F(PuzzleSeedTest, WithoutTheSeedThePuzzlesDrawOn)
{
    SeedGameRand(7);
    Draws(3);
    const std::vector<int> next = Draws(5);
    SeedGameRand(7);
    Draws(3);
    Open<Minigames::CFindTheCounterfeitCore>();
    EXPECT_EQ(Draws(5), next);
}

} // namespace
