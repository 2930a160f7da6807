// The closing comic's last page pressed on as soon as it has come in, before its lines roll into its
// window: the press no longer ends the comic unseen (the page button has gone from sight and takes
// no click); the lines roll.
#include "support/ComicRun.h"
#include "core2/ClipRect.h"
#include "game/screens/Comix.h"
#include "game/screens/CutSceneScreen.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Core::THolder;

class ClosingRollAfterEarlyPressRunTest : public blindlast::ComicRun {};

TEST_F(ClosingRollAfterEarlyPressRunTest, TheLinesRollInTheWindowAfterThePress)
{
    OpenedComic closing;
    ASSERT_NO_FATAL_FAILURE(OpenClosingLastPage(closing));
    ASSERT_TRUE(RunUntil([&] { return !closing.comic->IsBusy(); }, 300));
    const auto page = Core::DynamicCast<Core::CContainer>(closing.lastPage);
    ASSERT_TRUE(page);
    std::vector<THolder<Core::CLabel>> lines;
    THolder<Core::CComponent> window;
    for (const auto& child : page->GetChildren()) {
        if (const auto label = Core::DynamicCast<Core::CLabel>(child)) lines.push_back(label);
        if (Core::DynamicCast<Core::CClipRect>(child)) window = child;
    }
    ASSERT_TRUE(window);
    const auto lineInWindow = [&] {
        const Core::Rect seen = window->GetBounds();
        for (const auto& line : lines) {
            const auto block = line->GetTextBlock();
            if (!line->IsVisible() || !block) continue;
            const Core::Rect words = block->GetBounds();
            if (words.top < seen.bottom && words.bottom > seen.top) return true;
        }
        return false;
    };
    ASSERT_FALSE(lineInWindow()) << "the lines already roll: the press would not come before them";

    ClickAt(912.0f, 24.0f); // where the page button stood, before the first line has come up
    bool rolled = false;
    for (int frame = 0; frame < 200 && !rolled && TopAs<Screens::CCutSceneScreen>(); ++frame) {
        RunFrames(1);
        rolled = lineInWindow();
    }
    SavePngIfAsked("closing-roll-after-early-press");
    EXPECT_TRUE(rolled) << "the press skipped the closing lines";
    EXPECT_TRUE(TopAs<Screens::CCutSceneScreen>()) << "the credits came before the lines";
}

} // namespace
