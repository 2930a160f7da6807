// The win's "Solved!" is printed where it hides no piece: after the tube lock's last press its words
// share no pixel with a tube drawn on the board.
#include "core2/Label.h"
#include "blind-play/TubeLockWin.h"
#include "anims/controls/Anchors.h"

using namespace Minigames;

namespace {

class WinBannerRunTest : public blindplay::TubeLockWinRun {};

TEST_F(WinBannerRunTest, SolvedIsPrintedOverNoPiece)
{
    const auto core = WinTubeLock();
    ASSERT_TRUE(core);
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
