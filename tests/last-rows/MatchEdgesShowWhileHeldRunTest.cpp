// The matches: a match dropped on no edge goes back, and its line sends the player to the empty edges,
// which light up while a match is held. Held, each empty edge must stand plainly brighter than it did
// a moment before, the match not yet taken (the marks once added 3 of 255).
#include "game/minigames/MatchstickPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/MatchMoves.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Core::Vector2;
using Minigames::CMatchstickPuzzleCore;

namespace {

// How much brighter (of 255) an edge must grow to read at a glance as lit.
constexpr float kPlainlyBrighter = 40.0f;

class MatchEdgesShowWhileHeldRunTest : public testsupport::MatchMoves<testsupport::DevRouteTest>,
                                       public testing::WithParamInterface<const char*> {
protected:
    // The mean brightness along the middle of an edge.
    static float EdgeBrightness(const blindplay::ScreenPixels& pixels, Vector2 centre, std::size_t group)
    {
        float sum = 0;
        int count = 0;
        for (float t = -30; t <= 30; t += 5, ++count) {
            const Vector2 p = centre + (group == 0 ? Vector2{t, 0} : Vector2{0, t});
            sum += pixels.At(static_cast<int>(p.x), static_cast<int>(p.y)).Brightness();
        }
        return sum / static_cast<float>(count);
    }
};

TEST_P(MatchEdgesShowWhileHeldRunTest, EveryEmptyEdgeLightsUpPlainlyWhileAMatchIsHeld)
{
    blindplay::GameScreenSize(*engine);
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, GetParam()));
    // The top left match (horizontal edge 3), pointed at, then pressed and held where it lies.
    const Vector2 match = Slot(*core, 0, 3);
    ASSERT_GE(core->Occupancy()[0][3], 0);
    Pointer(match.x, match.y, 12);
    const blindplay::ScreenPixels before(*engine, [&] { Pointer(match.x, match.y, 1); });
    Pointer(match.x, match.y, 1, true);
    Pointer(match.x, match.y, 12);
    ASSERT_TRUE(bool(core->Held())) << "the match was not taken up";
    const blindplay::ScreenPixels held(*engine, [&] { Pointer(match.x, match.y, 1); });
    blindplay::SaveForLook(
        *engine, [&] { Pointer(match.x, match.y, 1); }, std::string("matches-held-") + GetParam());
    int empty = 0;
    for (std::size_t group = 0; group < 2; ++group)
        for (std::size_t slot = 0; slot < 12; ++slot) {
            if (core->Occupancy()[group][slot] >= 0 || (group == 0 && slot == 3)) continue;
            ++empty;
            const Vector2 at = Slot(*core, group, slot);
            const float was = EdgeBrightness(before, at, group), is = EdgeBrightness(held, at, group);
            EXPECT_GE(is - was, kPlainlyBrighter)
                << "the empty " << (group == 0 ? "horizontal" : "vertical") << " edge " << slot << " at (" << at.x
                << ", " << at.y << ") went from " << was << " to " << is << " as the match was taken";
        }
    EXPECT_GT(empty, 4);
}

INSTANTIATE_TEST_SUITE_P(Levels, MatchEdgesShowWhileHeldRunTest,
                         testing::Values("matchstickpuzzle-devdone-0", "matchstickpuzzle-devdone-1"),
                         [](const auto& info) { return std::string(info.index == 0 ? "LevelZero" : "LevelOne"); });

} // namespace
