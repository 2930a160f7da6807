// The closing comic's last page turned by the page button as soon as it may be: its rolling lines
// never show off their dark bands, over the earlier pages, while the page goes to its place and the
// comic ends.
#include "core2/ClipRect.h"
#include "support/ComicRun.h"
#include "game/screens/Comix.h"
#include "game/screens/CutSceneScreen.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

using Core::THolder;

class ClosingLastPageTurnedRunTest : public blindlast::ComicRun {
protected:
    static bool White(const blindplay::Colour& c) { return std::min({c.r, c.g, c.b}) > 225; }
};

TEST_F(ClosingLastPageTurnedRunTest, ItsLinesNeverShowOffTheirBands)
{
    OpenedComic closing;
    ASSERT_NO_FATAL_FAILURE(OpenClosingLastPage(closing));
    const auto& comic = closing.comic;
    const auto& last = closing.lastPage;
    ASSERT_TRUE(RunUntil([&] { return !comic->IsBusy(); }, 300));
    std::vector<THolder<Core::CLabel>> lines;
    for (const auto& child : Core::DynamicCast<Core::CContainer>(last)->GetChildren())
        if (const auto label = Core::DynamicCast<Core::CLabel>(child)) lines.push_back(label);
    ASSERT_EQ(lines.size(), 11u);

    ClickAt(912.0f, 24.0f); // the page button on the last page
    int looked = 0, bare = 0;
    for (int frame = 0; frame < 60 * 4 && TopAs<Screens::CCutSceneScreen>(); frame += 10) {
        RunFrames(9);
        const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
        ++looked;
        for (const auto& line : lines) {
            const auto block = line->GetTextBlock();
            if (!line->IsVisible() || line->GetWorldAlpha() <= 0.0f || !block) continue;
            const Core::Rect words = block->GetBounds();
            // A white letter drawn with other colours beside it: the line is drawn, off its band.
            for (int y = std::max(0, static_cast<int>(words.top)); y < std::min(768, static_cast<int>(words.bottom));
                 ++y)
                for (int x = std::max(4, static_cast<int>(words.left));
                     x < std::min(1020, static_cast<int>(words.right)); ++x) {
                    if (!White(pixels.At(x, y))) continue;
                    bool beside = false;
                    for (int d = -4; d <= 4; ++d)
                        beside = beside || !LineOrBand(pixels.At(x + d, y));
                    bare += beside ? 1 : 0;
                }
        }
        if (bare > 0) {
            SavePngIfAsked("closing-last-page-turned");
            break;
        }
    }
    EXPECT_GE(looked, 10) << "the comic ended before the page could be looked at";
    EXPECT_EQ(bare, 0) << "a rolling line shows without its dark band, over other pictures";
}

} // namespace
