// The matches as the README plays them: one match is out of place, and it alone looks so. A match
// looks out of place when one of its ends touches no other match and not the gap in the figure (the
// groove the board shows at the right square's right side, vertical slot 7); that match, dragged to
// the gap, completes the figure.
#include "game/minigames/MatchstickPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Minigames;
using Core::Vector2;

namespace {

constexpr std::int32_t kGapGroup = 1, kGapSlot = 7;

struct Edge {
    std::int32_t group, slot;
};

class MatchesOddOneTest : public testsupport::DevRouteTest {
protected:
    // The two ends of the edge in slot `slot` of `group` (group 0 lies across, 1 upright).
    std::pair<Vector2, Vector2> Ends(const CMatchstickPuzzleCore& core, Edge e) const
    {
        const Vector2 middle =
            core.SlotPositions()[static_cast<std::size_t>(e.group)][static_cast<std::size_t>(e.slot)];
        const float half = CMatchstickPuzzleCore::kSpacing / 2.0f;
        const Vector2 along = e.group == 0 ? Vector2{half, 0} : Vector2{0, half};
        return {middle - along, middle + along};
    }
    static bool Same(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y) < 1.0f; }

    // The matches with an end that meets nothing of the figure.
    std::vector<Edge> OutOfPlace(const CMatchstickPuzzleCore& core) const
    {
        std::vector<Edge> figure{{kGapGroup, kGapSlot}}, matches;
        for (std::int32_t g = 0; g < 2; ++g)
            for (std::int32_t k = 0; k < CMatchstickPuzzleCore::kSlotsPerGroup; ++k)
                if (core.Occupancy()[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)] >= 0)
                    figure.push_back({g, k}), matches.push_back({g, k});
        std::vector<Edge> odd;
        for (const Edge& m : matches) {
            const auto [a, b] = Ends(core, m);
            const auto meets = [&](Vector2 end) {
                for (const Edge& other : figure) {
                    if (other.group == m.group && other.slot == m.slot) continue;
                    const auto [c, d] = Ends(core, other);
                    if (Same(end, c) || Same(end, d)) return true;
                }
                return false;
            };
            if (!meets(a) || !meets(b)) odd.push_back(m);
        }
        return odd;
    }
};

TEST_F(MatchesOddOneTest, OneMatchAloneLooksOutOfPlaceAndItFillsTheGap)
{
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "matchstickpuzzle-devdone-0"));
    const std::vector<Edge> odd = OutOfPlace(*core);
    ASSERT_EQ(odd.size(), 1u) << "matches out of place: " << odd.size();
    const Vector2 from =
        testsupport::kScreenCentre +
        core->SlotPositions()[static_cast<std::size_t>(odd[0].group)][static_cast<std::size_t>(odd[0].slot)];
    const Vector2 to = testsupport::kScreenCentre + core->SlotPositions()[kGapGroup][kGapSlot];
    Pointer(from.x, from.y, 2);
    Drag(from, to);
    RunFrames(20);
    EXPECT_TRUE(core->IsSolved());
    EXPECT_EQ(core->Occupancy()[kGapGroup][kGapSlot] >= 0, true) << "the match did not go into the gap";
}

} // namespace
