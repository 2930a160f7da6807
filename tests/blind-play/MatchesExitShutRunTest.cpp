// The matches keep their Exit shut: neither a click on it nor Escape leaves the puzzle before it is
// solved, so the entry line says so and names the way out (Skip, once charged). What counts as
// solved is the corner rule: two sides of the centre square meeting at a corner stand and the two
// outer matches at its opposite corner are gone, whichever match was moved to get there.
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "platform/EngineKeys.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gtest/gtest.h>

using namespace Minigames;
using Core::Vector2;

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

// The move a tester took for a wrong one: the centre square's bottom match into the gap at the
// right. The centre's top and right sides still stand and its lower left outer corner is open, so
// the rule counts it solved.
TEST_F(MatchesExitShutRunTest, AnyMoveKeepingACornerSolves)
{
    Core::THolder<CMatchstickPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, kRoute));
    const Vector2 from = Slot(*core, 0, 7), to = Slot(*core, 1, 7);
    Pointer(from.x, from.y, 2);
    Drag(from, to);
    RunFrames(20);
    EXPECT_GE(core->Occupancy()[1][7], 0) << "the match did not go into the gap";
    EXPECT_TRUE(core->IsSolved());
}

} // namespace
