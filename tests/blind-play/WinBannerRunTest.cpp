// The win's "Solved!" is printed where it hides no piece: after the tube lock's last press its words
// share no pixel with a tube drawn on the board.
#include "core2/Label.h"
#include "game/minigames/TubePuzzleCore.h"
#include "support/DevRouteTest.h"
#include "anims/controls/Anchors.h"

using namespace Minigames;

namespace {

class WinBannerRunTest : public testsupport::DevRouteTest {};

TEST_F(WinBannerRunTest, SolvedIsPrintedOverNoPiece)
{
    auto core = Core::DynamicCast<CTubePuzzleCore>(StartPuzzle("tubepuzzle-devdone-0"));
    ASSERT_TRUE(core);
    // tools/content/demo/tubepuzzle-level0-moves.txt: "4 u", the upper strip of the last tube.
    const auto& strips = core->TubeBoard()->GetUpperSides();
    const auto strip = strips.find(CTubePuzzleCore::CellName(core->ColumnRows()[4], 4, "u"));
    ASSERT_NE(strip, strips.end());
    const Core::Rect s = strip->second->GetBounds();
    Click((s.left + s.right) / 2, (s.top + s.bottom) / 2);
    RunFrames(20); // the words grown to full size
    ASSERT_TRUE(core->WinBanner());
    Core::THolder<Core::CLabel> label;
    ASSERT_TRUE(core->WinBanner()->GetLabel(label));
    const Core::Rect words = label->GetTextBlock()->GetBounds();
    int covered = 0;
    for (auto* map :
         {&core->TubeBoard()->GetUpperSides(), &core->TubeBoard()->GetSides(), &core->TubeBoard()->GetLowerSides()})
        for (const auto& [name, part] : *map) {
            if (!part || part->GetWorldAlpha() < 0.5f) continue;
            const Core::Rect b = part->GetBounds();
            if (b.right > words.left && b.left < words.right && b.bottom > words.top && b.top < words.bottom) {
                ++covered;
                ADD_FAILURE() << "\"Solved!\" lies over " << name;
            }
        }
    EXPECT_EQ(covered, 0);
}

} // namespace
