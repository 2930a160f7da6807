// The pipes boards show their network: between every two places the puzzle joins (a source or valve
// and the place it feeds), a pipe darker than the board (or bright blue with the water in it) runs
// where no valve card lies over it, so a player sees which valve feeds which outlet.
#include "PuzzleSight.h"
#include "game/minigames/PipeMiniGameCore.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Minigames;

namespace {

using PipesNetworkShownTest = playpolish::PuzzleSightTest;

// Whether a shown valve card (turned by its angle) or a place's water drop lies over the point.
bool Covered(CPipeMiniGameCore& core, const Core::Vector2& point)
{
    constexpr float kCardHalf = 22, kDropHalf = 14;
    for (const auto& valve : core.Valves()) {
        if (!valve) continue;
        const Core::Vector2 centre = valve->LocalToWorld({0, 0});
        const float dx = point.x - centre.x, dy = point.y - centre.y;
        const float c = std::cos(valve->GetAngle()), s = std::sin(valve->GetAngle());
        const float along = std::fabs(dx * c + dy * s), across = std::fabs(-dx * s + dy * c);
        const float half = valve->GetAlpha() > 0 ? kCardHalf : kDropHalf;
        if (along < half && across < half) return true;
    }
    return false;
}

class PipesOfLevel : public PipesNetworkShownTest, public testing::WithParamInterface<int> {};

TEST_P(PipesOfLevel, APipeRunsBetweenEveryJoinedPair)
{
    const int level = GetParam();
    auto core = OpenSettled<CPipeMiniGameCore>("pipespuzzle-devdone-" + std::to_string(level),
                                               "pipes-network-" + std::to_string(level));
    ASSERT_TRUE(core);
    ASSERT_EQ(core->Nodes().size(), core->Valves().size());
    const playpolish::Frame frame = Shown();
    ASSERT_FALSE(frame.pixels.empty());
    // The board's ground: the median light over the board's middle, where pipes are thin lines.
    std::vector<int> ground;
    for (int y = 200; y < 560; y += 7)
        for (int x = 200; x < 820; x += 7)
            ground.push_back(frame.LumaAt(x, y));
    std::nth_element(ground.begin(), ground.begin() + static_cast<long>(ground.size() / 2), ground.end());
    const int board = ground[ground.size() / 2];

    std::vector<std::string> missing;
    int pairs = 0;
    for (std::size_t from = 0; from < core->Nodes().size(); ++from)
        for (const std::int32_t to : core->Nodes()[from]->links) {
            ++pairs;
            const Core::Vector2 a = core->Valves()[from]->LocalToWorld({0, 0});
            const Core::Vector2 b = core->Valves()[static_cast<size_t>(to)]->LocalToWorld({0, 0});
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            int seen = 0, light = 0;
            for (float d = 0; d <= length; d += 1) {
                const Core::Vector2 p{a.x + (b.x - a.x) * d / length, a.y + (b.y - a.y) * d / length};
                if (Covered(*core, p)) continue;
                ++seen;
                // Water running through a pipe draws it bright blue: lighter than a dark pipe, yet no
                // part of the board's ground.
                const std::uint32_t px =
                    frame
                        .pixels[static_cast<size_t>(p.y) * static_cast<size_t>(frame.width) + static_cast<size_t>(p.x)];
                const int red = static_cast<int>((px >> 16) & 0xFF), blue = static_cast<int>(px & 0xFF);
                if (blue > red + 90) continue;
                if (frame.LumaAt(static_cast<int>(p.x), static_cast<int>(p.y)) > board - 25) ++light;
            }
            // An outlet's steam may drift over a point or two of a pipe; the pipe still reads.
            if (seen == 0 || light * 50 > seen)
                missing.push_back(std::to_string(from) + "-" + std::to_string(to) + ": " + std::to_string(light) +
                                  " of " + std::to_string(seen) + " points as light as the board");
        }
    EXPECT_GT(pairs, 10);
    EXPECT_THAT(missing, testing::IsEmpty()) << "board light " << board;
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, PipesOfLevel, testing::Values(0, 1, 2));

} // namespace
