// The tube lock's tubes take a press on their ends where they are drawn: a tube that stands raised
// or lowered out of line turns from its own drawn top and bottom, and the strips still turn it.
#include "core2/Component.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/BoardLooks.h"
#include "TubeLockRun.h"
#include "support/PartRunKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Minigames;

namespace {

class TubeDrawnEndsRunTest : public blindlast::TubeLockRun {
protected:
    // The first and the last screen row where tube `tube` is drawn, down its middle: the frame with
    // the tube against the frame with it hidden.
    struct Span {
        int top = -1, bottom = -1;
    };
    Span DrawnSpan(CTubePuzzleCore& core, int tube)
    {
        const auto side = Shown(core.TubeBoard()->GetSides(), tube, "");
        if (!side) return {};
        const testsupport::FrameColours drawn(*engine, [&] { RunFrames(1); });
        side->SetVisible(false);
        const testsupport::FrameColours bare(*engine, [&] { RunFrames(1); });
        side->SetVisible(true);
        const Core::Rect b = side->GetBounds();
        Span span;
        for (int y = static_cast<int>(b.top); y < static_cast<int>(b.bottom); ++y) {
            int apart = 0;
            for (int x = static_cast<int>(b.left) + 20; x < static_cast<int>(b.right) - 20; x += 4)
                apart += drawn.At(x, y).Apart(bare.At(x, y)) > 30;
            if (apart <= 5) continue;
            if (span.top < 0) span.top = y;
            span.bottom = y;
        }
        return span;
    }
    // Turns tube `tube` by `steps` sides forward and lets each turn settle.
    void Turn(CTubePuzzleCore& core, int tube, int steps)
    {
        for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) {
            core.MoveColumn(tube, steps < 0 ? -1 : +1);
            RunFrames(4);
        }
    }
};

TEST_F(TubeDrawnEndsRunTest, ARaisedAndALoweredTubeTurnFromTheirDrawnEnds)
{
    auto core = Core::DynamicCast<CTubePuzzleCore>(StartPuzzle("tubepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    // The demo's level 0: tubes 0 to 3 on side 1, tube 4 on side 2. Side 0 stands raised, side 4
    // lowered.
    ASSERT_EQ(core->ColumnRows(), (std::vector<std::int32_t>{1, 1, 1, 1, 2}));
    struct Case {
        const char* name;
        int tube;
        std::int32_t side;  // the side the tube is turned to before the press
        bool bottom;        // the press is on the drawn bottom end (else the top)
        std::int32_t after; // the side after the press
    };
    const Case cases[] = {
        {"raised, bottom end", 3, 0, true, 1},
        {"raised, top end", 3, 0, false, 4},
        {"lowered, top end", 1, 4, false, 3},
        {"lowered, bottom end", 1, 4, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Turn(*core, c.tube, c.side - core->ColumnRows()[static_cast<std::size_t>(c.tube)]);
        ASSERT_EQ(core->ColumnRows()[static_cast<std::size_t>(c.tube)], c.side);
        ASSERT_FALSE(core->IsBusy());
        const Span span = DrawnSpan(*core, c.tube);
        ASSERT_GE(span.top, 0);
        const auto side = Shown(core->TubeBoard()->GetSides(), c.tube, "");
        ASSERT_TRUE(side);
        const Core::Rect box = side->GetBounds();
        // The tube stands out of line: its box is taller than the tube drawn in it.
        ASSERT_GT(box.bottom - box.top - static_cast<float>(span.bottom - span.top), 30.0f);
        // A press a little inside the drawn end, on the tube itself, not on a strip.
        const float y = c.bottom ? static_cast<float>(span.bottom) - 12 : static_cast<float>(span.top) + 12;
        const Core::Vector2 point{(box.left + box.right) / 2, y};
        const auto upper = Shown(core->TubeBoard()->GetUpperSides(), c.tube, "u");
        const auto lower = Shown(core->TubeBoard()->GetLowerSides(), c.tube, "d");
        ASSERT_FALSE(upper && upper->HitTest(point));
        ASSERT_FALSE(lower && lower->HitTest(point));
        Click(point.x, point.y);
        RunFrames(6);
        EXPECT_EQ(core->ColumnRows()[static_cast<std::size_t>(c.tube)], c.after)
            << "a press on the drawn end at y " << y << " (tube drawn " << span.top << ".." << span.bottom << ")";
    }
    // The strips keep turning the tube: the lower one forward, the upper one back.
    for (const char end : {'d', 'u'}) {
        const std::int32_t before = core->ColumnRows()[1];
        const auto strip = Shown(end == 'd' ? core->TubeBoard()->GetLowerSides() : core->TubeBoard()->GetUpperSides(),
                                 1, end == 'd' ? "d" : "u");
        ASSERT_TRUE(strip);
        const Core::Vector2 at = testsupport::Middle(*strip);
        Click(at.x, at.y);
        RunFrames(6);
        EXPECT_EQ(core->ColumnRows()[1], (before + (end == 'd' ? 1 : 4)) % 5) << "strip " << end;
    }
}

} // namespace
