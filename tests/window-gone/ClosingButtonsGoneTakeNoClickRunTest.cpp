// The closing comic's last page leaves its window open to the end of the drawing, so the cut scene's
// two buttons go from sight with it: a click where they stood, while the lines roll, takes nothing
// (the page and the comic go on); Escape still goes on to the credits.
#include "support/ComicRun.h"
#include "core2/ClipRect.h"
#include "game/screens/CreditsScreen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Core::THolder;

class ClosingButtonsGoneTakeNoClickRunTest : public blindlast::ComicRun {
protected:
    // A line of the last page is inside its window.
    static bool LineInWindow(const THolder<Core::CComponent>& lastPage)
    {
        const auto page = Core::DynamicCast<Core::CContainer>(lastPage);
        if (!page) return false;
        THolder<Core::CComponent> window;
        std::vector<THolder<Core::CLabel>> lines;
        for (const auto& child : page->GetChildren()) {
            if (const auto label = Core::DynamicCast<Core::CLabel>(child)) lines.push_back(label);
            if (Core::DynamicCast<Core::CClipRect>(child)) window = child;
        }
        if (!window) return false;
        const Core::Rect seen = window->GetBounds();
        for (const auto& line : lines) {
            const auto block = line->GetTextBlock();
            if (!line->IsVisible() || !block) continue;
            const Core::Rect words = block->GetBounds();
            if (words.top < seen.bottom && words.bottom > seen.top) return true;
        }
        return false;
    }
};

TEST_F(ClosingButtonsGoneTakeNoClickRunTest, AClickWhereTheButtonsStoodTakesNothing)
{
    OpenedComic closing;
    ASSERT_NO_FATAL_FAILURE(OpenClosingLastPage(closing));
    const THolder<Screens::CCutSceneScreen> screen = TopAs<Screens::CCutSceneScreen>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(RunUntil([&] { return LineInWindow(closing.lastPage); }, 400)) << "the lines never rolled";
    EXPECT_FALSE(screen->GetNextPageButton()->IsVisible());
    EXPECT_FALSE(screen->GetSkipButton()->IsVisible());

    struct Row {
        const char* where;
        float x, y;
    };
    for (const Row& row : {Row{"the page button", 912.0f, 24.0f}, Row{"the skip button", 982.0f, 24.0f}}) {
        SCOPED_TRACE(row.where);
        ClickAt(row.x, row.y);
        RunFrames(10);
        EXPECT_EQ(TopAs<Screens::CCutSceneScreen>(), screen) << "the click ended the cut scene";
        EXPECT_TRUE(LineInWindow(closing.lastPage)) << "the click put the lines away";
        EXPECT_EQ(closing.comic->GetCurrentPage(), Core::DynamicCastToAnimation(closing.lastPage))
            << "the click ended the page";
    }

    PressKey(KeyEscape);
    EXPECT_TRUE(RunUntil([] { return bool(TopAs<Screens::CCreditsScreen>()); }, 200))
        << "Escape did not go on to the credits";
}

} // namespace
