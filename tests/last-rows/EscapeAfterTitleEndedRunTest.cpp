// Escape pressed to skip a chapter's title (chapter 1's, chapter 2's) that has just ended by itself
// reaches the room once it has come in whole: while the room's first dialog line stands its second
// (as a click then does not page it) the press opens no in-game menu over it. Once the line has
// stood, Escape opens the menu over the dialog as ever.
#include "game/screens/MenuScreen.h"
#include "support/ChapterTitles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Screens::CGameScreen;
using Screens::CMenuScreen;

class EscapeAfterTitleEndedRunTest : public testsupport::ChapterTitleRun {
protected:
    static bool LineStanding()
    {
        const auto room = TopAs<CGameScreen>();
        return room && room->FirstDialogLineStanding();
    }

    // The chapter's cut scene played to its end by itself, then the change into the room run to its
    // end: the room stands, its first dialog line on show.
    bool IntoTheRoom()
    {
        if (!StartTheCutScene()) return false;
        if (!RunUntil([] { return bool(TopAs<CGameScreen>()); }, 2000)) return false;
        return RunUntil([] { return !Changing(); }, 200);
    }
};

TEST_P(EscapeAfterTitleEndedRunTest, APressAsTheFirstLineStandsOpensNoMenu)
{
    ASSERT_TRUE(IntoTheRoom());
    const int standing = FramesWhile(LineStanding, 200);
    ASSERT_GT(standing, 2) << "the first line did not stand once the room had come";
    for (const int at : {0, standing / 2, standing - 1}) {
        SCOPED_TRACE("pressed " + std::to_string(at) + " frames after the room came in whole");
        EndAndStartAfresh(testsupport::kDemoContent, false);
        ASSERT_TRUE(IntoTheRoom());
        RunFrames(at);
        ASSERT_TRUE(LineStanding());
        PressKey(KeyEscape);
        RunFrames(20);
        EXPECT_TRUE(TopAs<CGameScreen>()) << "the press opened something over the room";
        EXPECT_FALSE(TopAs<CMenuScreen>());
        ASSERT_TRUE(Dialog());
        EXPECT_EQ(Dialog()->PagesShown, 1) << "the press paged the first line";
    }
    // The line has stood its second: Escape opens the menu over the dialog.
    Settle();
    PressKey(KeyEscape);
    RunFrames(4);
    Settle();
    EXPECT_TRUE(TopAs<CMenuScreen>()) << "Escape over the dialog opens no menu";
}

INSTANTIATE_TEST_SUITE_P(Titles, EscapeAfterTitleEndedRunTest, testing::ValuesIn(testsupport::kChapterTitles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
