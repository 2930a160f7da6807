// The matches.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "platform/EngineKeys.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace Minigames;
using Core::Vector2;

// The matches keep their Exit shut: neither a click on it nor Escape leaves the puzzle before it is
// solved, so the entry line says so and names the way out (Skip, once charged). What counts as
// solved is the corner rule: two sides of the centre square meeting at a corner stand and the two
// outer matches at its opposite corner are gone, whichever match was moved to get there.
namespace {

constexpr char kRoute[] = "matchstickpuzzle-devdone-0";

class MatchesExitShutRunTest : public testsupport::DevRouteTest {
protected:
    void ClickAt(Vector2 at)
    {
        Pointer(at.x, at.y, 2);
        Pointer(at.x, at.y, 1, true);
        Pointer(at.x, at.y, 2, false, true);
    }
    Vector2 Slot(const CMatchstickPuzzleCore& core, std::size_t group, std::size_t slot) const
    {
        return testsupport::kScreenCentre + core.SlotPositions()[group][slot];
    }
};

TEST_F(MatchesExitShutRunTest, TheEntryLineSaysExitIsShutAndNamesSkip)
{
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, kRoute));
    const std::wstring line = Core::GetText(L"matchstickpuzzle_entry", L"TEXTS");
    EXPECT_NE(line.find(L"Exit"), std::wstring::npos) << Core::WideToUtf8(line);
    EXPECT_NE(line.find(L"Skip"), std::wstring::npos) << Core::WideToUtf8(line);
}

TEST_F(MatchesExitShutRunTest, NeitherExitNorEscapeLeavesUnsolved)
{
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, kRoute));
    ASSERT_TRUE(core->ExitButton());
    EXPECT_FALSE(core->ExitButton()->IsEnabled());
    const Core::Rect exit = core->ExitButton()->GetBounds();
    const Vector2 middle{(exit.left + exit.right) / 2, (exit.top + exit.bottom) / 2};
    ASSERT_TRUE(middle.x > 0 && middle.x < 1024 && middle.y > 0 && middle.y < 768) << "Exit is off the screen";
    ClickAt(middle);
    PressKey(KeyEscape);
    RunFrames(60);
    EXPECT_TRUE(DevScreen()) << "the puzzle was left";
    EXPECT_FALSE(core->IsSolved());
}

// A move a player may take for a wrong one: the left side of the square below the centre square
// into the gap at the right. The centre's top and right sides still stand and its lower left outer
// corner is now open, so the rule counts it solved.
TEST_F(MatchesExitShutRunTest, AnyMoveKeepingACornerSolves)
{
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, kRoute));
    ASSERT_GE(core->Occupancy()[1][9], 0) << "no match at the lower square's left side";
    const Vector2 from = Slot(*core, 1, 9), to = Slot(*core, 1, 7);
    Pointer(from.x, from.y, 2);
    Drag(from, to);
    RunFrames(20);
    EXPECT_GE(core->Occupancy()[1][7], 0) << "the match did not go into the gap";
    EXPECT_TRUE(core->IsSolved());
}

} // namespace

// The matches as the README plays them: one match is out of place, and it alone looks so. A match
// looks out of place when one of its ends touches no other match and not the gap in the figure (the
// groove the board shows at the right square's right side, vertical slot 7); that match, dragged to
// the gap, completes the figure.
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
