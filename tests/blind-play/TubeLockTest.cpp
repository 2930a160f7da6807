// The tube lock's strips as a player sees them: each tube's upper and lower strips reach under the
// next tube's at their right ends. Every strip's words stand in the part of it that shows: where the
// next tube's strip covers it (seen with that strip taken away) it is plain, and the part in sight
// carries its words.
#include "ScreenPixels.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/DevRouteTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Minigames;

namespace {

class TubeStripWordsSightTest : public testsupport::DevRouteTest {
protected:
    // The strip shown on the tube's end ("u" upper, "d" lower).
    static Core::THolder<Core::CComponent> ShownStrip(CTubePuzzleCore& core, int tube, const char* end)
    {
        auto& strips = end[0] == 'u' ? core.TubeBoard()->GetUpperSides() : core.TubeBoard()->GetLowerSides();
        const auto it = strips.find(CTubePuzzleCore::CellName(core.ColumnRows()[tube], tube, end));
        return it == strips.end() ? nullptr : it->second;
    }
    // The share of the pixels of that band that stand apart (by 40 in brightness) from its middling one:
    // words, where a plain strip gives next to none.
    static float Marked(const blindplay::ScreenPixels& pixels, float left, float right, float top, float bottom)
    {
        std::vector<float> seen;
        for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
            for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x)
                seen.push_back(pixels.At(x, y).Brightness());
        if (seen.empty()) return 0;
        std::vector<float> sorted = seen;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const float median = sorted[sorted.size() / 2];
        const auto off = std::count_if(seen.begin(), seen.end(), [&](float b) { return std::fabs(b - median) > 40; });
        return static_cast<float>(off) / static_cast<float>(seen.size());
    }
};

TEST_F(TubeStripWordsSightTest, EveryStripsWordsStandInThePartOfItThatShows)
{
    auto core = Core::DynamicCast<CTubePuzzleCore>(StartPuzzle("tubepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    blindplay::GameScreenSize(*engine);
    RunFrames(40);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "tube-strips");
    for (const char* end : {"u", "d"})
        for (int tube = 0; tube + 1 < CTubePuzzleCore::kColumns; ++tube) {
            const auto strip = ShownStrip(*core, tube, end);
            const auto next = ShownStrip(*core, tube + 1, end);
            ASSERT_TRUE(strip && next) << "tube " << tube << end;
            const Core::Rect s = strip->GetBounds(), n = next->GetBounds();
            ASSERT_LT(n.left, s.right) << "tube " << tube << end << " is not overlapped";
            const float middle = (s.top + s.bottom) / 2;
            {
                const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
                EXPECT_GT(Marked(pixels, s.left + 12, n.left - 4, middle - 10, middle + 10), 0.05f)
                    << "no words on the part of tube " << tube << end << "'s strip that shows";
            }
            next->SetVisible(false);
            const blindplay::ScreenPixels under(*engine, [&] { RunFrames(1); });
            next->SetVisible(true);
            EXPECT_LT(Marked(under, n.left + 4, s.right - 24, middle - 10, middle + 10), 0.02f)
                << "tube " << tube << end << "'s words run under the next tube's strip";
        }
}

} // namespace
