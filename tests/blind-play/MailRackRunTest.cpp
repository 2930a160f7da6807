// The mail rack's key holder ("breloki") hangs over the rack's left edge, and its picture leaves the
// first column clear: drawn or hidden, no pixel of any letter changes, while the bar itself shows.
#include "blind-play/MailRackLetters.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Container.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "game/minigames/MailSortingCore.h"
#include "support/DevRouteTest.h"

using namespace Minigames;

namespace {

// Finds the pixels the key holder really paints by comparing two frames, one with it visible and
// one with it hidden, so transparent parts of its bounds don't count as cover. Each changed pixel
// is then tested against the letters' rectangles, which are read before either frame.
class MailRackRunTest : public testsupport::DevRouteTest {};

// Sums the channel differences: (10, 20, 30) against (20, 20, 10) gives 30, which passes the
// threshold of 24 below.
int Apart(const blindplay::Colour& a, const blindplay::Colour& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(MailRackRunTest, TheKeyHolderCoversNoLetter)
{
    auto core = Core::DynamicCast<CMailSortingCore>(StartPuzzle("mailsorting-devdone-0"));
    ASSERT_TRUE(core && core->Background());
    // Pins the child count because the holder is picked by index 1 below.
    ASSERT_EQ(core->Background()->GetChildren().size(), 2u);
    RunFrames(60);
    const auto holder = core->Background()->GetChildren()[1];
    const Core::Rect bar = holder->GetBounds();
    const std::vector<Core::Rect> letters = blindplay::ShownLetters(*core);
    ASSERT_GE(letters.size(), 20u);
    const blindplay::ScreenPixels drawn(*engine, [&] { RunFrames(1); });
    holder->SetVisible(false);
    const blindplay::ScreenPixels hidden(*engine, [&] { RunFrames(1); });
    holder->SetVisible(true);
    int barShows = 0;
    // Samples every second row, so the count at the end covers about half the changed pixels.
    for (int y = static_cast<int>(bar.top) + 1; y < static_cast<int>(bar.bottom) - 1; y += 2)
        for (int x = static_cast<int>(bar.left) + 1; x < static_cast<int>(bar.right) - 1; ++x) {
            const bool changed = Apart(drawn.At(x, y), hidden.At(x, y)) > 24;
            barShows += changed;
            if (!changed) continue;
            for (const Core::Rect& b : letters)
                EXPECT_FALSE(x >= b.left && x < b.right && y >= b.top && y < b.bottom)
                    << "the key holder is drawn over a letter at " << x << ", " << y;
        }
    // Without this, a holder that draws nothing would pass, since no changed pixel would reach the
    // letter check.
    EXPECT_GT(barShows, 500) << "the key holder is not drawn";
}

} // namespace
