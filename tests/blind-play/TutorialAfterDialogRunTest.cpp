// At the first chapter's start the officer's dialog and the journal's tutorial box both come: the
// box waits until the dialog has been read, so that one box shows at a time, one after the other.
#include "blind-play/ChapterTitleDialogRun.h"
#include "game/scene/TutorialStrategy.h"

#include <gtest/gtest.h>

namespace {

class TutorialAfterDialogRunTest : public blindplay::ChapterTitleDialogRun {
protected:
    static Core::THolder<ISpy::CTutorialCore> TutorialBox()
    {
        const auto room = TopAs<Screens::CGameScreen>();
        const auto tutorials = room ? Strategy<ISpy::CTutorialStrategy>(*room) : nullptr;
        return tutorials ? tutorials->GetBox() : nullptr;
    }
    // A box on the screen at least that opaque.
    static bool BoxShown(float alpha)
    {
        const auto box = TutorialBox();
        return box && box->IsVisible() && box->GetWorldAlpha() > alpha;
    }
};

TEST_F(TutorialAfterDialogRunTest, TheJournalsBoxFollowsTheOfficersDialog)
{
    ASSERT_TRUE(ChapterTitle(L'1'));
    ClickAt(512, 384);
    ASSERT_TRUE(RunUntil([] { return bool(Dialog()); }, 400));
    bool boxBesideTheDialog = false;
    for (int page = 0; page < 30 && Dialog(); ++page) {
        RunFrames(30);
        if (!Dialog()) break;
        if (BoxShown(0.01f)) boxBesideTheDialog = true;
        ClickAt(512, 384);
    }
    ASSERT_FALSE(Dialog()) << "the dialog did not end";
    EXPECT_FALSE(boxBesideTheDialog) << "a tutorial box showed beside the dialog";
    EXPECT_TRUE(RunUntil([] { return BoxShown(0.99f); }, 100)) << "no tutorial box followed the dialog";
}

} // namespace
