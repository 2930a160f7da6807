// The closing comic's last page leaves its window open to the end of the drawing, so the cut scene's
// two buttons go from sight with it: a click where they stood, while the lines roll, takes nothing
// (the page and the comic go on); Escape still goes on to the credits.
#include "support/ComicRun.h"
#include "game/screens/CreditsScreen.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;

class ClosingButtonsGoneTakeNoClickRunTest : public blindlast::ComicRun {};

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
