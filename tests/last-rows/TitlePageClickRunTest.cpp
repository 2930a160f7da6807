// A chapter's title (chapter 1's, chapter 2's "Whispers Below Deck") with its page button clicked at
// frames about its end, as a quick click comes (down and up read in one frame, or up the frame
// after): the click shows at once (the change into the room starts within a frame), and the room's
// first dialog line (chapter 1's officer's) is not paged by it: it stands its second and more.
#include "support/ChapterTitles.h"
#include "support/ComicPageButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Screens::CCutScene;
using Screens::CCutSceneScreen;
using Screens::CGameScreen;

class TitlePageClickRunTest : public testsupport::ChapterTitleRun {
protected:
    static Core::THolder<CCutScene> PlayingCutScene()
    {
        const auto screen = TopAs<CCutSceneScreen>();
        return screen ? screen->GetCutScene() : nullptr;
    }
    static bool OnItsTitle()
    {
        const auto cutScene = PlayingCutScene();
        const auto comic = cutScene ? cutScene->GetCurrentComic() : nullptr;
        return comic && comic->GetPages().empty() && comic->GetPlaces().empty();
    }

    // The chapter's cut scene as the first visit of its room plays it, its comics before the title
    // skipped; true once the title is on show.
    bool ToTheTitle()
    {
        if (!StartTheCutScene()) return false;
        Settle();
        for (int i = 0; i < 10 && PlayingCutScene() && !OnItsTitle(); ++i) {
            ClickAt(kSkipX, kSkipY);
            RunFrames(10);
        }
        return OnItsTitle();
    }
};

TEST_P(TitlePageClickRunTest, TheClickShowsAtOnceAndLeavesTheRoomsFirstLineStanding)
{
    ASSERT_TRUE(ToTheTitle());
    const int title = FramesWhile(OnItsTitle, 400);
    ASSERT_GT(title, 20);
    for (const bool oneFrame : {true, false}) {
        for (int at = title - 1; at <= title + 1; ++at) {
            SCOPED_TRACE(std::string(oneFrame ? "down and up in one frame, " : "up the frame after, ") +
                         std::to_string(at - title) + " frames from the title's end");
            EndAndStartAfresh(testsupport::kDemoContent, false);
            ASSERT_TRUE(ToTheTitle());
            RunFrames(at);
            Pointer(testsupport::kComicPageX, testsupport::kComicPageY, 1);
            Pointer(testsupport::kComicPageX, testsupport::kComicPageY, 1, true, oneFrame);
            if (!oneFrame) Pointer(testsupport::kComicPageX, testsupport::kComicPageY, 1, false, true);
            RunFrames(1);
            EXPECT_TRUE(Changing() || !TopAs<CCutSceneScreen>()) << "the click showed nothing";

            ASSERT_TRUE(RunUntil([] { return Dialog() && ShownScroll(*Dialog()); }, 400)) << "no opening dialog";
            const Core::THolder<ISpy::CDialogContainer> dialog = Dialog();
            EXPECT_EQ(dialog->PagesShown, 1) << "the first line went unread";
            RunFrames(10);
            EXPECT_EQ(dialog->PagesShown, 1) << "the first line went unread";
            EXPECT_TRUE(ShownScroll(*dialog));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, TitlePageClickRunTest, testing::ValuesIn(testsupport::kChapterTitles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
