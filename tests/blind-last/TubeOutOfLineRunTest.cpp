// The tube lock shows its state: a tube turned to another side than the others stands out of line
// with them on the screen, and once all five show one side they stand in one row.
#include "core2/Component.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/BoardLooks.h"
#include "TubeLockRun.h"
#include "support/PartRunKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace Minigames;

namespace {

class TubeOutOfLineRunTest : public blindlast::TubeLockRun {
protected:
    // Per tube, the first and the last row of pixels of its side picture's place where the picture
    // is drawn: the frame with the tubes against the frame with them hidden.
    struct Span {
        int top = -1, bottom = -1;
    };
    std::vector<Span> TubeSpans(CTubePuzzleCore& core)
    {
        std::vector<Core::THolder<Core::CComponent>> sides;
        for (int tube = 0; tube < CTubePuzzleCore::kColumns; ++tube)
            sides.push_back(Shown(core.TubeBoard()->GetSides(), tube, ""));
        for (const auto& side : sides)
            if (!side) return {};
        const testsupport::FrameColours drawn(*engine, [&] { RunFrames(1); });
        for (const auto& side : sides)
            side->SetVisible(false);
        const testsupport::FrameColours bare(*engine, [&] { RunFrames(1); });
        for (const auto& side : sides)
            side->SetVisible(true);
        std::vector<Span> spans;
        for (const auto& side : sides) {
            const Core::Rect b = side->GetBounds();
            Span span;
            for (int y = static_cast<int>(b.top); y < static_cast<int>(b.bottom); ++y) {
                int apart = 0;
                for (int x = static_cast<int>(b.left) + 20; x < static_cast<int>(b.right) - 20; x += 4) {
                    apart += drawn.At(x, y).Apart(bare.At(x, y)) > 30;
                }
                if (apart <= 5) continue;
                if (span.top < 0) span.top = y;
                span.bottom = y;
            }
            spans.push_back(span);
        }
        return spans;
    }
    static int Apart(const Span& a, const Span& b) { return std::abs(a.top - b.top) + std::abs(a.bottom - b.bottom); }
    void Press(CTubePuzzleCore& core, int tube, char end)
    {
        auto& strips = end == 'u' ? core.TubeBoard()->GetUpperSides() : core.TubeBoard()->GetLowerSides();
        const auto strip = Shown(strips, tube, end == 'u' ? "u" : "d");
        ASSERT_TRUE(strip);
        const Core::Vector2 at = testsupport::Middle(*strip);
        Click(at.x, at.y);
        RunFrames(4);
    }
};

TEST_F(TubeOutOfLineRunTest, TheOddTubeStandsOutOfLineAndTheSolvedOnesInARow)
{
    auto core = Core::DynamicCast<CTubePuzzleCore>(StartPuzzle("tubepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    // The demo's level 0: tubes 0 to 3 on side 1, tube 4 on side 2.
    ASSERT_EQ(core->ColumnRows(), (std::vector<std::int32_t>{1, 1, 1, 1, 2}));
    const std::vector<Span> spans = TubeSpans(*core);
    ASSERT_EQ(spans.size(), 5u);
    for (int tube = 0; tube < 5; ++tube)
        ASSERT_GE(spans[static_cast<std::size_t>(tube)].top, 0) << "tube " << tube << " is not drawn";
    for (int tube = 1; tube < 4; ++tube)
        EXPECT_LE(Apart(spans[static_cast<std::size_t>(tube)], spans[0]), 2) << "tubes on one side out of line";
    EXPECT_GE(Apart(spans[4], spans[0]), 10) << "the odd tube stands in line with the others";
    SavePngIfAsked("tube-out-of-line");
    Press(*core, 4, 'u');
    RunFrames(10);
    ASSERT_EQ(core->ColumnRows(), (std::vector<std::int32_t>{1, 1, 1, 1, 1}));
    const std::vector<Span> solved = TubeSpans(*core);
    ASSERT_EQ(solved.size(), 5u);
    for (int tube = 1; tube < 5; ++tube)
        EXPECT_LE(Apart(solved[static_cast<std::size_t>(tube)], solved[0]), 2) << "the solved tubes are not in one row";
}

} // namespace
