// The closing comic's last page rolls its lines up through its window on a clear ground: each line
// crosses the picture on a dark band, so that no other words (the picture's own, an earlier page's
// bubble) show under it, and nothing an earlier page said shows through the window at all.
#include "core2/ClipRect.h"
#include "support/ComicRun.h"
#include "game/screens/Comix.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Core::THolder;

class ClosingRollClearGroundRunTest : public blindlast::ComicRun {
protected:
    static bool Reddish(const blindplay::Colour& c) { return c.r > c.g + 60 && c.r > c.b + 20; }
    static bool Dark(const blindplay::Colour& c) { return std::max({c.r, c.g, c.b}) < 60; }
};

TEST_F(ClosingRollClearGroundRunTest, TheLinesRollOnAClearGround)
{
    OpenedComic closing;
    ASSERT_NO_FATAL_FAILURE(OpenClosingLastPage(closing));
    const auto page = Core::DynamicCast<Core::CContainer>(closing.lastPage);
    THolder<Core::CComponent> window;
    std::vector<THolder<Core::CLabel>> lines;
    for (const auto& child : page->GetChildren()) {
        if (Core::DynamicCast<Core::CClipRect>(child)) window = child;
        if (const auto label = Core::DynamicCast<Core::CLabel>(child)) lines.push_back(label);
    }
    ASSERT_TRUE(window);
    ASSERT_EQ(lines.size(), 11u);
    RunFrames(60 * 30); // half a minute of the roll: a few lines cross the window

    const Core::Rect w = window->GetBounds();
    const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("closing-roll");
    std::vector<bool> lineRow(static_cast<std::size_t>(w.bottom) + 1, false);
    int linesIn = 0, mixed = 0;
    for (const auto& line : lines) {
        const auto block = line->GetTextBlock();
        if (!block) continue;
        const Core::Rect words = block->GetBounds();
        for (int y = std::max(0, static_cast<int>(words.top));
             y < std::min(static_cast<int>(w.bottom), static_cast<int>(words.bottom)); ++y)
            lineRow[static_cast<std::size_t>(y)] = true;
        if (words.top < w.top + 2 || words.bottom > w.bottom - 2) continue; // wholly in the window only
        ++linesIn;
        for (int y = static_cast<int>(words.top); y < static_cast<int>(words.bottom); ++y) {
            for (int x = static_cast<int>(w.left) + 2; x < static_cast<int>(w.right) - 2; ++x)
                mixed += LineOrBand(frame.At(x, y)) ? 0 : 1;
        }
    }
    EXPECT_GE(linesIn, 2) << "too few lines in the window to look at";
    EXPECT_EQ(mixed, 0) << "under the rolling lines show other colours: other words or the bare picture";
    // Off the lines' rows, the window shows the picture: none of an earlier page's words or bubbles.
    int earlier = 0;
    for (int y = static_cast<int>(w.top) + 2; y < static_cast<int>(w.bottom) - 2; ++y) {
        bool nearLine = false;
        for (int d = -12; d <= 12; ++d)
            nearLine = nearLine || (y + d >= 0 && y + d < static_cast<int>(lineRow.size()) &&
                                    lineRow[static_cast<std::size_t>(y + d)]);
        for (int x = static_cast<int>(w.left) + 2; x < static_cast<int>(w.right) - 2; ++x) {
            const blindplay::Colour c = frame.At(x, y);
            earlier += Reddish(c) || (!nearLine && Dark(c)) ? 1 : 0;
        }
    }
    EXPECT_EQ(earlier, 0) << "an earlier page's words or bubbles show through the rolling page's window";
}

} // namespace
